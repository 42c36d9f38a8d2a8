// The car's drive states and their guards, braking instead of reversing, the arrival lock, the
// hop, gravity-off driving and the stuck reset, on the real test strip.
#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/game/car/CarFixture.h"

#include <cctype>
#include <cmath>
#include <string>

namespace {

/// A test name from a case's description: its letters and digits.
std::string CaseName(const char* text) {
    std::string n;
    // The cast keeps isalnum defined for characters with a negative value. GoogleTest takes only
    // letters, digits and underscores in a case name, so "held by a mechanism: refused" becomes
    // "heldbyamechanismrefused". Two descriptions that differ only in spaces or punctuation would
    // collide, and names within a suite must be unique.
    for (const char* c = text; *c; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c))) n += *c;
    return n;
}

// One row of the guard table. The car is first brought into `from`, then given its modes and
// velocity, then asked for `request`. A refused request is a row whose `expected` equals `from`.
struct GuardCase {
    // Serves twice: whole in failure messages, and stripped by CaseName as the test's name.
    const char* name;
    DriveState from;
    ControlMode control;
    GravityMode gravity;
    float vx; // velocity given to the car just before the request
    DriveState request;
    DriveState expected;
};

class DriveGuardTest : public CarTest, public ::testing::WithParamInterface<GuardCase> {};

TEST_P(DriveGuardTest, RequestEndsInTheExpectedState) {
    const GuardCase& c = GetParam();
    // Requested before the modes are set, because a car under SystemControl, LostControl or
    // Agravic refuses requests and would never reach `from`. For rows that start in Inertia the
    // settled car is already there.
    car->SetDriveState(c.from);
    // Stops here if the setup was refused; otherwise a row that expects a refusal could pass or
    // fail for the wrong reason.
    ASSERT_EQ(car->GetDriveState(), c.from) << "setting up " << c.name;
    car->SetControlMode(c.control);
    car->SetGravityMode(c.gravity);
    // Set last, with no step before the request, so the guard sees exactly this velocity and not
    // one changed by friction or the wheels.
    Body().SetVelocity({c.vx, 0});
    car->SetDriveState(c.request);
    EXPECT_EQ(car->GetDriveState(), c.expected) << c.name;
}

using DS = DriveState;
using CM = ControlMode;
using GM = GravityMode;
// Rows for the rolling guard work as a group. With the car rolling left, a Forward request at 3
// units/s from Inertia turns into Brake, at 0.5 from Back it goes through, and from Brake it goes
// through even at 3. Changing the speed limit for braking must keep it between those two speeds.
INSTANTIATE_TEST_SUITE_P(
    Table, DriveGuardTest,
    ::testing::Values(GuardCase{"coasting car drives forward", DS::Inertia, CM::PlayerControl, GM::Default, 0,
                                DS::Forward, DS::Forward},
                      GuardCase{"forward at rest reverses", DS::Forward, CM::PlayerControl, GM::Default, 0,
                                DS::Back, DS::Back},
                      GuardCase{"the same state is refused", DS::Back, CM::PlayerControl, GM::Default, 0,
                                DS::Back, DS::Back},
                      GuardCase{"reverse while rolling right brakes", DS::Forward, CM::PlayerControl,
                                GM::Default, 3, DS::Back, DS::Brake},
                      GuardCase{"coasting right, reverse brakes", DS::Inertia, CM::PlayerControl, GM::Default,
                                3, DS::Back, DS::Brake},
                      GuardCase{"coasting left, forward brakes", DS::Inertia, CM::PlayerControl, GM::Default,
                                -3, DS::Forward, DS::Brake},
                      GuardCase{"slowly rolling left, forward drives", DS::Back, CM::PlayerControl,
                                GM::Default, -0.5f, DS::Forward, DS::Forward},
                      GuardCase{"braked, forward drives even rolling left", DS::Brake, CM::PlayerControl,
                                GM::Default, -3, DS::Forward, DS::Forward},
                      GuardCase{"jumping car can coast", DS::Jump, CM::PlayerControl, GM::Default, 0,
                                DS::Inertia, DS::Inertia},
                      GuardCase{"braked car hops", DS::Brake, CM::PlayerControl, GM::Default, 0, DS::Jump,
                                DS::Jump},
                      GuardCase{"held by a mechanism: refused", DS::Inertia, CM::SystemControl, GM::Default,
                                0, DS::Forward, DS::Inertia},
                      GuardCase{"carried by a mechanism: refused", DS::Forward, CM::LostControl, GM::Default,
                                0, DS::Brake, DS::Forward},
                      GuardCase{"gravity off: refused", DS::Inertia, CM::PlayerControl, GM::Agravic, 0,
                                DS::Brake, DS::Inertia},
                      GuardCase{"arrived is final", DS::Arrived, CM::PlayerControl, GM::Default, 0,
                                DS::Forward, DS::Arrived},
                      GuardCase{"pre-arrived refuses a brake", DS::PreArrived, CM::PlayerControl, GM::Default,
                                0, DS::Brake, DS::PreArrived},
                      GuardCase{"pre-arrived refuses coasting", DS::PreArrived, CM::PlayerControl,
                                GM::Default, 0, DS::Inertia, DS::PreArrived},
                      GuardCase{"pre-arrived accepts arrival", DS::PreArrived, CM::PlayerControl, GM::Default,
                                0, DS::Arrived, DS::Arrived}),
    [](const ::testing::TestParamInfo<GuardCase>& p) { return CaseName(p.param.name); });

