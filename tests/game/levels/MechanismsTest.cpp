// The track mechanisms from their content templates, acting on the real car under real physics: a
// small level is built in code around each one, with the ground it needs.
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/WheelJoint2D.h"
#include "engine/render/Camera.h"
#include "game/car/CameraFollow.h"
#include "game/car/Car.h"
#include "game/core/App.h"
#include "game/levels/AccObject.h"
#include "game/levels/Bridge3.h"
#include "game/levels/CiTie.h"
#include "game/levels/CiTie1.h"
#include "game/levels/CircleRoad.h"
#include "game/levels/MS_Exp.h"
#include "game/levels/Seesaw.h"
#include "game/levels/SingleBridge.h"
#include "game/levels/SpringBridge.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

using eng::Object;
using eng::Vector2;

namespace {

// Lets the real car meet one mechanism at a time and reads the result from positions, car states
// and traced sounds. A test first calls Build, which lays the ground, sets up camera and
// controller, runs the callback that places the mechanism, and then steps until the car exists;
// before that the car pointer is null. The car is then driven either by a held finger, which goes
// through the game's input, or by setting its drive state directly. RunUntil steps the engine
// until a condition holds, so a mechanism that fails to act shows up as a time limit passed. The
// magnet tests derive from this fixture and build their sections from plain triggers.
class Mechanisms : public ::testing::Test {
protected:
    static constexpr float Frame = 1.0f / 60.0f;

    void SetUp() override { App::Instance(); }

    /// The ground along `points` (walls at both ends), the camera, `place` (which adds the
    /// mechanisms before the controller starts) and the car at (0, 1.4).
    void Build(std::vector<Vector2> points, const std::function<void()>& place = {}) {
        // Puts a wall 30 high in front of the first point and behind the last. The points (-40, 0)
        // and (120, 0) become (-40, 30), (-40, 0), (120, 0), (120, 30). The list must hold at
        // least one point.
        points.insert(points.begin(), Vector2{points.front().x, 30});
        points.push_back({points.back().x, 30});
        Object* ground = Object::Create("Ground");
        ground->SetTag("Terrain");
        ground->AddComponent<eng::EdgeCollider2D>()->SetPoints(points);
        Object* cam = Object::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->GetTransform().SetPosition({0, 2, -10});
        cam->AddComponent<eng::Camera>()->_OrthographicSize = 6.5f;
        cam->AddComponent<CameraFollow>();
        Object* holder = Object::Create("Level");
        // The holder is inactive while the controller is filled in, so that it does not start
        // before it has its car templates and start point.
        holder->SetActive(false);
        auto* level = holder->AddComponent<MS_Exp>();
        for (int i = 0; i < 4; ++i)
            level->_CarPrefabs.emplace_back("Prefabs/Cars/Car" + std::to_string(i));
        Object* start = Object::Create("CarPos", holder);
        start->GetTransform().SetPosition({0, 1.4f, 0});
        level->_CarPos = start;
        holder->SetActive(true);
        // Runs before the first frame, so the mechanisms are already in the scene during the ten
        // steps in which the car is made.
        if (place) place();
        engine.Step(10, Frame);
        car = MS_Exp::LevelCar();
        ASSERT_NE(car, nullptr);
    }
    /// A copy of a level template at (x, y).
    static Object* Place(const std::string& name, float x, float y = 0) {
        Object* o = eng::Instantiate("Prefabs/Levels/" + name);
        // EXPECT is used because this function returns a value, and the ASSERT macros only work in
        // functions returning void.
        EXPECT_NE(o, nullptr) << name;
        if (o) o->GetTransform().SetPosition({x, y, 0});
        return o;
    }
    Vector2 CarPos() const { return car->GetTransform().Position().XY(); }
    Vector2 CarVelocity() const { return car->Chassis()->Velocity(); }
    bool RunUntil(const std::function<bool()>& done, float seconds) {
        // The condition is tested before each step, so one that already holds costs no frame, and
        // once more after the last step. Some callers also collect values in it, which therefore
        // happens once a frame.
        for (float t = 0; t < seconds; t += Frame) {
            if (done()) return true;
            engine.Step(1, Frame);
        }
        return done();
    }
    /// A finger held right of the car (the camera follows it).
    void HoldRight() {
        // Positions are fractions of the screen. The finger is not lifted here, so it keeps
        // steering for the rest of the test, also after a mechanism has taken control away for a
        // while.
        engine.TouchDown(0.92f, 0.55f);
        engine.Step(2, Frame);
    }

