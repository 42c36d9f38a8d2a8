// Touch control, the driver's moods, the car dressed from its record, and the follow camera.
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/image/Image.h"
#include "engine/physics/WheelJoint2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/UICamera.h"
#include "game/car/CameraFollow.h"
#include "game/core/App.h"
#include "game/data/CarData.h"
#include "game/data/MgrData.h"
#include "game/levels/Fire.h"
#include "tests/game/car/CarFixture.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

namespace {

// ---- Touches ----

TEST_F(CarTest, AFingerHeldRightOfTheCarDrivesItRightAndLiftingItCoasts) {
    float startX = CarX();
    // Script times count from the engine's start, not from the call, so the current time is added.
    // The finger goes down 0.1 s from now and up at 3.1 s. The checks fall at 1.0 s and 3.0 s,
    // with the finger held, and at 3.3 s, after it has lifted.
    float t = eng::Time::TimeSinceStart();
    engine.PlayScript("{\"t\": " + std::to_string(t + 0.1f) +
                      ", \"event\": \"down\", \"x\": 0.9, \"y\": 0.5, \"finger\": 0}\n"
                      "{\"t\": " +
                      std::to_string(t + 3.1f) +
                      ", \"event\": \"up\", \"x\": 0.9, \"y\": 0.5, \"finger\": 0}\n");
    engine.RunFor(1.0f);
    EXPECT_EQ(car->GetDriveState(), DriveState::Forward);
    engine.RunFor(2.0f);
    EXPECT_GT(CarX(), startX + 15) << "up the hill and on";
    engine.RunFor(0.3f);
    EXPECT_EQ(car->GetDriveState(), DriveState::Inertia);
}

TEST_F(CarTest, HoldingAFingerRightCrossesTheWholeStripUprightOverHillsAndBumps) {
    engine.TouchDown(0.9f, 0.5f);
    float worstTilt = 0;
    // At most 1200 frames, 20 s at 60 frames a second. The loop ends early once the car passes x
    // 140, so a stuck car fails the distance check and does not hang the test.
    for (int frame = 0; frame < 60 * 20 && CarX() < 140; ++frame) {
        engine.Step();
        // Brings the angle into the range from -180 up to 180, so that a slight tilt backwards
        // does not read as nearly a full turn. For 350: 890 modulo 360 is 170, less 180 gives -10.
        float a = std::fmod(carObject->GetTransform().Angle() + 540.0f, 360.0f) - 180.0f;
        worstTilt = std::max(worstTilt, std::abs(a));
    }
    EXPECT_GT(CarX(), 140) << "over both hills and the bumps within 20 s";
    EXPECT_LT(worstTilt, 60) << "never close to tipping over";
    EXPECT_EQ(car->GetDriveState(), DriveState::Forward);
}

TEST_F(CarTest, TouchesLeftRightOnAndAboveTheCar) {
    eng::Vector2 onCar = ScreenOf(carObject->GetTransform().Position());
    // Five units straight up: the same x as the car but clear of its colliders, so the touch is
    // neither a hop nor a direction.
    eng::Vector2 aboveCar = ScreenOf(carObject->GetTransform().Position() + eng::Vector3{0, 5, 0});

    engine.TouchDown(aboveCar.x, aboveCar.y);
    engine.Step();
    EXPECT_EQ(car->GetDriveState(), DriveState::Inertia) << "exactly at the car's x: nothing";
    engine.TouchUp(aboveCar.x, aboveCar.y);
    engine.Step();

    // No finger number is given here, so this is finger 0; the touch on the car below uses finger
    // 1. Keeping them apart lets one lift while the other goes on steering.
    engine.TouchDown(0.1f, 0.3f);
    engine.Step();
    EXPECT_EQ(car->GetDriveState(), DriveState::Back);
    // A second finger goes down on the car and comes up again: the finger still held drives on.
    engine.TouchDown(onCar.x, onCar.y, 1);
    engine.Step();
    EXPECT_EQ(car->GetDriveState(), DriveState::Jump) << "touching the car hops";
    engine.TouchUp(onCar.x, onCar.y, 1);
    engine.Step();
    EXPECT_EQ(car->GetDriveState(), DriveState::Back);
    engine.TouchUp(0.1f, 0.3f);
    engine.Step();
    EXPECT_EQ(car->GetDriveState(), DriveState::Inertia) << "the last finger lifted: coast";
}

TEST_F(CarTest, ATapWithASecondFingerDoesNotStopTheCarHeldRight) {
    engine.TouchDown(0.9f, 0.5f);
    engine.RunFor(1.5f);
    ASSERT_EQ(car->GetDriveState(), DriveState::Forward);
    // A small child taps the sky with another finger, twice, while holding the first one down.
    for (int tap = 0; tap < 2; ++tap) {
        // Right of the car, like the held finger, but high up and away from its colliders. Each
        // tap is down for a single frame, and the state is read after the lift, the moment a car
        // that forgot the first finger would start to coast.
        engine.TouchDown(0.7f, 0.1f, 1);
        engine.Step();
        engine.TouchUp(0.7f, 0.1f, 1);
        engine.Step();
        EXPECT_EQ(car->GetDriveState(), DriveState::Forward) << "tap " << tap;
    }
    // The drive state alone does not prove that the car moves, so the distance covered in the next
    // second is measured too.
    float x = CarX();
    engine.RunFor(1.0f);
    EXPECT_GT(CarX(), x + 3) << "still driving, not coasting to a stop";
}

TEST_F(CarTest, TappingTheWheelOrTheBodyHopsThroughTheEventSystem) {
    eng::Camera::Main()->_CullingMask = -1; // the event camera hits what the camera draws
    // Worked out just before the touch, because a screen position goes stale as soon as the car or
    // the camera moves.
    eng::Vector2 wheel = ScreenOf(car->_RightWheel->GetTransform().Position());
    engine.TouchDown(wheel.x, wheel.y);
    engine.Step();
    EXPECT_EQ(car->GetDriveState(), DriveState::Jump);
    EXPECT_EQ(eng::UICamera::ObjectUnderTouch(0), car->_RightWheel.Get());
    // The state changes in the frame of the touch, while the upward speed is read only after two
    // more steps of physics.
    Steps(2);
    EXPECT_GT(Body().Velocity().y, 2);
    engine.TouchUp(wheel.x, wheel.y);
    // Lets the car land and settle. A hop needs ground under the wheels, so without this wait the
    // second touch could not start one.
    engine.RunFor(2.0f);

    // Right of the car's centre and a little below it: a point on the body and off the wheels, so
    // the hit must be on the body's collider. It is computed anew because the car has moved since
    // the first touch.
    eng::Vector2 door = ScreenOf(carObject->GetTransform().Position() + eng::Vector3{0.6f, -0.3f, 0});
    engine.TouchDown(door.x, door.y);
    engine.Step();
    EXPECT_EQ(eng::UICamera::ObjectUnderTouch(0), car->_BodyCollider.Get());
    EXPECT_EQ(car->GetDriveState(), DriveState::Jump) << "the body's collider is the car too";
}

TEST_F(CarTest, ResumeFromFingersFollowsTheHalfOfTheScreen) {
    engine.TouchDown(0.8f, 0.2f);
    engine.Step();
    car->SetControlMode(ControlMode::LostControl); // a mechanism carries the car...
    // The finger crosses to the left half while control is lost. The state stays Forward, so the
    // move itself steers nothing; only the later call to ResumeFromFingers picks it up.
    engine.TouchMove(0.2f, 0.2f);
    engine.Step();
    EXPECT_EQ(car->GetDriveState(), DriveState::Forward) << "touches are ignored meanwhile";
    car->SetControlMode(ControlMode::PlayerControl); // ...and lets it go
    // Stops the car first, so the result depends on where the finger is and not on the car still
    // rolling forward.
    Body().SetVelocity({0, 0});
    car->ResumeFromFingers();
    EXPECT_EQ(car->GetDriveState(), DriveState::Back) << "the finger is on the left half now";
    engine.TouchUp(0.2f, 0.2f);
    engine.Step();
    // Set by hand so that the car is not already coasting; the Inertia found below can then only
    // come from ResumeFromFingers.
    car->SetDriveState(DriveState::Forward);
    car->ResumeFromFingers();
    EXPECT_EQ(car->GetDriveState(), DriveState::Inertia) << "no finger: coast";
}

// ---- Moods ----

TEST_F(CarTest, SurpriseHasAFiveSecondCooldown) {
    car->PlaySurprise();
    EXPECT_EQ(Mood(), "Surprise");
    // Puts another mood in place, so that a refused surprise can be told from one that is still
    // playing.
    car->DriverAnimator()->Play("Drive");
    engine.RunFor(2.0f);
    car->PlaySurprise();
    EXPECT_EQ(Mood(), "Drive") << "within 5 s: one surprise";
    // 2.0 s and 3.1 s make 5.1 s since the first surprise, just past the cooldown. The refused
    // call in between has not started it again, or this one would be refused too.
    engine.RunFor(3.1f);
    car->PlaySurprise();
    EXPECT_EQ(Mood(), "Surprise");
}

TEST_F(CarTest, HappyAndLaughShareOneWindowTakenEvenWhenWindBlocks) {
    car->DriverAnimator()->Play("Wind");
    // Refused because of the wind, yet it still starts the shared window. That is why the laugh
    // below is refused as well, although the mood is Drive by then and nothing else stands in its
    // way.
    car->PlayHappy();
    EXPECT_EQ(Mood(), "Wind") << "wind blocks happiness";
    car->DriverAnimator()->Play("Drive");
    car->PlayLaugh();
    EXPECT_EQ(Mood(), "Drive") << "the window was taken by the blocked happiness";
    engine.RunFor(5.1f);
    // A mood that is neither Drive nor Wind. With the window over after 5.1 s, it shows that
    // laughter does not need the driver to be in Drive.
    car->DriverAnimator()->Play("AO");
    car->PlayLaugh();
    EXPECT_EQ(Mood(), "Laugh") << "only wind blocks laughter";
}

TEST_F(CarTest, IdleMoodNeedsEightSecondsWithoutAFinger) {
    // Looks every 0.1 s and stops at the first sight of either idle mood, so one that comes and
    // goes within the wait is not missed. The 16 s used below are twice the eight seconds needed.
    auto idleSeen = [&](float seconds) {
        for (float t = 0; t < seconds; t += 0.1f) {
            engine.RunFor(0.1f);
            if (Mood() == "Sleep" || Mood() == "Doubt") return true;
        }
        return false;
    };
    // A finger held straight above the car asks for nothing but keeps the driver awake.
    eng::Vector2 above = ScreenOf(carObject->GetTransform().Position() + eng::Vector3{0, 5, 0});
    engine.TouchDown(above.x, above.y);
    EXPECT_FALSE(idleSeen(16));
    engine.TouchUp(above.x, above.y);
    EXPECT_TRUE(idleSeen(16));
}

// ---- A car dressed from its record ----

class DressedCarTest : public CarTest {
protected:
    // The record must be in App's data before the fixture builds the car, since the parts are
    // chosen from it then. The two wheels have different numbers so that a mix-up of left and
    // right shows.
    void PrepareRecord() override {
        auto record = std::make_shared<CarData>(0);
        record->_LeftWheelID = 3;
        record->_RightWheelID = 5;
        record->_TopLightID = 2;
        DecorateData rocket;
        rocket._ID = 1;
        rocket._Pos = {-2.0f, 0.1f, 0};
        rocket._Ord = 40;
        record->_Rockets.push_back(rocket);
        DecorateData prop;
        prop._ID = 4;
        prop._Pos = {1.9f, 0.5f, 0};
        prop._Ord = 41;
        record->_Props.push_back(prop);
        App::Data()->_Car = record;
    }
};

TEST_F(DressedCarTest, WheelsTopLightAndDecorationsComeFromTheRecord) {
    // Gives an empty string when the object, its renderer or its sprite is absent, so a missing
    // part fails as a readable mismatch and not as a crash.
    auto spriteOf = [](eng::Object* o) {
        auto* r = o ? o->GetComponent<eng::SpriteRenderer>() : nullptr;
        return r && r->GetSprite() ? r->GetSprite()->Path() : std::string();
    };
    EXPECT_EQ(spriteOf(car->_LeftWheel.Get()), "Textures/Wheels#Wheel3");
    EXPECT_EQ(spriteOf(car->_RightWheel.Get()), "Textures/Wheels#Wheel5");
    // Changing a wheel also replaces its physics body. The joints must hold the new bodies, 0 for
    // the left and 1 for the right, or the car would come apart from its wheels.
    EXPECT_EQ(car->_LeftWheelJoint->ConnectedBody(), car->WheelBody(0));
    EXPECT_EQ(car->_RightWheelJoint->ConnectedBody(), car->WheelBody(1));
    EXPECT_EQ(carObject->FindChild("WheelL"), nullptr) << "the placeholder is gone";

    eng::Object* lightPos = car->_TopLightPos.Get();
    // Exactly one child: the new light has taken the placeholder's place and was not added beside
    // it. It is an ASSERT because the next line reads child 0.
    ASSERT_EQ(lightPos->GetTransform().ChildCount(), 1) << "placeholder replaced";
    EXPECT_EQ(spriteOf(&lightPos->GetTransform().Child(0)->GetObject()), "Textures/Decorations#TopLight2");

    eng::Object* rocket = carObject->FindChild("Rocket1");
    ASSERT_NE(rocket, nullptr);
    EXPECT_EQ(rocket->GetComponent<eng::SpriteRenderer>()->_SortingOrder, 40);
    // The flame is the rocket's first child and is drawn one step behind it: order 40 in the
    // record gives 39 here.
    eng::Object& flame = rocket->GetTransform().Child(0)->GetObject();
    EXPECT_EQ(flame.GetComponent<eng::SpriteRenderer>()->_SortingOrder, 39);
    ASSERT_NE(flame.GetComponent<Fire>(), nullptr);
    EXPECT_FLOAT_EQ(flame.GetTransform().LocalScale().x, 1)
        << "without a level controller the flame is left alone";
    // Positions in the record are relative to the car, so the local position is compared and it
    // does not matter where the car stands.
    EXPECT_NEAR(rocket->GetTransform().LocalPosition().x, -2.0f, 1e-4);
    eng::Object* prop = carObject->FindChild("Prop4");
    ASSERT_NE(prop, nullptr);
    EXPECT_EQ(prop->GetComponent<eng::SpriteRenderer>()->_SortingOrder, 41);
    EXPECT_FALSE(car->_HuoYan->ActiveSelf());
    ASSERT_NE(car->Driver(), nullptr);
    // The driver hangs under the rocker, so it moves along with it.
    EXPECT_EQ(car->Driver()->GetTransform().Parent(), &car->_Rocker->GetTransform());
}

class PaintedCarTest : public CarTest {
protected:
    void PrepareRecord() override {
        App::Data()->_Car = std::make_shared<CarData>(0);
        // A saved car: its painted body picture lies beside the save file.
        ASSERT_TRUE(App::Data()->SaveCurrentCar(eng::Image(512, 256, 200, 30, 30, 255)));
        ASSERT_FALSE(App::Data()->_Car->_BodyName.empty());
    }
};

TEST_F(PaintedCarTest, TheBodyShowsThePaintedPictureAtOneHundredPixelsAUnit) {
    auto sprite = car->_Body->GetComponent<eng::SpriteRenderer>()->GetSprite();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->GetTexture()->Name(), App::Data()->_Car->_BodyName);
    // 512 pixels at 100 to the unit are 5.12 units. The pivot of 0.5 keeps the picture centred on
    // the body.
    EXPECT_NEAR(sprite->Size().x, 5.12f, 1e-4);
    EXPECT_NEAR(sprite->Pivot().x, 0.5f, 1e-6);
    // The middle of the 512 by 256 picture. Red 200 becomes about 0.784; the tolerance of 0.01 is
    // wider than one colour step of 1/255, about 0.004, so rounding on the way through the file
    // does no harm.
    eng::Color c = sprite->GetTexture()->GetPixel(256, 128);
    EXPECT_NEAR(c.r, 200 / 255.0f, 0.01f);
    EXPECT_NEAR(c.g, 30 / 255.0f, 0.01f);
}

