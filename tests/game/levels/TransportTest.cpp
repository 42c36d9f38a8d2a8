// Boats, locks, rocket pickups, doors and the pipe ends, on a level built in code with the real car.
#include "engine/core/SceneManager.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenPosition.h"
#include "game/levels/DouDoor.h"
#include "game/levels/EnterGuanDao.h"
#include "game/levels/ExitGuanDao.h"
#include "game/levels/Rocket.h"
#include "game/levels/Ship.h"
#include "game/levels/ShuiZha.h"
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

// A boat hanging in the air over the car (no gravity, no water), its triggers as in the template.
class ShipTest : public LevelFixture {
protected:
    static constexpr float MinX = -6, MaxX = 14;
    void SetUp() override {
        LevelFixture::SetUp();
        BuildLevel();
        eng::Object* o = eng::Object::Create("Boat");
        o->GetTransform().SetPosition({MinX, 5, 0});
        body = o->AddComponent<eng::Rigidbody2D>();
        body->SetBodyType(eng::RigidbodyType2D::Static);
        body->SetGravityScale(0);
        body->SetMass(2000);
        o->AddComponent<eng::BoxCollider2D>()->SetSize({8, 0.5f});
        ship = o->AddComponent<Ship>();
        ship->_Left = Child("Left", -3);
        ship->_Right = Child("Right", 2);
        ship->_ExitTri = Child("Exit", 0);
        ship->_MinX = MinX;
        ship->_MaxX = MaxX;
        engine.Step(3, Frame);
    }
    eng::Object* Child(const char* name, float x) {
        eng::Object* t = eng::Object::Create(name, &ship_object());
        t->GetTransform().SetLocalPosition({x, 0.8f, 0});
        auto* box = t->AddComponent<eng::BoxCollider2D>();
        box->SetSize({0.3f, 1});
        box->SetIsTrigger(true);
        return t;
    }
    eng::Object& ship_object() { return body->GetObject(); }
    void PlaceAt(float x) { ship_object().GetTransform().SetPosition({x, 5, 0}); }

    eng::Rigidbody2D* body = nullptr;
    Ship* ship = nullptr;
};

TEST_F(ShipTest, BoardedItHeadsForTheFarDockFromWhereverItTiedUp) {
    ASSERT_TRUE(ship->_Right->ActiveSelf());
    ASSERT_FALSE(ship->_Left->ActiveSelf());
    struct Case {
        float x;
        ShipDirection direction;
    };
    // Tied up by the landing-stage marker a boat lies a little off its dock; it must still head for
    // the other side (pushing right only at exactly the left dock sent it back into the clamp).
    const Case cases[] = {{MinX, ShipDirection::Right},
                          {MaxX, ShipDirection::Left},
                          {MinX + 0.3f, ShipDirection::Right},
                          {MaxX - 0.3f, ShipDirection::Left}};
    for (const Case& c : cases) {
        PlaceAt(c.x);
        engine.Step(1, Frame);
        ship->SetState(ShipState::Move);
        EXPECT_EQ(ship->GetDirection(), c.direction) << c.x;
        EXPECT_EQ(body->BodyType(), eng::RigidbodyType2D::Dynamic);
        EXPECT_EQ(car->GetControlMode(), ControlMode::LostControl);
        EXPECT_EQ(car->GetTransform().Parent(), &ship->GetTransform());
        EXPECT_FALSE(ship->_Left->ActiveSelf());
        EXPECT_FALSE(ship->_Right->ActiveSelf());
        ship->SetState(ShipState::Wait);
        EXPECT_EQ(body->BodyType(), eng::RigidbodyType2D::Static);
        EXPECT_EQ(car->GetControlMode(), ControlMode::PlayerControl);
        EXPECT_EQ(car->GetTransform().Parent(), nullptr);
        // The boarding trigger of the side it lies at is the armed one.
        bool atRight = c.x > (MinX + MaxX) / 2;
        EXPECT_EQ(ship->_Left->ActiveSelf(), atRight) << c.x;
        EXPECT_EQ(ship->_Right->ActiveSelf(), !atRight) << c.x;
    }
}

