// Rigid bodies: forces in world and own axes, mass, body kinds, pose write-back and teleports, and
// which body a collider moves with.
#include "engine/core/HeapCounter.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "tests/engine/physics/PhysicsFixture.h"

#include <cmath>

namespace physics_test {
namespace {

using eng::ForceMode2D;
using eng::Object;
using eng::Vector2;

// Supplies a box that reacts to nothing but the test's own pushes. With gravity and angular drag
// off and a mass of 2, the expected velocities can be worked out by hand.
class BodyTest : public PhysicsTest {
protected:
    /// A 1x1 box of mass 2, floating (no gravity), turned `degrees`.
    eng::Rigidbody2D& FloatingBox(float degrees) {
        Object* o = Box("Box", {0, 0}, {1, 1});
        o->GetTransform().SetAngle(degrees);
        auto& rb = Body(o);
        rb.SetMass(2);
        rb.SetGravityScale(0);
        rb.SetAngularDrag(0);
        return rb;
    }
};

// One push and its result. The expected velocity is in world axes even when the push is given in
// the body's own axes.
struct PushCase {
    const char* name;
    float angle;
    Vector2 push;
    ForceMode2D mode;
    bool ownFrame;
    Vector2 velocityAfterOneStep;
};

class PushTest : public BodyTest, public ::testing::WithParamInterface<PushCase> {};

// An own-axes push is turned by the body's angle, then divided by the mass. At 90 degrees an
// impulse of (10, 0) becomes (0, 10) and gives (0, 5); (0, 4) becomes (-4, 0) and gives (-2, 0).
// All pushes go through the centre, so none may cause spin.
TEST_P(PushTest, ForcesAndImpulsesInWorldOrOwnAxes) {
    const PushCase& c = GetParam();
    auto& rb = FloatingBox(c.angle);
    Steps(1);
    if (c.ownFrame)
        rb.AddRelativeForce(c.push, c.mode);
    else
        rb.AddForce(c.push, c.mode);
    Steps(1);
    EXPECT_NEAR(rb.Velocity().x, c.velocityAfterOneStep.x, 1e-4f) << c.name;
    EXPECT_NEAR(rb.Velocity().y, c.velocityAfterOneStep.y, 1e-4f) << c.name;
    // Nothing is pushed in this second step: an impulse's velocity stays, and a force that
    // lingered would show up as twice the expected value.
    Steps(1);
    EXPECT_NEAR(rb.Velocity().x, c.velocityAfterOneStep.x, 1e-4f) << c.name << ": a force lasts one step";
    EXPECT_NEAR(rb.AngularVelocity(), 0, 1e-4f);
}

// Mass 2: an impulse of 10 gives 5 units/s; a force of 10 for one 0.02 s step gives 0.1 units/s.
INSTANTIATE_TEST_SUITE_P(
    Cases, PushTest,
    ::testing::Values(
        PushCase{"impulse, world axes, turned body", 90, {10, 0}, ForceMode2D::Impulse, false, {5, 0}},
        PushCase{"impulse along own right, turned 90", 90, {10, 0}, ForceMode2D::Impulse, true, {0, 5}},
        PushCase{"impulse along own up, turned 90", 90, {0, 4}, ForceMode2D::Impulse, true, {-2, 0}},
        PushCase{"force along own right, turned 180", 180, {10, 0}, ForceMode2D::Force, true, {-0.1f, 0}},
        PushCase{"force along own right, turned -45",
                 -45,
                 {10, 0},
                 ForceMode2D::Force,
                 true,
                 {0.1f * std::sqrt(0.5f), -0.1f * std::sqrt(0.5f)}},
        PushCase{"force, world axes", 30, {0, 10}, ForceMode2D::Force, false, {0, 0.1f}}));

TEST_F(BodyTest, TorquesAndOffCentrePushesTurnTheBody) {
    auto& rb = FloatingBox(0);
    Steps(1);
    // A box has inertia mass * (w * w + h * h) / 12, here 2 * 2 / 12 = 1/3.
    EXPECT_NEAR(rb.Inertia(), 2.0f * 2.0f / 12.0f, 1e-4f) << "a 1x1 box of mass 2";
    rb.AddTorque(1, ForceMode2D::Impulse);
    // A torque impulse of 1 over an inertia of 1/3 gives 3 radians per second, about 172 degrees,
    // and it shows without a step.
    EXPECT_NEAR(rb.AngularVelocity(), 3.0f * eng::Rad2Deg, 0.01f) << "degrees per second";
    // Cleared so that the spin checked next comes from the off-centre push alone.
    rb.SetAngularVelocity(0);
    // The push acts half a unit right of the centre, so it both turns the box and moves it: 10 / 2
    // = 5 units/s upwards.
    rb.AddForceAtPosition({0, 10}, {0.5f, 0}, ForceMode2D::Impulse);
    EXPECT_GT(rb.AngularVelocity(), 0) << "pushed up on the right: counter-clockwise";
    EXPECT_NEAR(rb.Velocity().y, 5, 1e-4f);
    // The box is still spinning here, so freezing has to clear the present spin as well as refuse
    // the torque that follows.
    rb.SetFreezeRotation(true);
    rb.AddTorque(100, ForceMode2D::Impulse);
    EXPECT_EQ(rb.AngularVelocity(), 0);
    float angle = rb.Rotation();
    Steps(10);
    EXPECT_NEAR(rb.Rotation(), angle, 1e-4f);
}

TEST_F(BodyTest, TheMassIsTheOneSetAndTheCollidersPlaceTheCentre) {
    Object* o = Box("Lopsided", {0, 0}, {1, 1});
    auto* heavy = o->AddComponent<eng::BoxCollider2D>();
    heavy->SetOffset({2, 0});
    // Both boxes have area 1, so the densities weigh them 1 to 3. They only share out the mass;
    // SetMass fixes the total.
    heavy->SetDensity(3);
    auto& rb = Body(o);
    rb.SetGravityScale(0);
    rb.SetMass(8);
    Steps(1);
    EXPECT_FLOAT_EQ(rb.Mass(), 8);
    // (1 * 0 + 3 * 2) / 4 = 1.5.
    EXPECT_NEAR(rb.CenterOfMass().x, 1.5f, 1e-4f) << "densities 1 and 3 at x 0 and 2";
    rb.AddForce({8, 0}, ForceMode2D::Impulse);
    // 8 / 8 = 1. Had the mass come from the colliders, 1 + 3 = 4, the speed would be 2.
    EXPECT_NEAR(rb.Velocity().x, 1, 1e-4f);
    rb.SetCenterOfMass({0.25f, -1});
    EXPECT_NEAR(rb.CenterOfMass().x, 0.25f, 1e-5f);
    // The body has neither turned nor left y 0, so the local -1 is also the world height.
    EXPECT_NEAR(rb.WorldCenterOfMass().y, -1, 1e-5f);
    EXPECT_FLOAT_EQ(rb.Mass(), 8);
    // Changing the colliders keeps the mass as set.
    eng::DestroyImmediate(heavy);
    Steps(1);
    // Stopped first, so the same impulse must give the same speed of 1 again, which holds only if
    // the mass is still 8.
    rb.SetVelocity({});
    rb.AddForce({8, 0}, ForceMode2D::Impulse);
    EXPECT_NEAR(rb.Velocity().x, 1, 1e-4f);
}

TEST_F(BodyTest, GravityScaleAndBodyKinds) {
    Object* normal = Box("Normal", {0, 10}, {1, 1});
    Object* heavy = Box("Heavy", {3, 10}, {1, 1});
    Object* floating = Box("Floating", {6, 10}, {1, 1});
    Object* rising = Box("Rising", {9, 10}, {1, 1});
    Object* carried = Box("Carried", {12, 10}, {1, 1}, eng::RigidbodyType2D::Kinematic);
    Body(heavy).SetGravityScale(2);
    Body(floating).SetGravityScale(0);
    Body(rising).SetGravityScale(-1);
    Body(carried).SetVelocity({1, 0});
    // Fifty steps of 0.02 s make one second.
    Steps(50);
    float fall = 10 - normal->GetTransform().Position().y;
    // The tolerance leaves room for stepwise integration: advancing the velocity before the
    // position gives 9.81 * 0.0004 * 1275 = 5.00 over 50 steps, against 4.905 by the formula.
    EXPECT_NEAR(fall, 0.5f * 9.81f * 1.0f, 0.15f);
    // Compared with the measured fall instead of the formula, so the integration error cancels
    // out.
    EXPECT_NEAR(10 - heavy->GetTransform().Position().y, 2 * fall, 0.05f);
    EXPECT_FLOAT_EQ(floating->GetTransform().Position().y, 10);
    EXPECT_NEAR(rising->GetTransform().Position().y - 10, fall, 0.05f);
    EXPECT_NEAR(carried->GetTransform().Position().x, 13, 1e-3f) << "kinematic: moved by its velocity only";
    EXPECT_FLOAT_EQ(carried->GetTransform().Position().y, 10);
    EXPECT_NEAR(Body(normal).Velocity().y, -9.81f, 0.1f);

    // Made dynamic again, the kinematic box keeps its mass and falls.
    Body(carried).SetMass(3);
    // The mass was set while the body was still kinematic and must survive the change of kind; the
    // impulse of 3 below then gives 3 / 3 = 1 unit/s.
    Body(carried).SetIsKinematic(false);
    EXPECT_FLOAT_EQ(Body(carried).Mass(), 3);
    Body(carried).SetVelocity({});
    Body(carried).AddForce({0, 3}, ForceMode2D::Impulse);
    EXPECT_NEAR(Body(carried).Velocity().y, 1, 1e-4f);
    // The box first rises at 1 unit/s, so the count matters: in 0.2 s it gains 0.2 and loses about
    // 9.81 * 0.0004 * 55 = 0.216 if velocity is advanced first, which leaves it only just below
    // 10.
    Steps(10);
    EXPECT_LT(carried->GetTransform().Position().y, 10);
}

TEST_F(BodyTest, BodiesWriteTheirPoseAndMovingTheTransformTeleports) {
    Object* o = Box("Spinner", {0, 5}, {1, 1});
    auto& rb = Body(o);
    rb.SetAngularDrag(0);
    rb.SetAngularVelocity(90);
    // Half a second: the spin reaches 45 degrees and the box falls about 1.2 units, to roughly
    // 3.8.
    Steps(25);
    EXPECT_NEAR(o->GetTransform().Position().y, rb.Position().y, 1e-5f);
    EXPECT_LT(rb.Position().y, 4.5f);
    EXPECT_NEAR(o->GetTransform().Angle(), 45, 0.01f) << "90 degrees a second for half a second";
    // Kept from before the teleport, because the height expected afterwards is worked out from it.
    float vy = rb.Velocity().y;

    o->GetTransform().SetPosition(eng::Vector3{7, 20, 3});
    Steps(1);
    EXPECT_NEAR(rb.Position().x, 7, 1e-4f);
    // The step after the teleport first adds gravity to the old velocity, then moves by the
    // result: from about -4.9 to -5.1 units/s, so some 0.1 below 20.
    EXPECT_NEAR(rb.Position().y, 20 + (vy - 9.81f * 0.02f) * 0.02f, 1e-3f) << "teleported, velocity kept";
    EXPECT_FLOAT_EQ(o->GetTransform().Position().z, 3) << "depth is left alone";

    rb.SetPosition({-4, 1});
    // No step runs in between: placing the body has to show on the Transform at once.
    EXPECT_NEAR(o->GetTransform().Position().x, -4, 1e-5f);
    EXPECT_NEAR(rb.Position().x, -4, 1e-5f);
}

TEST_F(BodyTest, ABodyUnderAMovedParentIsCarriedAlong) {
    Object* platform = eng::Object::Create("Platform");
    Object* car = Box("Car", {1, 2}, {1, 1});
    Body(car).SetGravityScale(0);
    // The platform stands at the origin with no turn, so the car's local and world positions start
    // out equal.
    car->GetTransform().SetParent(&platform->GetTransform());
    Steps(1);
    for (int i = 0; i < 10; ++i) {
        // Ten moves of 0.1, each followed by a step, lift the car from 2 to 3. A single missed
        // move would leave it 0.1 short.
        platform->GetTransform().Translate({0, 0.1f, 0});
        Steps(1);
    }
    EXPECT_NEAR(Body(car).Position().y, 3, 1e-3f);
    EXPECT_NEAR(Body(car).Position().x, 1, 1e-3f);
}

// A body of a static kind below a moving body follows it, a step behind.
TEST_F(BodyTest, AStaticBodyOnAFallingBodyIsCarriedAlong) {
    Object* cart = Box("Cart", {0, 5}, {1, 1});
    Object* flag = Box("Flag", {0, 6}, {0.2f, 0.2f}, eng::RigidbodyType2D::Static);
    flag->GetTransform().SetParent(&cart->GetTransform());
    // In 0.6 s the cart falls about 1.8 units, from 5 to near 3.2.
    Steps(30);
    EXPECT_LT(Body(cart).Position().y, 4);
    // The cart is then moving at about 5.9 units/s, or 0.12 per step, so the tolerance of 0.15
    // covers a flag that is one step behind.
    EXPECT_NEAR(Body(flag).Position().y - Body(cart).Position().y, 1, 0.15f);
}

// A free function, because the plain function pointers in the case table cannot reach the
// fixture's members. The object must have a body, as the result is dereferenced unchecked.
eng::Rigidbody2D& BodyOf(Object* o) {
    return *o->GetComponent<eng::Rigidbody2D>();
}

constexpr int IgnoredLayer = 9; // the ground's layer ignores it in the settled world below

// Once a world has settled it no longer looks at every Transform and layer each step; whatever code
// changes there must still reach the next step.
struct SettledCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture; whatever a case needs
    // has to come through the arguments.
    void (*change)(Object* holder, Object* box, Object* stand);
    // One step is enough where a pose or shape has to be taken over; the cases that wait for a
    // fall use 30.
    int steps;
    void (*check)(Object* box, Object* stand);
};

class SettledWorldTest : public BodyTest, public ::testing::WithParamInterface<SettledCase> {};

// Each case gets the same sleeping world, makes one change by code, runs its steps and checks the
// result. The box hangs under a holder and the shelf under a stand, so that cases can also change
// a parent and leave the child itself untouched.
TEST_P(SettledWorldTest, ChangesByCodeReachTheNextStep) {
    SCOPED_TRACE(GetParam().name);
    eng::Physics2D::IgnoreLayerCollision(0, IgnoredLayer);
    Ground();
    Object* holder = eng::Object::Create("Holder");
    Object* box = Box("Box", {0, 0.5f}, {1, 1});
    box->GetTransform().SetParent(&holder->GetTransform());
    Object* stand = eng::Object::Create("Stand");
    // Kept far off at x 30, where it touches neither the box nor its fall, and without a body of
    // its own, so that one case can add it.
    Object* shelf = Box("Shelf", {30, -0.5f}, {2, 1}, eng::RigidbodyType2D::Static, false);
    shelf->GetTransform().SetParent(&stand->GetTransform());
    // Stops as soon as the box sleeps; the limit of 200 steps is four seconds.
    for (int i = 0; i < 200 && Body(box).IsAwake(); ++i)
        Steps(1);
    ASSERT_FALSE(Body(box).IsAwake());
    // More steps with everything at rest, so the change meets a world that has been settled for a
    // while, not one that has only just gone to sleep.
    Steps(20);
    GetParam().change(holder, box, stand);
    Steps(GetParam().steps);
    GetParam().check(box, stand);
}

// The checks look at positions, overlaps and attachments, so a change that the settled world
// missed shows up as the old state.
const SettledCase kSettledCases[] = {
    {"the box's Transform moved",
     [](Object*, Object* box, Object*) {
         box->GetTransform().SetPosition({3, 4});
     },
     1,
     [](Object* box, Object*) {
         EXPECT_NEAR(BodyOf(box).Position().x, 3, 1e-4f);
         // The tolerance leaves room for one step of falling, about 0.004 units.
         EXPECT_NEAR(BodyOf(box).Position().y, 4, 0.01f);
         EXPECT_TRUE(BodyOf(box).IsAwake());
     }},
    {"the box's parent moved",
     [](Object* holder, Object*, Object*) {
         holder->GetTransform().Translate({-3, 2, 0});
     },
     1,
     [](Object* box, Object*) {
         EXPECT_NEAR(BodyOf(box).Position().x, -3, 1e-4f);
         // The holder was at the origin, so the box goes from (0, 0.5) to (-3, 2.5); only the
         // parent's Transform was touched.
         EXPECT_NEAR(BodyOf(box).Position().y, 2.5f, 0.03f);
     }},
    {"the box put on a layer the ground ignores",
     [](Object*, Object* box, Object*) { box->SetLayer(IgnoredLayer); }, 30,
     [](Object* box, Object*) { EXPECT_LT(BodyOf(box).Position().y, -1) << "falls through"; }},
    {"the layer set on the box's parent and all below",
     [](Object* holder, Object*, Object*) { holder->SetLayerRecursively(IgnoredLayer); }, 30,
     [](Object* box, Object*) { EXPECT_LT(BodyOf(box).Position().y, -1) << "falls through"; }},
    {"the stand of a static shelf moved",
     [](Object*, Object*, Object* stand) {
         stand->GetTransform().Translate({0, 5, 0});
     },
     1,
     [](Object*, Object* stand) {
         Object* shelf = stand->FindChild("Shelf");
         // Both the new and the old place are asked: a shelf left behind, or present twice, would
         // fail one of the two.
         EXPECT_EQ(eng::Physics2D::OverlapPoint({30, 4.5f}), shelf->GetComponent<eng::Collider2D>());
         EXPECT_EQ(eng::Physics2D::OverlapPoint({30, -0.5f}), nullptr);
     }},
    {"the static shelf put under the box",
     [](Object*, Object* box, Object* stand) {
         stand->FindChild("Shelf")->GetTransform().SetParent(&box->GetTransform());
     },
     1,
     [](Object* box, Object*) {
         Object* shelf = box->FindChild("Shelf");
         ASSERT_NE(shelf, nullptr);
         EXPECT_EQ(shelf->GetComponent<eng::Collider2D>()->AttachedRigidbody(), &BodyOf(box));
         // The shelf keeps its world place at x 30. With equal densities its area of 2 against the
         // box's 1 puts the centre at 60 / 3 = 20.
         EXPECT_GT(BodyOf(box).WorldCenterOfMass().x, 10) << "the shelf weighs on the box now";
     }},
    {"the box scaled up",
     [](Object*, Object* box, Object*) {
         box->GetTransform().SetLocalScale({3, 3, 1});
     },
     1,
     [](Object* box, Object*) {
         // Three times the size around (0, 0.5) reaches x 1.5 and y 2. Unscaled, the box ended at
         // 0.5 and 1, so this point was outside.
         EXPECT_EQ(eng::Physics2D::OverlapPoint({1.2f, 1.2f}), box->GetComponent<eng::Collider2D>());
     }},
    {"a body added to the static shelf",
     [](Object*, Object*, Object* stand) { stand->FindChild("Shelf")->AddComponent<eng::Rigidbody2D>(); }, 30,
     [](Object*, Object* stand) {
         // In 0.6 s the shelf falls about 1.8 units, from -0.5 to near -2.3.
         EXPECT_LT(stand->FindChild("Shelf")->GetTransform().Position().y, -2) << "falls";
     }},
    {"the box's collider destroyed",
     [](Object*, Object* box, Object*) { eng::DestroyImmediate(box->GetComponent<eng::Collider2D>()); }, 1,
     [](Object*, Object*) {
         // This point was the middle of the resting box, half a unit above the ground, so nothing
         // else can answer there.
         EXPECT_EQ(eng::Physics2D::OverlapPoint({0, 0.5f}), nullptr);
     }},
};

std::string SettledCaseName(const ::testing::TestParamInfo<SettledCase>& param) {
    // GoogleTest allows only letters, digits and underscores in these names, and the case names
    // hold spaces and apostrophes. The readable name is given by SCOPED_TRACE in the test.
    return "Case" + std::to_string(param.index);
}

INSTANTIATE_TEST_SUITE_P(Cases, SettledWorldTest, ::testing::ValuesIn(kSettledCases), SettledCaseName);

TEST_F(BodyTest, CollidersMoveWithTheNearestBodyUpTheirParents) {
    Ground();
    Object* car = eng::Object::Create("Car");
    car->GetTransform().SetPosition(Vector2{0, 3});
    Object* shell = eng::Object::Create("Shell", car);
    // Set off to the side, so that a collider placed at the car's own position would be noticed in
    // the bounds below.
    shell->GetTransform().SetLocalPosition({0.5f, 0, 0});
    auto* col = shell->AddComponent<eng::BoxCollider2D>();
    EXPECT_EQ(col->AttachedRigidbody(), nullptr) << "static until a body appears";
    auto* rb = car->AddComponent<eng::Rigidbody2D>();
    // The collider was there before the body, so adding a body to a parent has to claim the
    // colliders already below it.
    EXPECT_EQ(col->AttachedRigidbody(), rb);
    std::vector<eng::Collider2D*> attached;
    rb->GetAttachedColliders(attached);
    ASSERT_EQ(attached.size(), 1u);
    EXPECT_EQ(eng::Physics2D::CollidersInChildren(*car), attached);
    // The fall of 2.5 units takes about 0.7 s; the rest of the 1.6 s lets the car settle.
    Steps(80);
    EXPECT_NEAR(car->GetTransform().Position().y, 0.5f, 0.05f) << "the shell carries the car onto the ground";
    eng::Rect bounds = col->Bounds();
    EXPECT_NEAR(bounds.x + bounds.w / 2, 0.5f, 0.05f);

    // The body goes; the collider stays where it is, as a static one, and still stops things.
    eng::DestroyImmediate(rb);
    EXPECT_EQ(col->AttachedRigidbody(), nullptr);
    // Dropped right above the shell. Its top is at 1.0, so a ball of radius 0.25 comes to rest at
    // 1.25, while without the collider it would go down to the ground.
    Object* ball = Ball("Ball", {0.5f, 3});
    Steps(80);
    EXPECT_NEAR(ball->GetTransform().Position().y, 1.0f + 0.25f, 0.05f);
}

TEST_F(BodyTest, ScalingAnObjectResizesItsColliders) {
    Object* o = Box("Crate", {0, 0}, {1, 2}, eng::RigidbodyType2D::Static, false);
    auto* col = o->GetComponent<eng::Collider2D>();
    o->GetTransform().SetLocalScale({3, 0.5f, 1});
    Steps(1);
    eng::Rect b = col->Bounds();
    EXPECT_NEAR(b.w, 3, 0.03f);
    EXPECT_NEAR(b.h, 1, 0.03f);
    // The scaled crate is 3 wide and 1 high. This point is inside only because of the wider x, and
    // the next is outside only because of the lower y: unscaled, the answers would be the other
    // way round.
    EXPECT_TRUE(col->OverlapPoint({1.4f, 0}));
    EXPECT_FALSE(col->OverlapPoint({0, 0.7f}));
}

TEST_F(BodyTest, AConcaveOutlineKeepsItsNotch) {
    Object* cup = eng::Object::Create("Cup");
    auto* poly = cup->AddComponent<eng::PolygonCollider2D>();
    // The outline is a U: a floor up to y 1, and walls from x 1 to 2 on each side up to y 3. Its
    // convex hull would also cover the gap in between.
    poly->SetPoints({{-2, 0}, {2, 0}, {2, 3}, {1, 3}, {1, 1}, {-1, 1}, {-1, 3}, {-2, 3}});
    EXPECT_EQ(eng::Physics2D::OverlapPoint({0, 2}), nullptr) << "inside the notch";
    EXPECT_EQ(eng::Physics2D::OverlapPoint({1.5f, 2.5f}), poly);
    EXPECT_EQ(eng::Physics2D::OverlapPoint({0, 0.5f}), poly);
    Object* ball = Ball("Ball", {0, 5}, 0.4f);
    Steps(100);
    // Floor at 1 plus the radius of 0.4. On a filled-in outline the ball would stop at 3.4
    // instead.
    EXPECT_NEAR(ball->GetTransform().Position().y, 1.4f, 0.05f) << "fell into the notch, onto its floor";
}

// A lift's parts move on their body while a level runs, so their fixtures are made again inside a
// step: boxes and convex outlines (a doubled corner welded away) take no heap block there.
TEST_F(BodyTest, PartsMovedOnTheirBodyAreRebuiltWithoutHeapBlocks) {
    Object* lift = Box("Lift", {0, 0}, {4, 0.5f}, eng::RigidbodyType2D::Kinematic);
    Object* rail = Box("Rail", {0, 0}, {0.5f, 1}, eng::RigidbodyType2D::Static, false);
    Object* wedge = eng::Object::Create("Wedge");
    // The second and third points are the same, so these five points describe a square with four
    // corners.
    wedge->AddComponent<eng::PolygonCollider2D>()->SetPoints(
        {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}});
    rail->GetTransform().SetParent(&lift->GetTransform(), false);
    wedge->GetTransform().SetParent(&lift->GetTransform(), false);
    // The bodies and fixtures are first made in these steps, outside the counted stretch.
    Steps(3);
    rail->GetTransform().SetLocalPosition({-1.5f, 1, 0});
    wedge->GetTransform().SetLocalPosition({1.5f, 1, 0});
    // The count belongs to this thread and is read right around the one step, so that neither the
    // moves above nor the queries below are included.
    const long long before = eng::HeapCounter::ThisThread();
    Steps(1);
    const long long made = eng::HeapCounter::ThisThread() - before;
    // Where the counter is not counting, the difference says nothing, so only the positions are
    // checked.
    if (eng::HeapCounter::Counting()) {
        EXPECT_EQ(made, 0);
    }
    // The parts must really have moved, or a step that skipped the rebuild would also pass with no
    // heap blocks.
    EXPECT_EQ(eng::Physics2D::OverlapPoint({-1.5f, 1.2f}), rail->GetComponent<eng::Collider2D>());
    EXPECT_EQ(eng::Physics2D::OverlapPoint({1.5f, 1.2f}), wedge->GetComponent<eng::Collider2D>());
    EXPECT_EQ(eng::Physics2D::OverlapPoint({0, 1.2f}), nullptr);
}

} // namespace
} // namespace physics_test