// Follows the same guard with velocity gained by real driving. The first Back request only brakes;
// the second is honoured although the car may still be rolling, because a braked car accepts a
// drive request at any roll.
TEST_F(CarTest, ReverseWhileRollingForwardBrakesAndTheNextRequestRampsFromThree) {
    car->SetDriveState(DriveState::Forward);
    engine.RunFor(1.0f);
    ASSERT_GT(Body().Velocity().x, 1);
    // Drops what the drive itself traced, so the brake sound found below can only come from the
    // Back request.
    engine.ClearTrace();
    car->SetDriveState(DriveState::Back);
    EXPECT_EQ(car->GetDriveState(), DriveState::Brake);
    // Braking locks the wheels by freezing their rotation. Leaving Brake has to unfreeze both, or
    // the car would drag its wheels.
    EXPECT_TRUE(car->WheelBody(0)->FreezeRotation());
    EXPECT_TRUE(car->WheelBody(1)->FreezeRotation());
    EXPECT_TRUE(engine.Traced("sound", "digger_brakes"));
    EXPECT_FALSE(car->DriverAnimator()->GetBool("IsDriving"));

    car->SetDriveState(DriveState::Back);
    EXPECT_EQ(car->GetDriveState(), DriveState::Back);
    EXPECT_FALSE(car->WheelBody(0)->FreezeRotation());
    // Three steps are enough for the ramp to be under way but too few to get far. A ramp starting
    // from 0 would miss the window from -3 to -4, and so would a jump straight to full reverse
    // speed.
    Steps(3);
    EXPECT_LE(car->Speed(), -3.0f);
    EXPECT_GT(car->Speed(), -4.0f) << "the reverse ramp starts at -3";
}

TEST_F(CarTest, PreArrivedLocksOutTouchesAndArrivalSilencesTheEngine) {
    car->SetDriveState(DriveState::PreArrived);
    ASSERT_EQ(car->GetDriveState(), DriveState::PreArrived);
    engine.Tap(0.05f, 0.2f); // far left of the car: would reverse
    engine.Tap(0.95f, 0.2f); // far right: would restart the ramp
    EXPECT_EQ(car->GetDriveState(), DriveState::PreArrived);
    // Speed is the ramp's value, separate from the body's velocity. It shows that the refused taps
    // neither stopped the ramp nor turned it round.
    EXPECT_GT(car->Speed(), 3) << "still driving on to the destination";

    engine.ClearTrace();
    car->SetDriveState(DriveState::Arrived);
    EXPECT_EQ(car->GetDriveState(), DriveState::Arrived);
    EXPECT_TRUE(engine.Traced("sound", "engine_stop"));
    // The engine loop idles at 0.3 and gets louder with speed, so at 6 units/s it would normally
    // be heard. A volume of 0 shows that arrival overrides the speed rule.
    Body().SetVelocity({6, 0});
    Steps(2);
    ASSERT_NE(car->EngineLoop(), nullptr);
    EXPECT_EQ(car->EngineLoop()->Volume(), 0) << "silent even while still moving";
    engine.Tap(0.05f, 0.2f);
    EXPECT_EQ(car->GetDriveState(), DriveState::Arrived);
    engine.RunFor(1.1f);
    EXPECT_EQ(Mood(), "Laugh") << "the driver laughs a second after arriving";
}