TEST_F(ShipTest, OnlyACarDrivingOntoItBoards) {
    // The car standing in the armed trigger (as one that just crossed does) stays ashore.
    ship->_Right->GetTransform().SetPosition({CarX(), 1.5f, 0});
    car->Chassis()->SetVelocity({0, 0});
    engine.Step(10, Frame);
    EXPECT_EQ(ship->GetState(), ShipState::Wait);
    // Driving on towards the far dock it boards: braked, out of the child's hands, riding along.
    car->Chassis()->SetVelocity({3, 0});
    engine.Step(2, Frame);
    EXPECT_EQ(ship->GetState(), ShipState::Move);
    EXPECT_EQ(car->GetControlMode(), ControlMode::LostControl);
    EXPECT_TRUE(car->Chassis()->Velocity().x < 3);
}

TEST_F(ShipTest, PushedAcrossItTiesUpExactlyAtTheFarDock) {
    ship->SetState(ShipState::Move);
    ASSERT_TRUE(RunUntil([&] { return ship->GetState() == ShipState::Wait; }, 6));
    EXPECT_FLOAT_EQ(ship->GetTransform().Position().x, MaxX);
    EXPECT_TRUE(ship->_Left->ActiveSelf());
    EXPECT_FALSE(ship->_Right->ActiveSelf());
    EXPECT_EQ(car->GetControlMode(), ControlMode::PlayerControl);
    // Boarded again at the right dock it goes back.
    ship->SetState(ShipState::Move);
    EXPECT_EQ(ship->GetDirection(), ShipDirection::Left);
}

TEST_F(ShipTest, FingersSteerItAndALiftedFingerLetsItDrift) {
    engine.TouchDown(0.1f, 0.5f); // left of the boat: no effect while docked
    engine.Step(1, Frame);
    EXPECT_EQ(ship->GetDirection(), ShipDirection::Inertia);
    engine.TouchUp(0.1f, 0.5f);
    PlaceAt((MinX + MaxX) / 2);
    engine.Step(1, Frame);
    ship->SetState(ShipState::Move);
    ASSERT_EQ(ship->GetDirection(), ShipDirection::Left);
    engine.TouchDown(0.98f, 0.5f);
    engine.Step(1, Frame);
    EXPECT_EQ(ship->GetDirection(), ShipDirection::Right);
    engine.Step(20, Frame);
    float pushed = body->Velocity().x;
    ASSERT_GT(pushed, 1);
    engine.TouchUp(0.98f, 0.5f);
    engine.Step(1, Frame);
    EXPECT_EQ(ship->GetDirection(), ShipDirection::Inertia);
    engine.Step(10, Frame);
    // No push any more, but it keeps its way.
    EXPECT_NEAR(body->Velocity().x, pushed, 0.45f); // ten frames of push would add 1.7
    EXPECT_EQ(ship->GetState(), ShipState::Move);
    engine.TouchDown(0.02f, 0.5f);
    engine.Step(1, Frame);
    EXPECT_EQ(ship->GetDirection(), ShipDirection::Left);
    engine.TouchUp(0.02f, 0.5f);
}

TEST_F(ShipTest, LeavingTheLandingStageTiesItUpAndAFastCarThereIsHeldBack) {
    eng::Object* stage = eng::Object::Create("Stage");
    stage->SetTag("ShipPos");
    stage->GetTransform().SetPosition({MinX + 3, 5, 0});
    auto* box = stage->AddComponent<eng::BoxCollider2D>();
    box->SetSize({5, 3});
    box->SetIsTrigger(true);
    ship->SetState(ShipState::Move);
    engine.Step(2, Frame);
    // While the boat is at the stage a car rushing right is braked.
    car->Chassis()->SetVelocity({12, 0});
    engine.Step(5, Frame);
    EXPECT_LT(car->Chassis()->Velocity().x, 12 - 1.2f); // sliding on the road alone loses 0.4
    ASSERT_TRUE(RunUntil([&] { return ship->GetState() == ShipState::Wait; }, 4));
    float x = ship->GetTransform().Position().x;
    EXPECT_GT(x, MinX + 3);
    EXPECT_LT(x, MaxX);
    EXPECT_EQ(car->GetControlMode(), ControlMode::PlayerControl);
    // Re-boarded there, it carries on to the far dock instead of turning back to the near one.
    ship->SetState(ShipState::Move);
    EXPECT_EQ(ship->GetDirection(), ShipDirection::Right);
}

