// The keyboard controller: speed limit, facing, and jumps only from the ground.
#include "game/car/PlayerControl.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

namespace {

class PlayerControlTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Object* ground = eng::Object::Create("Ground");
        ground->SetLayer(10); // "Terrain": the project has no "Ground" layer
        // The ground is 1 high and centred at -0.5, so its top lies at 0. The hero's box, centred
        // at 0.5, starts out standing on it.
        ground->GetTransform().SetPosition(eng::Vector2{0, -0.5f});
        ground->AddComponent<eng::BoxCollider2D>()->SetSize({200, 1});

        hero = eng::Object::Create("Hero");
        // Kept inactive while it is put together, so the controller starts with its body,
        // groundCheck and jump force in place.
        hero->SetActive(false);
        hero->GetTransform().SetPosition(eng::Vector2{0, 0.5f});
        body = hero->AddComponent<eng::Rigidbody2D>();
        body->SetFreezeRotation(true);
        body->SetMass(50); // the default push of 365 N then gains 0.15 units/s a step
        hero->AddComponent<eng::BoxCollider2D>()->SetSize({1, 1});
        eng::Object* check = eng::Object::Create("groundCheck", hero);
        // Sits 0.1 below the hero's feet, inside the ground while he stands, and leaves it soon
        // after a hop.
        check->GetTransform().SetLocalPosition({0, -0.6f, 0});
        control = hero->AddComponent<PlayerControl>();
        control->jumpForce = 20000; // a clear hop for 50 kg
        hero->SetActive(true);
        engine.RunFor(0.3f);
    }
    TestEngine engine;
    eng::Object* hero = nullptr;
    eng::Rigidbody2D* body = nullptr;
    PlayerControl* control = nullptr;
};

TEST_F(PlayerControlTest, RunsNoFasterThanTheLimitAndTurnsToFaceItsWay) {
    EXPECT_TRUE(control->grounded);
    engine.KeyDown("Right");
    engine.RunFor(3.0f);
    // One push adds about 0.15 units/s, so the speed may pass the limit by a step's gain; 0.2
    // allows for that.
    EXPECT_NEAR(body->Velocity().x, control->maxSpeed, 0.2f);
    EXPECT_TRUE(control->facingRight);
    EXPECT_GT(hero->GetTransform().LocalScale().x, 0);
    // Released before Left goes down, so the two keys never act together.
    engine.KeyUp("Right");
    engine.KeyDown("Left");
    engine.RunFor(3.0f);
    EXPECT_NEAR(body->Velocity().x, -control->maxSpeed, 0.2f);
    EXPECT_FALSE(control->facingRight);
    EXPECT_LT(hero->GetTransform().LocalScale().x, 0) << "mirrored";
    engine.KeyUp("Left");
}

TEST_F(PlayerControlTest, JumpsFromTheGroundOnlyAndAtTheNextPhysicsStep) {
    engine.PressKey("Space");
    // This frame reads the key but runs no physics step yet, which leaves the jump pending.
    engine.Step();
    EXPECT_TRUE(control->jump) << "pending until the next physics step";
    engine.Step(2);
    EXPECT_FALSE(control->jump);
    EXPECT_GT(body->Velocity().y, 1) << "up it goes";
    // Lets the hero rise until groundCheck is clear of the ground; otherwise the second press
    // would be a permitted jump.
    engine.Step(6);
    ASSERT_FALSE(control->grounded);
    float vy = body->Velocity().y;
    engine.PressKey("Space");
    engine.Step(3);
    EXPECT_FALSE(control->jump);
    EXPECT_LT(body->Velocity().y, vy) << "no second jump in the air";
}

} // namespace