TEST_F(CarTest, EngineVolumeFollowsTheSpeed) {
    ASSERT_NE(car->EngineLoop(), nullptr);
    Steps(1);
    EXPECT_FLOAT_EQ(car->EngineLoop()->Volume(), 0.3f) << "idling";
    car->SetDriveState(DriveState::Forward);
    // Long enough to pass speed 10, where the volume levels off; the exact comparison with 1
    // relies on that.
    engine.RunFor(2.0f);
    EXPECT_FLOAT_EQ(car->EngineLoop()->Volume(), 1.0f) << "full from speed 10";
}

TEST_F(CarTest, JumpsOnlyFromTheGround) {
    car->SetDriveState(DriveState::Jump);
    EXPECT_EQ(car->GetDriveState(), DriveState::Jump);
    Steps(1);
    EXPECT_GT(Body().Velocity().y, 3) << "a hop";

    // Gives the first hop time to land, since the Forward request and the lift below should start
    // from the ground.
    engine.RunFor(2.0f);
    car->SetDriveState(DriveState::Forward);
    engine.RunFor(0.5f);
    LiftIntoTheAir();
    ASSERT_FALSE(car->IsGrounded());
    // Read after the lift, because the ramp keeps running during the lift's own steps. From here a
    // refused hop must leave it exactly unchanged: the request stops the ramp even though the
    // state stays Forward.
    float speed = car->Speed();
    car->SetDriveState(DriveState::Jump);
    EXPECT_EQ(car->GetDriveState(), DriveState::Forward) << "no hop in the air";
    float vy = Body().Velocity().y;
    Steps(5);
    EXPECT_FLOAT_EQ(car->Speed(), speed) << "the ramp was stopped by the request";
    // With no hop only gravity acts on the vertical speed, so it must fall over the five steps.
    EXPECT_LT(Body().Velocity().y, vy) << "no upward push";
}

struct AgravicCase {
    const char* name;
    // Zero skips the first entry, so the car enters with the direction it had from the start.
    float firstVx; // a first entry into gravity-off mode, then back to gravity
    float vx;      // velocity at the entry that is checked
    eng::Vector2 direction;
};

class AgravicTest : public CarTest, public ::testing::WithParamInterface<AgravicCase> {};

// The direction is taken from the velocity's sign on entry and kept when the car is at rest. In
// the last row, entering at -4 sets it to -1, and entering again at 0 leaves it at -1. Without an
// earlier entry it is 1.
TEST_P(AgravicTest, PushDirectionFollowsTheVelocityAtEntry) {
    const AgravicCase& c = GetParam();
    if (c.firstVx != 0) {
        Body().SetVelocity({c.firstVx, 0});
        car->SetGravityMode(GravityMode::Agravic);
        car->SetGravityMode(GravityMode::Default);
    }
    // Must come before the mode change, which reads the velocity at that moment.
    Body().SetVelocity({c.vx, 0});
    car->SetGravityMode(GravityMode::Agravic);
    EXPECT_EQ(car->AgravicDirection().x, c.direction.x) << c.name;
    EXPECT_EQ(Body().GravityScale(), 0);
    // The wheels are bodies of their own, so their gravity has to go off and on together with the
    // chassis.
    EXPECT_EQ(car->WheelBody(0)->GravityScale(), 0);
    EXPECT_TRUE(car->DriverAnimator()->GetBool("IsDriving"));
    car->SetDriveState(DriveState::Brake);
    EXPECT_EQ(car->GetDriveState(), DriveState::Inertia) << "no requests while gravity is off";
}

INSTANTIATE_TEST_SUITE_P(Directions, AgravicTest,
                         ::testing::Values(AgravicCase{"moving right", 0, 4, {1, 0}},
                                           AgravicCase{"moving left", 0, -4, {-1, 0}},
                                           AgravicCase{"at rest keeps the first push forward", 0, 0, {1, 0}},
                                           AgravicCase{"at rest keeps the last push", -4, 0, {-1, 0}}),
                         [](const ::testing::TestParamInfo<AgravicCase>& p) {
                             return CaseName(p.param.name);
                         });