class BadRecordTest : public CarTest {
protected:
    void PrepareRecord() override {
        auto record = std::make_shared<CarData>(0);
        record->_LeftWheelID = 99; // an index the content does not have
        App::Data()->_Car = record;
    }
};

TEST_F(BadRecordTest, AWheelIdOutsideTheListFallsBackToTheFirstWheelWithAWarning) {
    // The car is built before the test body runs, so the warning is already in the trace here and
    // must not be cleared first.
    EXPECT_TRUE(engine.Traced("log", "wheel"));
    ASSERT_NE(car->WheelBody(0), nullptr);
    EXPECT_EQ(car->_LeftWheel->GetComponent<eng::SpriteRenderer>()->GetSprite()->Path(),
              "Textures/Wheels#Wheel0");
}

// ---- The follow camera ----

struct BoundsCase {
    // One row of the table. The name appears in failure messages only; the test is named after its
    // index, because spaces and colons are not allowed in test names.
    const char* name;
    int width, height;
    eng::Vector2 min, max;
    eng::Vector3 target;
    eng::Vector2 expected; // camera position once it has caught up
};

class CameraBoundsTest : public ::testing::TestWithParam<BoundsCase> {
protected:
    TestEngine engine;
};

TEST_P(CameraBoundsTest, ClampsToTheBoundsAdjustedForTheAspect) {
    const BoundsCase& c = GetParam();
    // With the factor at 1, the camera reaches its goal in a single step. Earlier it would cover
    // only part of the way, and the expected positions would not hold.
    engine.RunFor(1.1f); // the follow factor reaches 1 after a second of game time
    eng::Screen::SetSize(c.width, c.height);
    eng::Object* target = eng::Object::Create("Target");
    target->GetTransform().SetPosition(c.target);
    eng::Object* cam = eng::Object::Create("Camera");
    // Kept inactive while it is set up, so that CameraFollow does not wake before its bounds, its
    // target and the camera's size are in place.
    cam->SetActive(false);
    cam->GetTransform().SetPosition(eng::Vector3{0, 0, -10});
    cam->AddComponent<eng::Camera>()->_OrthographicSize = 5;
    auto* follow = cam->AddComponent<CameraFollow>();
    follow->_MinXAndY = c.min;
    follow->_MaxXAndY = c.max;
    follow->_Target = target;
    cam->SetActive(true); // wakes now, with this screen's aspect
    engine.Step();
    eng::Vector3 p = cam->GetTransform().Position();
    EXPECT_NEAR(p.x, c.expected.x, 0.01f) << c.name;
    EXPECT_NEAR(p.y, c.expected.y, 0.01f) << c.name;
    EXPECT_EQ(p.z, -10) << "keeps its own depth";
}