    TestEngine engine;
    Car* car = nullptr;
};

// ---- Accelerator pad ----

TEST_F(Mechanisms, APadPushesACarGoingItsWayOnEveryStepOfContact) {
    AccObject* pad = nullptr;
    Build({{-40, 0}, {120, 0}}, [&] { pad = Place("AccPad", 10)->GetComponent<AccObject>(); });
    ASSERT_NE(pad, nullptr);
    car->SetDriveState(DriveState::Forward);
    float before = 0;
    // The condition stores the speed as well: in the first frame past x 5, still ahead of the pad
    // at 10, `before` takes the current speed, which must also be above zero.
    ASSERT_TRUE(RunUntil([&] { return CarPos().x > 5 && (before = CarVelocity().x) > 0; }, 4));
    ASSERT_TRUE(RunUntil([&] { return CarPos().x > 16; }, 4));
    EXPECT_GT(CarVelocity().x, before + 1) << "the pad sped the car up";
    EXPECT_TRUE(engine.Traced("sound", "engine_rev"));
}

TEST_F(Mechanisms, APadGivesNoPushToACarRollingTheOtherWay) {
    // The pad is left of the start, so the car reaches it in reverse. The push sound must be
    // missing although the car has crossed the whole pad by x -14.
    Build({{-40, 0}, {120, 0}}, [&] { Place("AccPad", -8); });
    car->SetDriveState(DriveState::Back);
    ASSERT_TRUE(RunUntil([&] { return CarPos().x < -14; }, 5));
    EXPECT_FALSE(engine.Traced("sound", "engine_rev"));
}

TEST_F(Mechanisms, ARockOnThePrePadDoesNotPressTheCar) {
    Build({{-40, 0}, {120, 0}}, [&] {
        Place("AccPad", 20);
        Object* rock = Object::Create("Rock");
        // In front of the pad at 20, on its lead-in strip, with the car some 17 units away. A body
        // other than the car touching the strip must not cause a force on the car.
        rock->GetTransform().SetPosition({17.7f, 0.6f, 0});
        rock->AddComponent<eng::Rigidbody2D>()->SetMass(50);
        rock->AddComponent<eng::CircleCollider2D>()->SetRadius(0.4f);
    });
    engine.Step(60, Frame); // the rock settles on the strip, the car stands still far away
    // Height and speed are taken after a second of settling and compared a second later, so the
    // rock's own fall does not disturb the comparison.
    float y = car->Chassis()->Position().y;
    Vector2 v = CarVelocity();
    engine.Step(60, Frame);
    EXPECT_NEAR(car->Chassis()->Position().y, y, 0.02f);
    EXPECT_NEAR(CarVelocity().y, v.y, 0.1f);
}

// ---- Loop ----

TEST_F(Mechanisms, TheCarRunsTheLoopAndComesOutWithGravityAndTheFingerBack) {
    CircleRoad* loop = nullptr;
    Build({{-40, 0}, {120, 0}}, [&] { loop = Place("Loop", 18)->GetComponent<CircleRoad>(); });
    ASSERT_NE(loop, nullptr);
    HoldRight();
    // The greatest height and the time without gravity are over when the car comes out, so both
    // are collected while the condition is polled.
    float highest = 0;
    bool wasAgravic = false;
    ASSERT_TRUE(RunUntil(
        [&] {
            highest = std::max(highest, CarPos().y);
            wasAgravic = wasAgravic || car->GetGravityMode() == GravityMode::Agravic;
            return CarPos().x > 28;
        },
        12))
        << "stuck at x=" << CarPos().x << " y=" << CarPos().y;
    EXPECT_TRUE(wasAgravic);
    EXPECT_GT(highest, 7) << "the car went over the top of the loop";
    EXPECT_EQ(car->GetGravityMode(), GravityMode::Default);
    // The finger is still down on the right, so the car has to be driving forward again as soon as
    // the loop lets go of it.
    EXPECT_EQ(car->GetDriveState(), DriveState::Forward);
    EXPECT_EQ(loop->GetPoleSide(), PoleSide::Left);
    EXPECT_EQ(engine.CountTraced("sound", "big_circle"), 1);
    // The wheels have a suspension frequency of 7 on the open road and 15 inside loops and
    // magnets. Seeing 7 here shows that the loop has put the old value back.
    EXPECT_FLOAT_EQ(car->_LeftWheelJoint->Suspension()._Frequency, 7);
}

TEST_F(Mechanisms, EnteringALoopWithoutGravityPlaysNoBigCircle) {
    CircleRoad* loop = nullptr;
    Build({{-40, 0}, {120, 0}}, [&] { loop = Place("Loop", 12)->GetComponent<CircleRoad>(); });
    car->SetDriveState(DriveState::Forward);
    // Past the loop's left exit, gravity goes off as a magnet leading into the loop leaves it.
    ASSERT_TRUE(RunUntil([&] { return CarPos().x > 7.5f; }, 3));
    car->SetGravityMode(GravityMode::Agravic);
    // The stiffer suspension is the sign that the car has entered the loop. Without waiting for
    // it, the missing sound could simply mean that the car had not got there yet.
    ASSERT_TRUE(RunUntil([&] { return car->_LeftWheelJoint->Suspension()._Frequency == 15; }, 4));
    EXPECT_FALSE(engine.Traced("sound", "big_circle"));
}

TEST_F(Mechanisms, LeavingALoopWithAFingerOnTheLeftGoesStraightToBack) {
    CircleRoad* loop = nullptr;
    Build({{-40, 0}, {120, 0}}, [&] { loop = Place("Loop", 12)->GetComponent<CircleRoad>(); });
    // Gravity is switched off by hand, as if the car had come through the loop, so that its return
    // can mark the moment of leaving.
    car->SetGravityMode(GravityMode::Agravic);
    engine.TouchDown(0.1f, 0.5f);
    engine.Step(2, Frame);
    // The car is put just before the right exit, pushing itself right.
    car->Chassis()->SetPosition({17, 1.4f});
    // Body and transform are both set to the same place, so that neither can pull the car back to
    // its old position.
    car->GetTransform().SetPosition({17, 1.4f, 0});
    ASSERT_TRUE(RunUntil([&] { return car->GetGravityMode() == GravityMode::Default; }, 2));
    // The finger on the left is obeyed in the same moment, with no Brake state left between. The
    // magnet test below, where the car arrives at speed, expects Brake instead.
    EXPECT_EQ(car->GetDriveState(), DriveState::Back);
}

TEST_F(Mechanisms, TheFlapTurnsOnlyWhenAskedForTheOtherSide) {
    CircleRoad* loop = nullptr;
    // At x 40 the loop is out of reach of the standing car, so only the calls in this test turn
    // the flap.
    Build({{-40, 0}, {120, 0}}, [&] { loop = Place("Loop", 40)->GetComponent<CircleRoad>(); });
    Object* pole = loop->_Pole.Get();
    loop->SetPoleSide(PoleSide::Right);
    // Half a second is enough for a turn to finish. The angle is then compared with the end
    // position of the side asked for.
    engine.Step(30, Frame);
    EXPECT_NEAR(pole->GetTransform().LocalAngle(), CircleRoad::RightAngle, 0.01f);
    loop->SetPoleSide(PoleSide::Left);
    engine.Step(30, Frame);
    EXPECT_NEAR(pole->GetTransform().LocalAngle(), CircleRoad::LeftAngle, 0.1f);
    EXPECT_EQ(loop->GetPoleSide(), PoleSide::Left);
}

// ---- Lift bridge ----

TEST_F(Mechanisms, TheLiftCarriesTheCarUpAndLetsItDriveOn) {
    Bridge3* lift = nullptr;
    // The upper road begins 3.3 right of the shaft at x 14, 4 units up.
    Build({{-40, 0}, {17.3f, 0}, {17.3f, 4}, {120, 4}},
          [&] { lift = Place("LiftBridge", 14)->GetComponent<Bridge3>(); });
    ASSERT_NE(lift, nullptr);
    HoldRight();
    ASSERT_TRUE(RunUntil([&] { return lift->GetState() == LiftState::MoveUp; }, 5))
        << "x=" << CarPos().x << " y=" << CarPos().y;
    // During the trip the car is a child of the moving platform and takes no orders from the
    // finger. Both have to be undone at the top, which is checked further down.
    EXPECT_EQ(car->GetControlMode(), ControlMode::LostControl);
    EXPECT_EQ(car->GetTransform().Parent(), &lift->_Move->GetTransform());
    // Bumps during the trip are ignored; the trip takes 4.5 s.
    lift->SetState(LiftState::MoveUp);
    // Still under way after 4 of the 4.5 s; the next check allows one second more for the arrival.
    engine.RunFor(4.0f, Frame);
    EXPECT_EQ(lift->GetState(), LiftState::MoveUp);
    ASSERT_TRUE(RunUntil([&] { return lift->GetState() == LiftState::Up; }, 1));
    // The upper road is at height 4, so a car above 4.5 stands on top of it and is not stuck in
    // the shaft.
    EXPECT_GT(CarPos().y, 4.5f);
    EXPECT_EQ(car->GetControlMode(), ControlMode::PlayerControl);
    EXPECT_EQ(car->GetTransform().Parent(), nullptr);
    EXPECT_TRUE(engine.Traced("sound", "pulley_metal"));
    EXPECT_GE(engine.CountTraced("sound", "handle_turn"), 2);
    // No new touch is made: the finger held since the start must drive the car off as soon as
    // control is back.
    ASSERT_TRUE(RunUntil([&] { return CarPos().x > 26; }, 4)) << "the car drives off onto the upper road";
    EXPECT_GT(CarPos().y, 4.5f);
}

TEST_F(Mechanisms, TheLiftIgnoresTheGateOnTheWrongSide) {
    Bridge3* lift = nullptr;
    Build({{-40, 0}, {120, 0}}, [&] { lift = Place("LiftBridge", -10)->GetComponent<Bridge3>(); });
    // The car drives left into the lift's right gate from the right... the gate on the right
    // while down starts a trip; the left gate while down does nothing: drive into the left gate
    // from the left side of a lift standing right of the car.
    lift->GetObject().GetTransform().SetPosition({12, 0, 0});
    Object* leftGate = lift->_Left.Get();
    // With this gate open the car would roll in as far as the right gate and start the trip there.
    // Closed, it stops the car outside, and the bump comes from the side that must not count.
    leftGate->GetTransform().SetLocalAngle(0); // closed, so the car bumps into it
    engine.Step(2, Frame);
    car->SetDriveState(DriveState::Forward);
    engine.RunFor(2.5f, Frame);
    EXPECT_LT(CarPos().x, 8.5f) << "the car stands at the closed left gate";
    // The lift has not moved and the car has kept its control, so the bump had no effect at all.
    EXPECT_EQ(lift->GetState(), LiftState::Down);
    EXPECT_EQ(car->GetControlMode(), ControlMode::PlayerControl);
}

// ---- Spring bridge ----

TEST_F(Mechanisms, TheSpringBridgeThrowsTheCarOntoTheLedge) {
    SpringBridge* spring = nullptr;
    // A pit under the deck, then a wall 3.5 high that the car cannot climb by itself.
    Build(
        {{-40, 0}, {10.2f, 0}, {10.2f, -1.6f}, {13.8f, -1.6f}, {13.8f, 0}, {21, 0}, {21, 3.5f}, {120, 3.5f}},
        [&] { spring = Place("SpringBridge", 12)->GetComponent<SpringBridge>(); });
    ASSERT_NE(spring, nullptr);
    EXPECT_TRUE(spring->LayoutValid());
    HoldRight();
    // The launch time stays at zero until the first throw, so a value above zero means that the
    // deck has fired.
    ASSERT_TRUE(RunUntil([&] { return spring->LastLaunchTime() > 0; }, 4));
    // The ledge starts at x 21 and is 3.5 high. A car beyond x 30 and above 4 has landed on it and
    // driven on.
    ASSERT_TRUE(RunUntil([&] { return CarPos().x > 30; }, 6))
        << "the car was not thrown onto the ledge: x=" << CarPos().x << " y=" << CarPos().y;
    EXPECT_GT(CarPos().y, 4);
}

TEST_F(Mechanisms, ASecondEntryWithinThreeSecondsMakesTheDeckHeavyInsteadOfThrowing) {
    SpringBridge* spring = nullptr;
    // The bridge stands far from the car and the test carries its entry trigger to the car, so it
    // decides exactly when an entry happens.
    Build({{-40, 0}, {120, 0}}, [&] { spring = Place("SpringBridge", 40)->GetComponent<SpringBridge>(); });
    auto* enter = spring->_EnterTri->GetComponent<eng::Collider2D>();
    auto* deck = spring->_Bridge->GetComponent<eng::Rigidbody2D>();
    // The car gets its speed to the right before the trigger reaches it, so that the contact is
    // that of a car driving in.
    car->Chassis()->SetVelocity({6, 0});
    spring->_EnterTri->GetTransform().SetPosition(car->GetTransform().Position());
    engine.Step(2, Frame);
    float first = spring->LastLaunchTime();
    ASSERT_GT(first, 0);
    // The deck's mass shows the phase: SinkMass right after the throw, the bridge's own _UpMass a
    // second later, and RestMass when an entry comes too early for another throw.
    EXPECT_FLOAT_EQ(deck->Mass(), SpringBridge::SinkMass);
    engine.RunFor(1.0f, Frame);
    EXPECT_FLOAT_EQ(deck->Mass(), spring->_UpMass);
    // Out of the trigger and in again, 1 s after the throw.
    spring->_EnterTri->GetTransform().SetPosition({60, 1.6f, 0});
    engine.Step(2, Frame);
    car->Chassis()->SetVelocity({6, 0});
    spring->_EnterTri->GetTransform().SetPosition(car->GetTransform().Position());
    engine.Step(2, Frame);
    // An unchanged launch time proves that the second entry did not throw.
    EXPECT_FLOAT_EQ(spring->LastLaunchTime(), first);
    EXPECT_FLOAT_EQ(deck->Mass(), SpringBridge::RestMass);
    (void)enter;
}

TEST_F(Mechanisms, CoilListsThatAreNotPairsAreRefusedWithALogLine) {
    Object* bridge = nullptr;
    Build({{-40, 0}, {120, 0}}, [&] {
        bridge = eng::Instantiate("Prefabs/Levels/SpringBridge");
        // Switched off at once, so that the coil list can be shortened before the component starts
        // and checks it. With three coils left, one has no partner.
        bridge->SetActive(false);
        auto* spring = bridge->GetComponent<SpringBridge>();
        spring->_LeftSprings.pop_back(); // three coils on the left
        bridge->GetTransform().SetPosition({40, 0, 0});
        bridge->SetActive(true);
    });
    auto* spring = bridge->GetComponent<SpringBridge>();
    EXPECT_FALSE(spring->LayoutValid());
    EXPECT_TRUE(engine.Traced("log", "SpringBridge: coils of SpringBridge not laid out"));
    engine.Step(10, Frame); // the physics steps lay nothing out and index nothing
}

// ---- Seesaw ----

TEST_F(Mechanisms, TheFallingRockTipsTheSeesawAndIsParkedAgain) {
    Seesaw* seesaw = nullptr;
    Build({{-40, 0}, {120, 0}}, [&] { seesaw = Place("Seesaw", 22)->GetComponent<Seesaw>(); });
    ASSERT_NE(seesaw, nullptr);
    Object* beam = seesaw->_Body.Get();
    // Angles are read from 0 to 360 degrees. The beam rests at a small positive angle, which means
    // that its left end is down.
    float startTilt = beam->GetTransform().Angle();
    EXPECT_GT(startTilt, 8) << "the beam rests with its left end down";
    EXPECT_LT(startTilt, 15);
    HoldRight();
    ASSERT_TRUE(RunUntil([&] { return engine.Traced("sound", "rock_impact"); }, 4))
        << "rock at " << seesaw->_Ball->GetTransform().Position().x << ", "
        << seesaw->_Ball->GetTransform().Position().y;
    engine.RunFor(0.5f, Frame);
    EXPECT_TRUE(engine.Traced("sound", "spring_hit"));
    float tilt = beam->GetTransform().Angle();
    // The other way down is a negative tilt and reads as a large number: -12 degrees, for example,
    // would be 348. Anything above 300 therefore means right end down.
    EXPECT_GT(tilt, 300) << "the rock tipped the beam, right end down: " << tilt;
    // About 3 s after the impact the rock must be out of the way: no longer moved by physics and
    // with its collider off, so the car can pass.
    engine.RunFor(2.5f, Frame);
    auto* rock = seesaw->_Ball->GetComponent<eng::Rigidbody2D>();
    EXPECT_TRUE(rock->IsKinematic());
    EXPECT_FALSE(seesaw->_Ball->GetComponent<eng::Collider2D>()->Enabled());
    ASSERT_TRUE(RunUntil([&] { return CarPos().x > 32; }, 5)) << "the car drove over the seesaw";
}

// ---- Tipping plank ----

TEST_F(Mechanisms, APlankReadsItsTiltSignedAndOnlyATiltedLandingCounts) {
    Object* plank = nullptr;
    // The plank is far from the car, and no frames run between setting an angle and reading it, so
    // nothing else can turn the board.
    Build({{-40, 0}, {120, 0}}, [&] { plank = Place("Plank", 60); });
    Object& board = plank->GetTransform().Find("Board")->GetObject();
    auto* bridge = board.GetComponent<SingleBridge>();
    ASSERT_NE(bridge, nullptr);
    struct Case {
        float angle;
        bool tilted;
    };
    // An angle of -5.5 could also be read as 354.5, which would make a nearly level board at -0.1
    // look strongly tilted. The values near zero on both sides guard against that.
    for (Case c : {Case{-5.5f, true}, Case{-0.1f, false}, Case{0.1f, false}, Case{6, true}}) {
        SCOPED_TRACE(c.angle);
        board.GetTransform().SetLocalAngle(c.angle);
        EXPECT_NEAR(bridge->Tilt(), c.angle, 1e-3f);
        EXPECT_EQ(std::abs(bridge->Tilt()) > SingleBridge::TiltedAngle, c.tilted);
    }
}

TEST_F(Mechanisms, ALandingOnALevelPlankIsQuiet) {
    Object* plank = nullptr;
    Build({{-40, 0}, {120, 0}}, [&] { plank = Place("Plank", 60); });
    Object& board = plank->GetTransform().Find("Board")->GetObject();
    // A kinematic board keeps the angle it is given when the car lands on it, so the landing
    // happens at exactly the tilt under test.
    board.GetComponent<eng::Rigidbody2D>()->SetBodyType(eng::RigidbodyType2D::Kinematic);
    board.GetTransform().SetLocalAngle(-0.1f);
    engine.Step(2, Frame);
    car->Chassis()->SetPosition({61, 3});
    car->GetTransform().SetPosition({61, 3, 0});
    engine.RunFor(1.5f, Frame);
    EXPECT_FALSE(engine.Traced("sound", "rotate_down"));
    // The same drop on a clearly tilted board must sound. This shows that the silence before came
    // from the level board and not from a car that missed it.
    board.GetTransform().SetLocalAngle(-6);
    car->Chassis()->SetPosition({61, 4});
    car->GetTransform().SetPosition({61, 4, 0});
    engine.RunFor(1.5f, Frame);
    EXPECT_TRUE(engine.Traced("sound", "rotate_down"));
}

TEST_F(Mechanisms, TheCarDropsThePlankAndItsLandingSounds) {
    Object* plank = nullptr;
    // The road drops by 1.8 at x 10, right under the middle of the plank.
    Build({{-40, 0}, {10, 0}, {10, -1.8f}, {120, -1.8f}}, [&] { plank = Place("Plank", 10); });
    auto* board = plank->GetTransform().Find("Board")->GetObject().GetComponent<eng::Rigidbody2D>();
    HoldRight();
    // The changed gravity scale of the board is the sign that the car has set it off.
    ASSERT_TRUE(RunUntil([&] { return board->GravityScale() == SingleBridge::DropGravityScale; }, 4));
    ASSERT_TRUE(RunUntil([&] { return CarPos().x > 22; }, 5)) << "the car rolled down the plank";
    // The car starts at 1.4 on the upper road, so a height below 0 means that it is down on the
    // lower one.
    EXPECT_LT(CarPos().y, 0);
}

// ---- Magnets ----

class Magnet : public Mechanisms {
protected:
    /// A magnetic section from x 10 to 20 on the road with exits at both ends.
    template <class M> M* PlaceMagnet() {
        Object* m = Object::Create("Magnet");
        m->GetTransform().SetPosition({15, 1.5f, 0});
        auto* trigger = m->AddComponent<eng::BoxCollider2D>();
        // Centred at height 1.5 and 3 high, the trigger reaches from the road at 0 up to 3 and
        // takes in the whole car.
        trigger->SetSize({10, 3});
        trigger->SetIsTrigger(true);
        M* magnet = m->AddComponent<M>();
        auto exit = [](const char* name, float x) {
            Object* o = Object::Create(name);
            o->GetTransform().SetPosition({x, 1.5f, 0});
            auto* box = o->AddComponent<eng::BoxCollider2D>();
            box->SetSize({0.5f, 3});
            box->SetIsTrigger(true);
            return o;
        };
        // The exit is 0.5 wide, from 20.75 to 21.25, so the car leaves the section at 20 a little
        // before it touches the exit.
        magnet->_ExitTri = exit("Exit", 21);
        // Only CiTie1 gets an exit on the left too. The branch is decided when compiling, so the
        // other type does not need a member of that name.
        if constexpr (std::is_same_v<M, CiTie1>) magnet->_ExitTri2 = exit("Exit2", 9);
        return magnet;
    }
};

TEST_F(Magnet, InsideAMagnetTheCarClingsAndEitherExitGivesTheFingersBack) {
    Build({{-40, 0}, {120, 0}}, [&] { PlaceMagnet<CiTie1>(); });
    // Moves the car closer, to 3 units before the left exit and 4 before the section, by setting
    // transform and body alike.
    car->GetTransform().SetPosition({6, 1.4f, 0});
    car->Chassis()->SetPosition({6, 1.4f});
    engine.Step(2, Frame);
    HoldRight();
    ASSERT_TRUE(RunUntil([&] { return car->GetGravityMode() == GravityMode::Agravic; }, 3));
    EXPECT_TRUE(engine.Traced("sound", "track_loop"));
    EXPECT_FLOAT_EQ(car->_RightWheelJoint->Suspension()._Frequency, 15);
    // A finger moved to the left meanwhile: at the exit the car obeys it at once (moving right
    // fast, going back begins with the brake).
    engine.TouchMove(0.05f, 0.55f);
    ASSERT_TRUE(RunUntil([&] { return car->GetGravityMode() == GravityMode::Default; }, 3));
    EXPECT_EQ(car->GetDriveState(), DriveState::Brake);
    EXPECT_FLOAT_EQ(car->_RightWheelJoint->Suspension()._Frequency, 7);
}

TEST_F(Magnet, LeavingTheFirstKindOfMagnetCoastsAndItsFarEndBrakes) {
    Build({{-40, 0}, {120, 0}}, [&] { PlaceMagnet<CiTie>(); });
    car->SetDriveState(DriveState::Forward);
    ASSERT_TRUE(RunUntil([&] { return car->GetGravityMode() == GravityMode::Agravic; }, 3));
    ASSERT_TRUE(RunUntil([&] { return car->GetGravityMode() == GravityMode::Default; }, 3));
    engine.Step(10, Frame);
    // Both states are accepted, as the car may be coasting or braking by now. What must not remain
    // is Forward, which the test set itself and did not take back.
    DriveState s = car->GetDriveState();
    EXPECT_TRUE(s == DriveState::Brake || s == DriveState::Inertia) << int(s);
}

TEST_F(Magnet, ACarStuckOutsideAMagnetGetsGravityAndControlBack) {
    // A low roof of terrain over the road: a car that lost its magnet wedges its roof against it.
    Build({{-40, 0}, {120, 0}});
    // Sets the state of a car that has lost its magnet directly: no gravity and no control, on a
    // plain road with no mechanism to end it.
    car->SetGravityMode(GravityMode::Agravic);
    car->SetControlMode(ControlMode::LostControl);
    engine.Step(10, Frame);
    // Between the top of the body and the top of the roof's terrain sensor.
    Object* roof = Object::Create("Roof");
    roof->SetTag("Terrain");
    // The box is 1 high, so its underside is 0.95 above the car's position. With a width of 70
    // around x 30 it reaches from -5 to 65 and covers the car at 0.
    roof->GetTransform().SetPosition({30, CarPos().y + 0.95f + 0.5f, 0});
    roof->AddComponent<eng::BoxCollider2D>()->SetSize({70, 1});
    // First makes sure that the contact is really being counted; the rescue itself gets 4 s more
    // to happen.
    ASSERT_TRUE(RunUntil([&] { return car->TerrainTime() > 1; }, 3)) << "the roof touches the terrain";
    ASSERT_TRUE(RunUntil([&] { return car->GetGravityMode() == GravityMode::Default; }, 4));
    EXPECT_NEAR(CarPos().x, 0, 1) << "put back at the start";
    EXPECT_EQ(car->GetControlMode(), ControlMode::PlayerControl);
    // The control mode alone does not prove that input arrives, so a real touch follows and has to
    // set the car going.
    engine.TouchDown(0.92f, 0.55f);
    engine.Step(2, Frame);
    EXPECT_EQ(car->GetDriveState(), DriveState::Forward) << "touches steer the car again";
}

} // namespace