TEST_F(CarTest, GravityOffFromRestRampsToFullSpeedAndDrivesAlongTheCar) {
    car->SetGravityMode(GravityMode::Agravic);
    // No drive request is made: entering the mode starts the ramp by itself, and it has reached
    // its end value of 15 within 1.2 s.
    engine.RunFor(1.2f);
    EXPECT_FLOAT_EQ(car->Speed(), 15) << "sign of 0 counts as forward";
    EXPECT_GT(Body().Velocity().x, 1) << "pushes itself along its own axis";
    car->SetGravityMode(GravityMode::Default);
    EXPECT_EQ(Body().GravityScale(), 1);
    EXPECT_EQ(car->WheelBody(1)->GravityScale(), 1);
    EXPECT_EQ(car->GetDriveState(), DriveState::Inertia) << "the drive state is left alone";
}

TEST_F(CarTest, StickForceFollowsTheBuildTilt) {
    // At zero tilt the car is pressed straight down along its own axis.
    EXPECT_NEAR(car->StickForce().x, 0, 1e-3);
    // The force grows with the body's mass, 40 per unit of mass, so a heavier car is pressed down
    // in proportion.
    EXPECT_NEAR(car->StickForce().y, -40 * Body().Mass(), 1e-2);
}

TEST_F(CarTest, ACarOnItsRoofIsPutBackAtTheStartAfterThreeSeconds) {
    eng::Vector3 start = car->StartPosition();
    car->SetControlMode(ControlMode::SystemControl); // no righting torque: it stays on its roof
    PlaceCar({-12, 1.0f}, 180);
    // Stays below the three-second limit. The check for more than 1.5 s leaves up to half a second
    // for the car to drop and touch.
    engine.RunFor(2.0f);
    EXPECT_GT(car->TerrainTime(), 1.5f) << "the roof rests on the terrain";
    EXPECT_LT(CarX(), -10) << "not reset yet";

    // Leaving the terrain for a moment starts the count again.
    PlaceCar({-12, 4.0f}, 180);
    // The count is cleared by stepping without contact, not by PlaceCar itself.
    Steps(2);
    EXPECT_EQ(car->TerrainTime(), 0);
    PlaceCar({-12, 1.0f}, 180);
    // Together with the earlier 2 s this makes 4.5 s on the roof, well over the limit. The car is
    // still there only because the count began again.
    engine.RunFor(2.5f);
    EXPECT_LT(CarX(), -10) << "only 2.5 s since it touched again";
    engine.RunFor(1.0f);
    EXPECT_NEAR(CarX(), start.x, 1.0f) << "back at the start";
    // Wraps the angle into -180 up to 180, so a car just short of a full turn counts as nearly
    // upright: 350 + 540 = 890, which leaves 170, minus 180 gives -10.
    float angle = std::fmod(carObject->GetTransform().Angle() + 540.0f, 360.0f) - 180.0f;
    EXPECT_NEAR(angle, 0, 10) << "upright";
    // The test itself set SystemControl above, so the reset must have handed control back.
    EXPECT_EQ(car->GetControlMode(), ControlMode::PlayerControl) << "the child drives again after the reset";
    EXPECT_EQ(car->GetGravityMode(), GravityMode::Default);
}

TEST_F(CarTest, RocketBoostShowsTheFlameForAboutTwoSeconds) {
    engine.ClearTrace();
    car->RocketBoost(1);
    EXPECT_TRUE(engine.Traced("sound", "gas_release"));
    eng::Object* flame = car->_HuoYan.Get();
    ASSERT_NE(flame, nullptr);
    EXPECT_TRUE(flame->ActiveSelf());
    Steps(2);
    EXPECT_GT(Body().Velocity().x, 5) << "kicked forward";
    engine.RunFor(1.0f);
    // Comes about 1 s into the first flame. The check 2 s later is about 3 s after the first
    // boost, so the flame can be lit only if its time started over; 0.4 s more must end it.
    car->RocketBoost(1); // a new boost starts the flame over
    engine.RunFor(2.0f);
    EXPECT_TRUE(flame->ActiveSelf());
    EXPECT_TRUE(car->FlameRunning());
    engine.RunFor(0.4f);
    EXPECT_FALSE(flame->ActiveSelf());
    EXPECT_FALSE(car->FlameRunning());
}

} // namespace
