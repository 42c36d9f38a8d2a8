// Whole levels from content: a finger held right of the car drives it to the destination, and the
// level ends as it should (completion event, review, the garage requested, the closing jingle).
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "game/car/Car.h"
#include "game/levels/MS_Exp.h"
#include "game/levels/ropes/DropGate.h"
#include "tests/game/levels/RopeSwiper.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

/// Frames of 1/30 s: the physics still steps every 0.02 s, and half the drawing keeps the test quick.
constexpr float Frame = 1.0f / 30.0f;
/// Game seconds a child holding one finger down may need for a level of this issue.
constexpr float TimeLimit = 45.0f;

class LevelRun : public ::testing::TestWithParam<std::string> {};

/// Sounds that show each mechanism of a level acted on the car during the drive.
std::vector<const char*> MechanismSounds(const std::string& level) {
    if (level == "exp3") return {"engine_rev", "big_circle"};
    if (level == "exp4") return {"handle_turn", "pulley_metal"};
    if (level == "exp5") return {"big_circle", "track_loop"};
    if (level == "exp9")
        return {"hit_box", "bone_touch", "bubble_click2", "big_bubble_pop", "iron_wheel_rotate_"};
    if (level == "exp10") return {"hit_box", "bone_touch", "bubble_click2", "big_bubble_pop"};
    if (level == "exp6") return {"water_splash", "door_open", "gas_release"};
    if (level == "exp7") return {"sluices_close", "water_grow_loop", "water_splash", "gas_release"};
    if (level == "exp8") return {"rope_cut", "chain_break", "door_open"};
    return {};
}

TEST_P(LevelRun, AFingerHeldRightOfTheCarReachesTheGarage) {
    TestEngine engine;
    engine.LoadScene(GetParam());
    engine.Step(30, Frame);
    Car* car = MS_Exp::LevelCar();
    ASSERT_NE(car, nullptr);
    // The right edge of the screen is right of the car for the whole drive (the camera follows it).
    engine.TouchDown(DriveX, DriveY);
    RopeSwiper swiper(engine);
    float t = 0, lastReport = 0;
    while (t < TimeLimit && !engine.Traced("load-requested", "newcar")) {
        engine.Step(1, Frame);
        t += Frame;
        if (car) swiper.Step(*car, Frame);
        if (car && t - lastReport >= 1 && std::getenv("LEVEL_TRACE")) {
            lastReport = t;
            auto p = car->GetTransform().Position();
            std::printf("%5.1f x=%6.2f y=%5.2f v=%5.2f state=%d\n", t, p.x, p.y, car->Chassis()->Velocity().x,
                        int(car->GetDriveState()));
        }
    }
    EXPECT_TRUE(engine.Traced("load-requested", "newcar"))
        << GetParam() << " not finished in " << TimeLimit << " s";
    EXPECT_EQ(engine.CountTracedExactly("analytics", GetParam()), 1);
    EXPECT_TRUE(engine.Traced("review"));
    EXPECT_TRUE(engine.Traced("sound", "scene_end"));
    EXPECT_TRUE(engine.Traced("sound", "fireworks_")) << GetParam() << ": no celebration at the gate";
    EXPECT_TRUE(engine.Traced("sound", "coin_magic"));
    for (const char* sound : MechanismSounds(GetParam()))
        EXPECT_TRUE(engine.Traced("sound", sound)) << GetParam() << ": no " << sound << " on the way";
    EXPECT_EQ(car->GetDriveState(), DriveState::Arrived);
    std::printf("%s finished after %.1f s of game time\n", GetParam().c_str(), t);
    // 4 s later the change to the garage begins.
    engine.RunFor(6, Frame);
    EXPECT_TRUE(engine.Traced("scene-loaded", "Loading"));
}

/// Game seconds from the finger going down to the level reporting its end, at frames of `frame`
/// seconds; TimeLimit and more when the car never gets there.
float ArrivalTime(const std::string& level, float frame) {
    TestEngine engine;
    engine.LoadScene(level);
    engine.RunFor(1.0f, frame);
    engine.TouchDown(DriveX, DriveY);
    RopeSwiper swiper(engine);
    Car* car = MS_Exp::LevelCar();
    float t = 0;
    while (t < TimeLimit && engine.CountTracedExactly("analytics", level) == 0) {
        engine.Step(1, frame);
        t += frame;
        if (car) swiper.Step(*car, frame);
    }
    return engine.CountTracedExactly("analytics", level) > 0 ? t : TimeLimit + 1;
}

// Physics steps every 0.02 s whatever the frame length, so the drive must not hang on it: no hill may
// sit on the edge of what the car can climb, where one frame length crawls over and another does not.
TEST_P(LevelRun, TheFinishHardlyDependsOnTheFrameLength) {
    std::vector<float> times;
    for (float frame : {1 / 30.0f, 1 / 50.0f, 1 / 60.0f, 1 / 120.0f}) {
        times.push_back(ArrivalTime(GetParam(), frame));
        std::printf("%s at 1/%.0f s frames: %.1f s\n", GetParam().c_str(), 1 / frame, times.back());
        EXPECT_LT(times.back(), TimeLimit)
            << GetParam() << " not finished at frames of 1/" << 1 / frame << " s";
    }
    auto [fastest, slowest] = std::minmax_element(times.begin(), times.end());
    EXPECT_LE(*slowest, 1.5f * *fastest) << GetParam();
}

/// Every level drawn as a map (content/Levels/NAME.tmj), so a new map is driven without a change here.
std::vector<std::string> LevelMaps() {
    std::vector<std::string> names;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(TOYCARS_CONTENT_DIR) / "Levels"))
        if (entry.path().extension() == ".tmj") names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelRun, ::testing::ValuesIn(LevelMaps()));

} // namespace

namespace {

// The rope level's gate is the child's to open: without a swipe the car waits in front of it.
TEST(RopeLevel, WithoutASwipeTheRopeGateHoldsTheCarBack) {
    TestEngine engine;
    engine.LoadScene("exp8");
    engine.Step(30, Frame);
    Car* car = MS_Exp::LevelCar();
    ASSERT_NE(car, nullptr);
    DropGate* gate = nullptr;
    eng::Engine::Get().ForEachObject([&](eng::Object& o) {
        if (!gate) gate = o.GetComponent<DropGate>();
    });
    ASSERT_NE(gate, nullptr);
    engine.TouchDown(DriveX, DriveY);
    engine.RunFor(20, Frame);
    EXPECT_FALSE(gate->Dropped());
    EXPECT_LT(car->GetTransform().Position().x, gate->GetTransform().Position().x);
    EXPECT_EQ(engine.CountTracedExactly("analytics", "exp8"), 0);
    EXPECT_FALSE(engine.Traced("sound", "rope_cut")) << "the finger held to drive must not cut";
}

} // namespace
