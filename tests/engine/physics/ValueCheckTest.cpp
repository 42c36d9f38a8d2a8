// Values that are not finite or absurdly large never reach Box2D (whose own checks stop the game):
// each is refused with one log line and the world plays on with what it had.
#include "engine/core/Transform.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/WheelJoint2D.h"
#include "tests/engine/physics/PhysicsFixture.h"

#include <cmath>
#include <functional>
#include <limits>

namespace {

using eng::Object;
using eng::Vector2;
using physics_test::PhysicsTest;

constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
constexpr float Inf = std::numeric_limits<float>::infinity();

// What a case may spoil. The references point into components of the ball and the post, so both
// objects must outlive it.
struct World {
    Object* ball;
    Object* post;
    eng::Rigidbody2D& body;
    eng::Rigidbody2D& postBody;
};

struct BadValueCase {
    // Becomes the last part of the test's name, so it must be unique and hold only letters, digits
    // and underscores, as GoogleTest requires.
    const char* name;
    // Runs once, between two runs of steps, and is expected to cause at least one refusal.
    std::function<void(World&)> apply;
    /// The ball still rests on the ground (not for a refused shape, or a joint that holds it up).
    bool resting = true;
};

class BadValueTest : public PhysicsTest, public ::testing::WithParamInterface<BadValueCase> {
protected:
    // Counts log entries in the engine's trace that contain the refusal text, whatever value they
    // are about.
    int RefusalLines() const {
        int n = 0;
        for (const auto& line : engine.TraceLines())
            if (line.kind == "log" && line.detail.find("Physics: refused") != std::string::npos) ++n;
        return n;
    }
    static bool Finite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
};

TEST_P(BadValueTest, IsRefusedWithALogLineAndTheWorldPlaysOn) {
    Ground();
    Object* ball = Ball("Ball", {0, 2});
    Object* post = Box("Post", {3, 2}, {0.2f, 0.2f}, eng::RigidbodyType2D::Static);
    Steps(1);
    // Cleared after the first step, so only refusals caused by the case itself are counted.
    engine.ClearTrace();
    World w{ball, post, Body(ball), Body(post)};
    GetParam().apply(w);
    // The ball has to drop 1.75 units, from y = 2 to its radius of 0.25. That takes about 0.6 s,
    // or 30 steps of 0.02 s, so a shorter run would fail the resting check.
    Steps(30);

    EXPECT_GE(RefusalLines(), 1);
    EXPECT_TRUE(Finite(w.body.Position())) << "the body keeps a real place";
    EXPECT_TRUE(Finite(ball->GetTransform().Position().XY()));
    EXPECT_TRUE(std::isfinite(w.body.Rotation()));
    EXPECT_TRUE(Finite(w.body.Velocity()));
    if (GetParam().resting) {
        EXPECT_NEAR(w.body.Position().y, 0.25f, 0.05f) << "and still rests on the ground";
    }
}

// Ties the ball to the static post. A hinge that works holds the ball up, which is why cases that
// spoil only its motor or limits are not expected to rest on the ground.
eng::HingeJoint2D* Hinge(World& w) {
    auto* hinge = w.ball->AddComponent<eng::HingeJoint2D>();
    hinge->SetConnectedBody(&w.postBody);
    return hinge;
}

INSTANTIATE_TEST_SUITE_P(
    Physics, BadValueTest,
    ::testing::Values(
        BadValueCase{"PositionFromTheTransform",
                     [](World& w) {
                         // Comes in through the Transform and not a body setter, so the check must
                         // also cover positions the body takes over from there.
                         w.ball->GetTransform().SetPosition({NaN, 2, 0});
                     }},
        BadValueCase{"PositionFarAway",
                     [](World& w) {
                         // This number is finite, so a test for NaN and infinity alone would let
                         // it through; the size has to be limited as well.
                         w.body.SetPosition({1e30f, 0});
                     }},
        BadValueCase{"Rotation", [](World& w) { w.body.SetRotation(Inf); }},
        BadValueCase{"RotationFromTheTransform",
                     [](World& w) {
                         // The z and w parts of the quaternion carry a turn within the 2D plane,
                         // so the body's angle would come out as NaN.
                         w.ball->GetTransform().SetRotation({0, 0, NaN, NaN});
                     }},
        BadValueCase{"Scale",
                     [](World& w) {
                         w.ball->GetTransform().SetLocalScale({NaN, 1, 1});
                     },
                     false},
        BadValueCase{"ScaleHuge",
                     [](World& w) {
                         // Finite again, but the circle's radius would grow with it.
                         w.ball->GetTransform().SetLocalScale({1e30f, 1e30f, 1});
                     },
                     false},
        BadValueCase{"ShapeSize",
                     [](World& w) { w.ball->GetComponent<eng::CircleCollider2D>()->SetRadius(Inf); }, false},
        BadValueCase{"Velocity",
                     [](World& w) {
                         w.body.SetVelocity({NaN, 0});
                     }},
        BadValueCase{"AngularVelocity", [](World& w) { w.body.SetAngularVelocity(Inf); }},
        BadValueCase{"Force",
                     [](World& w) {
                         w.body.AddForce({0, NaN});
                     }},
        BadValueCase{"ForceAtAPointFarAway",
                     [](World& w) {
                         // The force is a good one and only the point is bad. The torque would
                         // multiply the infinite lever arm by the force's y of 0, which gives NaN.
                         w.body.AddForceAtPosition({1, 0}, {Inf, 0}, eng::ForceMode2D::Impulse);
                     }},
        BadValueCase{"Torque", [](World& w) { w.body.AddTorque(NaN, eng::ForceMode2D::Impulse); }},
        BadValueCase{"Mass", [](World& w) { w.body.SetMass(NaN); }},
        BadValueCase{"Drag", [](World& w) { w.body.SetDrag(-1); }},
        BadValueCase{"GravityScale", [](World& w) { w.body.SetGravityScale(Inf); }},
        BadValueCase{"Friction", [](World& w) { w.ball->GetComponent<eng::Collider2D>()->SetFriction(NaN); }},
        BadValueCase{"JointMotor",
                     [](World& w) {
                         auto* hinge = Hinge(w);
                         hinge->SetUseMotor(true);
                         hinge->SetMotor({NaN, 100});
                     },
                     false},
        BadValueCase{"JointAnchor",
                     [](World& w) {
                         // Keeps the default resting = true: a hinge given this anchor must not
                         // hold the ball up, so the ball still has to land.
                         Hinge(w)->SetAnchor({Inf, 0});
                     }},
        BadValueCase{"JointLimits",
                     [](World& w) {
                         auto* hinge = Hinge(w);
                         hinge->SetUseLimits(true);
                         // One bad bound is enough; the other is an ordinary value.
                         hinge->SetLimits(NaN, 10);
                     },
                     false},
        BadValueCase{"WheelSpring",
                     [](World& w) {
                         auto* wheel = w.ball->AddComponent<eng::WheelJoint2D>();
                         wheel->SetConnectedBody(&w.postBody);
                         // The second value is the frequency, from which the spring's stiffness is
                         // worked out.
                         wheel->SetSuspension({0.7f, Inf, 90});
                     },
                     false},
        BadValueCase{"RopeLength",
                     [](World& w) {
                         auto* rope = w.ball->AddComponent<eng::DistanceJoint2D>();
                         rope->SetConnectedBody(&w.postBody);
                         // Expected to rest as well, so the rope must not keep the ball hanging
                         // from the post.
                         rope->SetDistance(NaN);
                     }},
        BadValueCase{"Gravity",
                     [](World&) {
                         // Gravity belongs to the whole world, so the case needs nothing from
                         // World. The old gravity has to stay in force for the ball to land.
                         eng::Physics2D::SetGravity({0, NaN});
                     }}),
    [](const auto& c) { return std::string(c.param.name); });

// A body made from content at an impossible place starts at the origin instead, and says so.
TEST_F(PhysicsTest, ABodyMadeAtAnImpossiblePlaceStartsAtTheOrigin) {
    Object* o = Object::Create("Lost");
    // Set before the body is added, so the body is made from the bad position and has no earlier
    // good one to keep.
    o->GetTransform().SetPosition({Inf, 1, 0});
    auto& body = *o->AddComponent<eng::Rigidbody2D>();
    o->AddComponent<eng::BoxCollider2D>();
    Steps(1);
    EXPECT_TRUE(engine.Traced("log", "Physics: refused a position or rotation on \"Lost\""));
    EXPECT_NEAR(body.Position().x, 0, 1e-4f);
    // The Transform was given an infinite x, so a finite one here shows that the body's position
    // was written back to it.
    EXPECT_TRUE(std::isfinite(o->GetTransform().Position().x)) << "its Transform follows the body";
}

TEST_F(PhysicsTest, QueriesWithImpossibleValuesFindNothing) {
    // Gives the rays something to hit, so that finding nothing is due to the bad value and not to
    // an empty world.
    Ground();
    EXPECT_FALSE(eng::Physics2D::Raycast({NaN, 5}, {0, -1}, 10));
    EXPECT_FALSE(eng::Physics2D::Raycast({0, 5}, {NaN, -1}, 10));
    // Here only the length is bad. NaN is refused, while the infinite length in the last check is
    // allowed.
    EXPECT_TRUE(eng::Physics2D::RaycastAll({0, 5}, {0, -1}, NaN).empty());
    EXPECT_EQ(eng::Physics2D::OverlapPoint({Inf, 0}), nullptr);
    EXPECT_TRUE(eng::Physics2D::Raycast({0, 5}, {0, -1}, Inf)) << "an endless ray is still a ray";
}

} // namespace
