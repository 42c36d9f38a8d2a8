// What the car does on contacts: ground checks that skip "Fuck" platforms, hits, chains, ignored
// colliders, and a bubble carrying the car.
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/SpringJoint2D.h"
#include "tests/game/car/CarFixture.h"

#include <vector>

namespace {

/// A static box of `size` centred at `pos`, tagged `tag`.
eng::Object* StaticBox(const char* name, const char* tag, eng::Vector2 pos, eng::Vector2 size,
                       bool trigger = false) {
    eng::Object* o = eng::Object::Create(name);
    o->SetTag(tag);
    o->GetTransform().SetPosition(pos);
    auto* c = o->AddComponent<eng::BoxCollider2D>();
    c->SetSize(size);
    c->SetIsTrigger(trigger);
    return o;
}

TEST_F(CarTest, LandingOnAFuckPlatformDoesNotCountAsGround) {
    // Spans y 4.8 to 5.2 and reaches 4 units to either side of the car, so the car comes down on
    // it and not on the ground.
    StaticBox("Platform", "Fuck", {CarX(), 5}, {8, 0.4f});
    LiftIntoTheAir(); // onto the platform: it lands there
    engine.RunFor(1.5f);
    EXPECT_GT(Body().Position().y, 5) << "resting on the platform";
    EXPECT_FALSE(car->IsGrounded());
    // A jump needs ground under the car. Asked for without it, the state ends as Inertia instead
    // of Jump.
    car->SetDriveState(DriveState::Jump);
    EXPECT_EQ(car->GetDriveState(), DriveState::Inertia) << "no hop from there";
}

TEST_F(CarTest, AHardLandingAndAHitBoxPlayTheirSounds) {
    LiftIntoTheAir();
    // Drops what was traced while the car was lifted, so the sound found below belongs to the
    // landing.
    engine.ClearTrace();
    engine.RunFor(2.5f); // the fall, a rebound on the springs, and rest
    EXPECT_TRUE(engine.Traced("sound", "car_falldown_hit")) << "landing from a fall";
    EXPECT_TRUE(car->IsGrounded());

    // Low enough that only the wheels meet it.
    StaticBox("Crate", "Hit", {CarX() + 8, 0.175f}, {1, 0.35f});
    // The landing has already traced the same sound. Without clearing it, the last check would
    // pass even if the crate made no noise.
    engine.ClearTrace();
    car->SetDriveState(DriveState::Forward);
    bool surprised = false;
    // Looks after every frame and stops at the first Surprise, since the mood may have moved on by
    // the end of the 90 frames.
    for (int i = 0; i < 90 && !surprised; ++i) {
        engine.Step();
        surprised = Mood() == "Surprise";
    }
    EXPECT_TRUE(surprised) << "hitting a crate fast startles the driver";
    EXPECT_TRUE(engine.Traced("sound", "car_falldown_hit"));
}

TEST_F(CarTest, DrivingThroughAChainRattlesIt) {
    // A trigger, so the car passes through it. It stands from y 0 to 3, too tall to be driven
    // under.
    StaticBox("Chain", "LianZi", {CarX() + 6, 1.5f}, {0.3f, 3}, true);
    engine.ClearTrace();
    car->SetDriveState(DriveState::Forward);
    engine.RunFor(1.5f);
    EXPECT_TRUE(engine.Traced("sound", "chain_")) << "one of the chain sounds";
}

TEST_F(CarTest, IgnoreCollisionCoversTheBodyAndEveryWheelColliderAndIsUndone) {
    eng::Object* ball = eng::Object::Create("Ball");
    auto* collider = ball->AddComponent<eng::CircleCollider2D>();
    // Starts with the body's collider; the two GetComponents calls append to the same list. A
    // total of three means one collider on each wheel.
    std::vector<eng::Collider2D*> carColliders{car->_BodyCollider->GetComponent<eng::Collider2D>()};
    car->_LeftWheel->GetComponents(carColliders);
    car->_RightWheel->GetComponents(carColliders);
    ASSERT_EQ(carColliders.size(), 3u);

    // Every pair is checked after switching on and again after switching off, so a collider left
    // out of either pass shows up.
    car->IgnoreCollision(collider, true);
    for (eng::Collider2D* c : carColliders)
        EXPECT_TRUE(eng::Physics2D::GetIgnoreCollision(*c, *collider));
    car->IgnoreCollision(collider, false);
    for (eng::Collider2D* c : carColliders)
        EXPECT_FALSE(eng::Physics2D::GetIgnoreCollision(*c, *collider));
    car->IgnoreCollision(nullptr, true); // a collider that is gone: nothing happens
}

TEST_F(CarTest, ABubbleHoldsTheCarAndReleasesItBraking) {
    eng::Object* bubble = eng::Object::Create("Bubble");
    bubble->GetTransform().SetPosition(eng::Vector2{CarX(), 5});
    // Kinematic, so the car's weight does not drag the bubble down. With the bubble at y 5 and a
    // spring length of 1, the car is pulled well above the height of 2 checked below.
    bubble->AddComponent<eng::Rigidbody2D>()->SetBodyType(eng::RigidbodyType2D::Kinematic);
    auto* spring = bubble->AddComponent<eng::SpringJoint2D>();
    spring->SetDistance(1);
    spring->SetFrequency(2);
    spring->SetDampingRatio(1);

    // Attaching does three things: it takes control from the player, ties the spring to the
    // chassis and makes the car a child of the bubble. Detaching has to undo all three.
    car->AttachToBubble(bubble);
    EXPECT_EQ(car->GetControlMode(), ControlMode::SystemControl);
    EXPECT_EQ(spring->ConnectedBody(), car->Chassis());
    EXPECT_EQ(carObject->GetTransform().Parent(), &bubble->GetTransform());
    // Under SystemControl a request to drive is not taken up, and the car stays in Inertia.
    car->SetDriveState(DriveState::Forward);
    EXPECT_EQ(car->GetDriveState(), DriveState::Inertia) << "held: no driving";
    engine.RunFor(1.0f);
    EXPECT_GT(Body().Position().y, 2) << "the spring lifted the car";

    // The car leaves in Brake, not in the state it had before. The joint is disabled as well as
    // emptied, because a joint without a connected body would tie the bubble to a fixed point in
    // the world.
    car->DetachFromBubble(bubble);
    EXPECT_EQ(car->GetControlMode(), ControlMode::PlayerControl);
    EXPECT_EQ(car->GetDriveState(), DriveState::Brake);
    EXPECT_EQ(spring->ConnectedBody(), nullptr);
    EXPECT_FALSE(spring->Enabled()) << "it does not hold on to the world either";
    EXPECT_EQ(carObject->GetTransform().Parent(), nullptr);
    // Two seconds of falling, with the same height of 2 as the limit: above it while held, below
    // it once released.
    engine.RunFor(2.0f);
    EXPECT_LT(Body().Position().y, 2) << "the car falls back down";
}

} // namespace
