// Rocket pickups and the pipe ends, on a level built in code with the real car.
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenPosition.h"
#include "game/levels/DouDoor.h"
#include "game/levels/EnterGuanDao.h"
#include "game/levels/ExitGuanDao.h"
#include "game/levels/Rocket.h"
#include "game/levels/Water.h"
#include "tests/game/levels/LevelFixture.h"

namespace {

TEST(RocketTouch, BoostsOnlyTheWayItPoints) {
    struct Case {
        bool doubleDir, right;
        float vx;
        bool used;
        float boost;
    };
    const Case cases[] = {
        {true, true, 5, true, 2},    {true, true, -5, true, -2},
        {true, true, 0, true, 0}, // at rest: used, no boost
        {false, true, 5, true, 2},   {false, true, 0, true, 2},
        {false, true, -5, false, 0}, {false, false, -5, true, -2},
        {false, false, 0, true, -2}, {false, false, 5, false, 0},
    };
    for (const Case& c : cases) {
        Rocket r;
        r._DoubleDir = c.doubleDir;
        r._Right = c.right;
        r._Rate = 2;
        Rocket::Touch t = r.TouchBy(c.vx);
        EXPECT_EQ(t.used, c.used) << c.doubleDir << c.right << c.vx;
        EXPECT_EQ(t.boost, c.boost) << c.doubleDir << c.right << c.vx;
    }
}

class TransportTest : public LevelFixture {};

TEST_F(TransportTest, ADoubleRocketTouchedAtRestFadesAndRearmsWithoutABoost) {
    Rocket* rocket = nullptr;
    BuildLevel([&] {
        eng::Object* o = eng::Object::Create("Rocket");
        o->GetTransform().SetPosition({8, 1.5f, 0});
        auto* box = o->AddComponent<eng::BoxCollider2D>();
        box->SetIsTrigger(true);
        o->AddComponent<eng::SpriteRenderer>();
        rocket = o->AddComponent<Rocket>();
    });
    engine.Step(5, Frame);
    ASSERT_TRUE(rocket->Armed());
    // The car stands still and the pickup comes to it.
    car->Chassis()->SetVelocity({0, 0});
    eng::Vector3 at = car->Chassis()->GetObject().GetTransform().Position();
    rocket->GetObject().GetComponent<eng::TweenPosition>()->SetEnabled(false); // no bobbing away
    rocket->GetTransform().SetPosition(at);
    engine.Step(3, Frame);
    EXPECT_FALSE(rocket->Armed());
    EXPECT_NEAR(std::abs(car->Chassis()->Velocity().x), 0, 1.0f); // no boost
    engine.Step(30, Frame);
    EXPECT_NEAR(eng::TweenAlpha::AlphaOf(rocket->GetObject()), 0, 1e-3);
    rocket->GetTransform().SetPosition({30, 1.5f, 0}); // away, or the standing car takes it again
    engine.RunFor(3.2f, Frame);
    EXPECT_TRUE(rocket->Armed());
    EXPECT_NEAR(eng::TweenAlpha::AlphaOf(rocket->GetObject()), 1, 1e-3);
}

TEST_F(TransportTest, TheDoorOpensForASlowCarOnlyAlsoOneSlowingDownInside) {
    DouDoor* door = nullptr;
    BuildLevel([&] {
        eng::Object* o = eng::Object::Create("Door");
        o->GetTransform().SetPosition({40, 2, 0});
        auto* box = o->AddComponent<eng::BoxCollider2D>();
        box->SetSize({30, 6});
        box->SetIsTrigger(true);
        door = o->AddComponent<DouDoor>();
    });
    // The car rushes into the door's trigger at 15 and is slowed down by the ground.
    eng::Rigidbody2D* chassis = car->Chassis();
    chassis->SetVelocity({15, 0});
    door->GetTransform().SetPosition({chassis->Position().x + 14, 2, 0});
    engine.Step(2, Frame);
    ASSERT_GT(chassis->Velocity().Length(), DouDoor::OpenBelowSpeed);
    EXPECT_FALSE(door->IsOpen());
    for (int i = 0; i < 600 && chassis->Velocity().Length() >= DouDoor::OpenBelowSpeed; ++i) {
        chassis->SetVelocity(chassis->Velocity() * 0.95f);
        engine.Step(1, Frame);
    }
    engine.Step(2, Frame);
    EXPECT_TRUE(door->IsOpen());
    EXPECT_TRUE(engine.Traced("sound", "door_open"));
    door->GetTransform().SetPosition({200, 2, 0}); // the car gone through
    engine.RunFor(DouDoor::OpenSeconds + 0.2f, Frame);
    EXPECT_FALSE(door->IsOpen());
}

TEST_F(TransportTest, PipeEndsSwitchTheWaterForTheCarsBodyOnly) {
    BuildLevel();
    eng::Object* waterObject = eng::Object::Create("Water");
    auto* water = waterObject->AddComponent<Water>();
    water->_EdgeCount = 20;
    water->_Size = {10, 2};
    ASSERT_TRUE(water->Build());
    eng::Object* mouth = eng::Object::Create("Pipe In");
    mouth->AddComponent<EnterGuanDao>()->_Water = water;
    eng::Object* out = eng::Object::Create("Pipe Out");
    out->AddComponent<ExitGuanDao>()->_Water = water;
    eng::Object* body = car->_BodyCollider.Get();
    ASSERT_NE(body, nullptr);
    auto* wheelCollider = car->GetObject().GetComponentInChildren<eng::CircleCollider2D>();
    ASSERT_NE(wheelCollider, nullptr);
    mouth->GetComponent<EnterGuanDao>()->OnTriggerEnter2D(*wheelCollider);
    EXPECT_EQ(water->_Type, WaterType::Interaction);
    mouth->GetComponent<EnterGuanDao>()->OnTriggerEnter2D(*body->GetComponent<eng::Collider2D>());
    EXPECT_EQ(water->_Type, WaterType::Animation);
    out->GetComponent<ExitGuanDao>()->OnTriggerExit2D(*body->GetComponent<eng::Collider2D>());
    EXPECT_EQ(water->_Type, WaterType::Interaction);
}

} // namespace
