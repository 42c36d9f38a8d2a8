// Joints: wheel suspension and motor, hinge limits and re-connection, distance and spring joints.
#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/SpringJoint2D.h"
#include "engine/physics/WheelJoint2D.h"
#include "tests/engine/physics/PhysicsFixture.h"

#include <algorithm>
#include <cmath>

namespace physics_test {
namespace {

using eng::Object;
using eng::Vector2;

// Has to agree with the gravity the engine starts with, because no test here sets it and every
// expected sag is worked out from it.
constexpr float G = 9.81f;

/// How far a spring of `hertz` sags under a hanging mass (the joint scales its stiffness with the mass).
float Sag(float hertz) {
    // A spring of f hertz under mass m has stiffness m(2πf)², so the mass drops out of the sag
    // mg/k and leaves g/(2πf)²: about 0.248 units at 1 Hz, 0.062 at 2 Hz and 0.016 at 4 Hz.
    return G / std::pow(2 * eng::Pi * hertz, 2.0f);
}

class JointTest : public PhysicsTest {
protected:
    /// A fixed frame at (0, 5) with a wheel of mass 1 hanging on a wheel joint one unit below it.
    eng::WheelJoint2D* Axle(eng::JointSuspension2D suspension) {
        frame = Box("Frame", {0, 5}, {2, 0.5f}, eng::RigidbodyType2D::Static);
        wheel = Ball("Wheel", {0, 4}, 0.3f);
        auto* joint = frame->AddComponent<eng::WheelJoint2D>();
        joint->SetConnectedBody(&Body(wheel));
        // Given in the frame's own space, so (0, -1) is (0, 4) in the world, right at the wheel's
        // centre. The spring therefore starts unstretched, with a translation of 0.
        joint->SetAnchor({0, -1});
        joint->SetAutoConfigureConnectedAnchor(false);
        joint->SetSuspension(suspension);
        return joint;
    }
    Object* frame = nullptr;
    Object* wheel = nullptr;
};

struct SuspensionCase {
    float hertz, dampingRatio;
};

class SuspensionTest : public JointTest, public ::testing::WithParamInterface<SuspensionCase> {};

TEST_P(SuspensionTest, TheWheelSagsAsItsSpringSays) {
    auto [hertz, ratio] = GetParam();
    // The suspension takes damping ratio, frequency and angle in that order, while SuspensionCase
    // puts the frequency first. The 90 degrees stands the line upright, so gravity pulls straight
    // along it.
    auto* joint = Axle({ratio, hertz, 90});
    // highestLate starts below any position expected here, so the first late sample replaces it.
    float lowest = 0, highestLate = -1;
    for (int i = 0; i < 150; ++i) {
        Steps(1);
        lowest = std::min(lowest, joint->JointTranslation());
        // Only the last 50 of the 150 steps count. At about 0.02 s a step they span one full
        // period of the 1 Hz spring, enough for an undamped wheel to pass its top once.
        if (i >= 100) highestLate = std::max(highestLate, joint->JointTranslation());
    }
    ASSERT_TRUE(joint->IsJoined());
    EXPECT_NEAR(wheel->GetTransform().Position().x, 0, 1e-3f) << "the wheel only moves along the line";
    // A tenth of the sag plus a fixed margin, which keeps the check from getting too tight on
    // stiff springs: 0.027 at 1 Hz, about 0.0036 at 4 Hz.
    float tolerance = 0.1f * Sag(hertz) + 0.002f;
    if (ratio < 0.2f) {
        // Still bouncing between the start and twice the sag, about its rest point.
        EXPECT_LT(lowest, -1.5f * Sag(hertz)) << "an undamped spring overshoots";
        // Without damping the wheel never settles, so the middle of its two extremes stands for
        // the rest point: at 1 Hz, (-0.497 + 0) / 2 is about -0.248.
        EXPECT_NEAR((lowest + highestLate) / 2, -Sag(hertz), 2 * tolerance);
    } else {
        EXPECT_NEAR(joint->JointTranslation(), -Sag(hertz), tolerance);
    }
    // Reached only by the case with ratio 1, whose wheel may not pass -0.273 at 1 Hz. The 0.7
    // cases are checked for their rest point alone.
    if (ratio >= 1) {
        EXPECT_GT(lowest, -1.1f * Sag(hertz)) << "a critically damped one does not";
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, SuspensionTest,
                         ::testing::Values(SuspensionCase{1, 1}, SuspensionCase{2, 0.7f},
                                           SuspensionCase{4, 0.7f}, SuspensionCase{1, 0}));

TEST_F(JointTest, SuspensionChangesTakeEffectWhileRunning) {
    auto* joint = Axle({1, 1, 90});
    Steps(150);
    ASSERT_NEAR(joint->JointTranslation(), -Sag(1), 0.03f);
    joint->SetSuspension({0.7f, 4, 90});
    Steps(150);
    EXPECT_NEAR(joint->JointTranslation(), -Sag(4), 0.005f);
    // A level line: the wheel can no longer drop at all.
    joint->SetSuspension({0.7f, 4, 0});
    // Off the line the wheel cannot move, so it is drawn back up from its 0.016 sag to y = 4.
    // Gravity now acts across the spring and no longer stretches it.
    Steps(100);
    EXPECT_NEAR(wheel->GetTransform().Position().y, 4, 0.01f);
    EXPECT_NEAR(joint->JointTranslation(), 0, 0.01f);
}

TEST_F(JointTest, TheWheelMotorTurnsTheWheelInDegreesPerSecond) {
    auto* joint = Axle({1, 2, 90});
    joint->SetUseMotor(true);
    joint->SetMotor({-360, 1000});
    Steps(30);
    // The frame is static and does not turn, so the joint's relative speed and the wheel's own
    // angular velocity must agree, sign included.
    EXPECT_NEAR(joint->JointSpeed(), -360, 1);
    EXPECT_NEAR(Body(wheel).AngularVelocity(), -360, 1);
}

class HingeTest : public JointTest {
protected:
    /// A 2-unit link hanging from the world at (0, 0), pinned at its top.
    eng::HingeJoint2D* Pendulum() {
        link = Box("Link", {0, -1}, {0.2f, 2});
        // With no drag, only gravity and the joint change the swing.
        Body(link).SetAngularDrag(0);
        auto* hinge = link->AddComponent<eng::HingeJoint2D>();
        // The top of the link in its own space, which lies at the world origin. No connected body
        // is set, so the hinge pins that point to the world.
        hinge->SetAnchor({0, 1});
        return hinge;
    }
    Object* link = nullptr;
};

TEST_F(HingeTest, LimitsHoldTheSwingAndCanChangeOrDropAtRunTime) {
    auto* hinge = Pendulum();
    hinge->SetUseLimits(true);
    hinge->SetLimits(-30, 30);
    Steps(1);
    Body(link).SetAngularVelocity(1600);
    float highest = 0;
    for (int i = 0; i < 60; ++i) {
        Steps(1);
        highest = std::max(highest, hinge->JointAngle());
        EXPECT_NEAR(Vector2::Distance(Body(link).GetWorldPoint({0, 1}), {0, 0}), 0, 0.05f) << "pinned";
    }
    EXPECT_NEAR(highest, 30, 2);
    // (Spun about its centre, the pinned link keeps a quarter of that: about 400 degrees a second.)
    // Limits given the other way round mean the same range.
    hinge->SetLimits(10, -10);
    Body(link).SetAngularVelocity(1600);
    // Measured afresh: the peak of about 30 from the first run would otherwise fail the check
    // against 10.
    highest = 0;
    for (int i = 0; i < 60; ++i) {
        Steps(1);
        highest = std::max(highest, hinge->JointAngle());
    }
    EXPECT_NEAR(highest, 10, 2);
    hinge->SetUseLimits(false);
    Body(link).SetAngularVelocity(1600);
    highest = 0;
    for (int i = 0; i < 30; ++i) {
        Steps(1);
        highest = std::max(highest, hinge->JointAngle());
    }
    // Twice the first limit, so neither of the earlier ranges can still be in force.
    EXPECT_GT(highest, 60);
    // Switched off, the joint lets go; switched on, it holds the link where it now is.
    hinge->SetEnabled(false);
    EXPECT_FALSE(hinge->IsJoined());
    Steps(30);
    EXPECT_GT(Vector2::Distance(Body(link).GetWorldPoint({0, 1}), {0, 0}), 0.5f) << "let go";
    hinge->SetEnabled(true);
    // Read before any step, while the link is still where it was caught. The old pin at the origin
    // is not the place it must hold.
    Vector2 pin = Body(link).GetWorldPoint({0, 1});
    Steps(30);
    EXPECT_TRUE(hinge->IsJoined());
    EXPECT_NEAR(Vector2::Distance(Body(link).GetWorldPoint({0, 1}), pin), 0, 0.02f);
}

TEST_F(HingeTest, TheConnectedBodyCanBeSwappedAndItsLossLetsGo) {
    Object* lift = Box("Lift", {0, 0}, {0.5f, 0.5f}, eng::RigidbodyType2D::Kinematic);
    Object* cart = Box("Cart", {3, 0}, {0.5f, 0.5f}, eng::RigidbodyType2D::Kinematic);
    // Only the joint ties them to the link; their boxes must not push it.
    lift->GetComponent<eng::Collider2D>()->SetIsTrigger(true);
    cart->GetComponent<eng::Collider2D>()->SetIsTrigger(true);
    // Kinematic bodies ignore gravity and forces, so the lift and cart keep these speeds whatever
    // hangs on them. Fifty steps, about one second, carry each of them 1 unit.
    Body(lift).SetVelocity({0, 1});
    Body(cart).SetVelocity({1, 0});
    auto* hinge = Pendulum();
    hinge->SetConnectedBody(&Body(lift));
    Steps(50);
    EXPECT_NEAR(Body(link).GetWorldPoint({0, 1}).y, 1, 0.02f) << "carried up by the lift";
    EXPECT_NEAR(Body(link).GetWorldPoint({0, 1}).x, 0, 0.02f);

    hinge->SetConnectedBody(&Body(cart));
    // By now the cart is near (4, 0), far from the link's top. Swapping bodies must not pull the
    // two together, so the test measures how far the pin moves from here, not where the cart is.
    Vector2 pin = Body(link).GetWorldPoint({0, 1});
    Steps(50);
    Vector2 moved = Body(link).GetWorldPoint({0, 1}) - pin;
    EXPECT_NEAR(moved.x, 1, 0.03f) << "now it follows the cart";
    EXPECT_NEAR(moved.y, 0, 0.03f);

    eng::DestroyImmediate(cart);
    // Holds at once, before any step has run.
    EXPECT_FALSE(hinge->IsJoined());
    Steps(30);
    EXPECT_FALSE(hinge->IsJoined()) << "does not fall back to pinning the link to the world";
    EXPECT_LT(Body(link).Velocity().y, -2) << "falls";
    // Passing null on purpose means the world, unlike a connected body that was destroyed, which
    // leaves the hinge unjoined until it is told otherwise.
    hinge->SetConnectedBody(nullptr);
    Steps(1);
    EXPECT_TRUE(hinge->IsJoined()) << "asked for the world, it gets it";
}

struct DistanceCase {
    // True makes the joint a rope, which may go slack; false makes it a rod of fixed length.
    bool maxDistanceOnly;
    bool shrinks;
};

class DistanceTest : public JointTest, public ::testing::WithParamInterface<DistanceCase> {};

TEST_P(DistanceTest, ARodKeepsItsLengthARopeOnlyStopsStretching) {
    Object* ball = Ball("Bob", {0, -2});
    auto* rod = ball->AddComponent<eng::DistanceJoint2D>();
    rod->SetConnectedAnchor({0, 0});
    rod->SetMaxDistanceOnly(GetParam().maxDistanceOnly);
    Steps(1);
    EXPECT_NEAR(rod->Distance(), 2, 1e-4f) << "taken from where the ends are";
    // The ball hangs straight below the anchor, so the 4 points along the joint towards it and the
    // 3 points across. A rod cancels the 4 and only swings. A rope lets the ball rise: after 10
    // steps it is near (0.6, -1.4), about 1.5 from the anchor and under the 1.8 limit.
    Body(ball).SetVelocity({3, 4});
    float shortest = 2;
    for (int i = 0; i < 10; ++i) {
        Steps(1);
        shortest = std::min(shortest, Body(ball).Position().Length());
    }
    if (GetParam().shrinks) {
        EXPECT_LT(shortest, 1.8f);
    } else {
        EXPECT_NEAR(shortest, 2, 0.02f);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, DistanceTest,
                         ::testing::Values(DistanceCase{false, false}, DistanceCase{true, true}));

TEST_F(JointTest, ASpringSagsByItsFrequencyWhateverTheMassHungOnIt) {
    Object* ball = Ball("Weight", {0, -1});
    auto* spring = ball->AddComponent<eng::SpringJoint2D>();
    // Must be off for the length of 1 set next to stay the rest length, to which the sag is added.
    spring->SetAutoConfigureDistance(false);
    spring->SetDistance(1);
    spring->SetFrequency(2);
    spring->SetDampingRatio(1);
    Steps(150);
    EXPECT_NEAR(-Body(ball).Position().y, 1 + Sag(2), 0.01f);
    // Twenty times nothing changes in the result: stiffness follows the mass, so the ball must
    // stay at about 1.062 below the anchor.
    Body(ball).SetMass(20);
    Steps(150);
    EXPECT_NEAR(-Body(ball).Position().y, 1 + Sag(2), 0.01f);
    // Halving the frequency makes the sag four times as large, from 0.062 to 0.248.
    spring->SetFrequency(1);
    Steps(200);
    EXPECT_NEAR(-Body(ball).Position().y, 1 + Sag(1), 0.02f);
}

} // namespace
} // namespace physics_test