// The bounds are meant for a 4:3 screen. Half the view's width is 6.67 units at 4:3 and 8.89 at
// 16:9, so each side bound moves in by the difference; a right bound of 20 becomes 17.78. Vertical
// bounds stay as they are.
constexpr float Wide = (16.0f / 9.0f - 4.0f / 3.0f) * 5; // ≈ 2.22 on a 16:9 screen with half-height 5

// All four bounds at zero switch clamping off, but one that is set switches it on for all, so a
// zero maximum then caps at 0, less 2.22 sideways. At 768 by 1024 the aspect is 0.75 and the right
// bound moves out by 2.92 to 22.92. In the crossed case the sides become 12.22 and 2.78, and the
// lower bound wins with 12.22.
INSTANTIATE_TEST_SUITE_P(
    Table, CameraBoundsTest,
    ::testing::Values(
        BoundsCase{"no bounds: never clamped", 1280, 720, {0, 0}, {0, 0}, {300, -40, 0}, {300, -40}},
        BoundsCase{"4:3 keeps the bounds", 1024, 768, {-20, -5}, {20, 5}, {100, 50, 0}, {20, 5}},
        BoundsCase{
            "16:9 narrows the right bound", 1280, 720, {-20, -5}, {20, 5}, {100, 50, 0}, {20 - Wide, 5}},
        BoundsCase{
            "16:9 narrows the left bound", 1280, 720, {-20, -5}, {20, 5}, {-100, -50, 0}, {-20 + Wide, -5}},
        BoundsCase{
            "only a lower bound: zero still caps", 1280, 720, {-20, -5}, {0, 0}, {100, 50, 0}, {-Wide, 0}},
        BoundsCase{"narrower than 4:3 widens the range",
                   768,
                   1024,
                   {-20, -5},
                   {20, 5},
                   {100, 0, 0},
                   {20 + (4.0f / 3.0f - 0.75f) * 5, 0}},
        BoundsCase{"crossed bounds: the lower wins", 1280, 720, {10, 0}, {5, 1}, {0, 0, 0}, {10 + Wide, 0}},
        BoundsCase{
            "inside the bounds it sits on the target", 1280, 720, {-20, -5}, {20, 5}, {3, 2, 0}, {3, 2}}),
    [](const ::testing::TestParamInfo<BoundsCase>& p) { return "Case" + std::to_string(p.index); });

TEST(CameraFollowOffsets, OffsetsAreAddedToTheFollowedPoint) {
    TestEngine engine;
    // More than a second again, so that one step brings the camera all the way.
    engine.RunFor(1.1f);
    eng::Object* target = eng::Object::Create("Target");
    target->GetTransform().SetPosition(eng::Vector3{4, 1, 0});
    eng::Object* cam = eng::Object::Create("Camera");
    cam->GetTransform().SetPosition(eng::Vector3{0, 0, -10});
    cam->AddComponent<eng::Camera>();
    auto* follow = cam->AddComponent<CameraFollow>();
    // Added to the target's position: 4 + 2 gives x 6, and 1 + 1.5 gives y 2.5. The bounds are
    // left untouched, so nothing clamps the sum.
    follow->_XOffset = 2;
    follow->_YOffset = 1.5f;
    follow->SetTarget(target);
    engine.Step();
    EXPECT_NEAR(cam->GetTransform().Position().x, 6, 1e-4);
    EXPECT_NEAR(cam->GetTransform().Position().y, 2.5f, 1e-4);
    EXPECT_FALSE(follow->UsesBounds());
}

} // namespace