// A lock built around the car: the chamber's floor is part of the water and rises with it.
class LockTest : public LevelFixture {
protected:
    static constexpr float Lift = 3;
    void SetUp() override {
        LevelFixture::SetUp();
        BuildLevel();
        eng::Object* o = eng::Object::Create("Lock");
        water = eng::Object::Create("Water", o);
        eng::Object* floor = eng::Object::Create("Floor", water);
        floor->GetTransform().SetLocalPosition({0, -0.25f, 0});
        floor->AddComponent<eng::BoxCollider2D>()->SetSize({30, 0.5f});
        waterTrigger = water->AddComponent<eng::BoxCollider2D>();
        waterTrigger->SetSize({30, 1});
        waterTrigger->SetIsTrigger(true);
        door = eng::Object::Create("Door", o);
        door->GetTransform().SetLocalPosition({-20, 4, 0});
        lock = o->AddComponent<ShuiZha>();
        lock->_Water = water;
        lock->_Doors = {door};
        lock->_UpTri = Strip("Up", 60);
        lock->_DownTri = Strip("Down", 80);
        lock->_WaterTri = Strip("Chamber", 100);
        lock->_WaterUpPos = Lift;
        lock->_DoorUpPos = 4;
        lock->_DoorDownPos = 1;
        engine.Step(2, Frame);
    }
    void Over(eng::Object* trigger) {
        trigger->GetTransform().SetPosition({CarX(), 3, 0});
        engine.Step(2, Frame);
    }
    void Away(eng::Object* trigger) {
        trigger->GetTransform().SetPosition({CarX() + 60, 3, 0});
        engine.Step(2, Frame);
    }
    eng::Object *water = nullptr, *door = nullptr;
    eng::BoxCollider2D* waterTrigger = nullptr;
    ShuiZha* lock = nullptr;
};

TEST_F(LockTest, TheChamberClosesAndLiftsTheCarIgnoringResetsOnTheWay) {
    Over(lock->_DownTri.Get());
    EXPECT_EQ(lock->GetWater(), LockWaterState::Down);
    EXPECT_EQ(lock->GetDoors(), LockDoorState::Up); // already open: unchanged
    Away(lock->_DownTri.Get());
    float y0 = car->GetTransform().Position().y;
    Over(lock->_WaterTri.Get());
    EXPECT_EQ(lock->GetDoors(), LockDoorState::MoveDown);
    EXPECT_TRUE(engine.Traced("sound", "sluices_close"));
    engine.RunFor(ShuiZha::DoorSeconds + 0.05f, Frame);
    EXPECT_NEAR(door->GetTransform().LocalPosition().y, 1, 1e-3);
    ASSERT_EQ(lock->GetWater(), LockWaterState::MoveUp);
    EXPECT_TRUE(engine.Traced("sound", "water_grow_loop"));
    EXPECT_FALSE(waterTrigger->Enabled());
    EXPECT_EQ(car->GetTransform().Parent(), &water->GetTransform());
    EXPECT_EQ(car->GetControlMode(), ControlMode::LostControl);
    // The pass-through triggers do nothing while the water rises.
    Over(lock->_UpTri.Get());
    Over(lock->_DownTri.Get());
    EXPECT_EQ(lock->GetWater(), LockWaterState::MoveUp);
    EXPECT_EQ(lock->GetDoors(), LockDoorState::MoveDown);
    Away(lock->_UpTri.Get());
    Away(lock->_DownTri.Get());
    engine.RunFor(ShuiZha::RiseSeconds, Frame);
    EXPECT_EQ(lock->GetWater(), LockWaterState::Up);
    EXPECT_NEAR(water->GetTransform().LocalPosition().y, Lift, 1e-3);
    EXPECT_NEAR(car->GetTransform().Position().y, y0 + Lift, 0.3f);
    EXPECT_EQ(car->GetTransform().Parent(), nullptr);
    EXPECT_EQ(car->GetControlMode(), ControlMode::PlayerControl);
    EXPECT_TRUE(waterTrigger->Enabled());
    EXPECT_EQ(lock->GetDoors(), LockDoorState::MoveDown); // shut until the next reset
    // Entering the chamber with the water up does not close it again; the reset ahead does.
    Over(lock->_WaterTri.Get());
    EXPECT_EQ(lock->GetWater(), LockWaterState::Up);
    Over(lock->_UpTri.Get());
    EXPECT_EQ(lock->GetDoors(), LockDoorState::Down);
    EXPECT_NEAR(door->GetTransform().LocalPosition().y, 1, 1e-3);
}

