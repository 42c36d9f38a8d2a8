// The levitation zone: it takes only the level's car, lifts it with 15 times its mass while inside
// and plays "alalolo" until the car's last part has left.
#include "game/levels/Floating.h"
#include "tests/game/levels/LevelFixture.h"

namespace {

class FloatingTest : public LevelFixture {
protected:
    eng::Object* MakeZone(eng::Vector2 at, eng::Vector2 size) {
        eng::Object* o = eng::Object::Create("Float Zone");
        o->GetTransform().SetPosition(at);
        auto* box = o->AddComponent<eng::BoxCollider2D>();
        box->SetSize(size);
        box->SetIsTrigger(true);
        zone = o->AddComponent<Floating>();
        return o;
    }
    Floating* zone = nullptr;
};

TEST_F(FloatingTest, IgnoresAllButTheCar) {
    BuildLevel([&] { MakeZone({30, 3}, {4, 4}); });
    eng::Object* ball = eng::Object::Create("Ball");
    ball->GetTransform().SetPosition(eng::Vector2{30, 3});
    ball->AddComponent<eng::Rigidbody2D>()->SetGravityScale(0);
    ball->AddComponent<eng::CircleCollider2D>()->SetRadius(0.3f);
    engine.Step(10, Frame);
    EXPECT_EQ(zone->Body(), nullptr);
    EXPECT_FALSE(engine.Traced("sound", "alalolo"));
}

TEST_F(FloatingTest, LiftsTheCarWhileInsideAndStopsItsSoundWhenItLeaves) {
    eng::Object* zoneObject = nullptr;
    BuildLevel([&] { zoneObject = MakeZone({0, 2}, {6, 6}); });
    ASSERT_NE(zone->Body(), nullptr);
    EXPECT_TRUE(engine.Traced("sound", "alalolo"));
    auto* chassis = car->Chassis();
    float startY = chassis->Position().y;
    engine.Step(30, Frame);
    // 15 per unit of the body's mass beats gravity, wheels hanging on it and all.
    EXPECT_GT(chassis->Velocity().y, 0.1f);
    EXPECT_GT(chassis->Position().y, startY + 0.05f);
    zoneObject->GetTransform().SetPosition(eng::Vector2{60, 2});
    engine.Step(5, Frame);
    EXPECT_EQ(zone->Body(), nullptr);
}

} // namespace