// The levels that hold them, driven by a finger held right of the car.
class TransportLevels : public ::testing::Test {
protected:
    static constexpr float Frame = 1.0f / 60.0f;
    void Drive(const char* level) {
        engine.LoadScene(level);
        engine.Step(30, Frame);
        car = MS_Exp::LevelCar();
        ASSERT_NE(car, nullptr);
        engine.TouchDown(0.92f, 0.55f);
    }
    eng::Object* Find(const char* root, const char* path) {
        for (eng::Object* o : engine.Scenes().ActiveScene()->RootObjects())
            if (o->Name() == root) return o->FindChild(path);
        return nullptr;
    }
    float CarX() const { return car->GetTransform().Position().x; }
    /// Frames until `done`, at most `seconds`; `each` runs after every frame.
    bool RunUntil(const std::function<bool()>& done, float seconds, const std::function<void()>& each = {}) {
        for (float t = 0; t < seconds && !done(); t += Frame) {
            engine.Step(1, Frame);
            if (each) each();
        }
        return done();
    }
    TestEngine engine;
    Car* car = nullptr;
};

TEST_F(TransportLevels, TheBoatCarriesTheCarOverTheRiverAndTiesUpAtTheFarBank) {
    Drive("exp6");
    eng::Object* boatObject = Find("Mechanisms", "Boat");
    ASSERT_NE(boatObject, nullptr);
    Ship* boat = boatObject->GetComponent<Ship>();
    bool carried = false;
    ASSERT_TRUE(RunUntil([&] { return CarX() > boat->_MaxX + 8; }, 20,
                         [&] { carried = carried || boat->GetState() == ShipState::Move; }));
    EXPECT_TRUE(carried);
    EXPECT_TRUE(engine.Traced("sound", "door_open")) << "the door on the way opened";
    EXPECT_EQ(boat->GetState(), ShipState::Wait);
    // Tied up where it left the landing stage, a little short of the far dock, or at it.
    EXPECT_GT(boat->GetTransform().Position().x, boat->_MaxX - 1);
    EXPECT_TRUE(boat->_Left->ActiveSelf());
    EXPECT_EQ(car->GetControlMode(), ControlMode::PlayerControl);
    EXPECT_GT(car->GetTransform().Position().y, 0.5f) << "the car is on the road, not in the river";
}

TEST_F(TransportLevels, InsideThePipeTheDomeOfWaterNeitherSplashesNorWaves) {
    Drive("exp7");
    eng::Object* domeObject = Find("Water", "Dome");
    ASSERT_NE(domeObject, nullptr);
    Water* dome = domeObject->GetComponent<Water>();
    const float left = domeObject->GetTransform().Position().x - dome->_Size.x / 2;
    const float right = left + dome->_Size.x;
    ASSERT_TRUE(RunUntil([&] { return CarX() > left - 2; }, 5));
    EXPECT_EQ(dome->_Type, WaterType::Animation) << "calmed at the pipe's mouth";
    engine.ClearTrace();
    bool calm = true;
    ASSERT_TRUE(RunUntil([&] { return CarX() > right; }, 5,
                         [&] { calm = calm && dome->_Type == WaterType::Animation; }));
    EXPECT_TRUE(calm);
    EXPECT_FALSE(engine.Traced("sound", "water_splash"));
    ASSERT_TRUE(RunUntil([&] { return CarX() > right + 6; }, 5));
    EXPECT_EQ(dome->_Type, WaterType::Interaction) << "lively again past the pipe's far end";
}

} // namespace
