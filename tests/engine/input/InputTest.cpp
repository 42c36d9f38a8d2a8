// Touch phases, finger ids, keys, the back key, axes and buttons, as the game reads them each frame.
#include "engine/input/Input.h"
#include "engine/core/Time.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using eng::Input;
using eng::TouchPhase;

// Input is read through static calls and changes as the engine steps, so the tests feed events,
// step, and then look at that one frame.
class InputTest : public ::testing::Test {
protected:
    TestEngine engine;

    // Phase of `finger` this frame, or "-" when it has no touch.
    static std::string PhaseOf(int finger) {
        const eng::Touch* t = Input::FindTouch(finger);
        // No touch at all is a result of its own here, which lets a list of phases show the frame
        // in which a finger has disappeared.
        if (!t) return "-";
        switch (t->phase) {
        case TouchPhase::Began:
            return "began";
        case TouchPhase::Moved:
            return "moved";
        case TouchPhase::Stationary:
            return "stationary";
        case TouchPhase::Ended:
            return "ended";
        case TouchPhase::Canceled:
            return "canceled";
        }
        // Reached only by a value outside the phases above.
        return "?";
    }
};

TEST_F(InputTest, TouchGoesThroughItsPhasesOnePerFrame) {
    std::vector<std::string> seen;
    // Runs one frame and notes what finger 0 looks like in it. The last two calls show that an
    // ended touch is visible for a single frame.
    auto frame = [&] {
        engine.Step();
        seen.push_back(PhaseOf(0));
    };
    engine.TouchDown(0.5f, 0.5f);
    frame();
    frame();
    engine.TouchMove(0.6f, 0.25f);
    frame();
    engine.TouchUp(0.6f, 0.25f);
    frame();
    frame();
    EXPECT_EQ(seen, (std::vector<std::string>{"began", "stationary", "moved", "ended", "-"}));
}

// The move from (0.25, 0.25) to (0.5, 0.5) goes from pixel (320, 540) to (640, 360), so the delta
// is 320 and -180: a finger moving down the screen has a negative y.
TEST_F(InputTest, PositionsArePixelsWithYUpAndDeltasPerFrame) {
    engine.TouchDown(0.25f, 0.25f); // 1280 x 720 screen: (320, 540) with y up
    engine.Step();
    const eng::Touch* t = Input::FindTouch(0);
    ASSERT_NE(t, nullptr);
    EXPECT_FLOAT_EQ(t->position.x, 320);
    EXPECT_FLOAT_EQ(t->position.y, 540);
    EXPECT_EQ(t->deltaPosition, eng::Vector2{});
    engine.TouchMove(0.5f, 0.5f);
    engine.Step();
    // Looked up again after the step instead of relying on a pointer from the frame before.
    t = Input::FindTouch(0);
    EXPECT_FLOAT_EQ(t->deltaPosition.x, 320);
    EXPECT_FLOAT_EQ(t->deltaPosition.y, -180);
    // The start stays where the finger first came down, however far it has moved since.
    EXPECT_EQ(t->startPosition, (eng::Vector2{320, 540}));
}

// Several changes of one finger between two frames are spread over frames, in order, so that a
// quick tap is seen as a touch that began and a re-touch is seen as a new touch.
TEST_F(InputTest, ChangesBetweenTwoFramesAreSpreadOverFrames) {
    struct Case {
        const char* name;
        std::vector<std::string> events; // d = down, u = up, fed together before the first frame
        std::vector<std::string> phases;
    };
    const std::vector<Case> cases = {
        {"quick tap", {"d", "u"}, {"began", "ended", "-"}},
        {"tap then touch again", {"d", "u", "d"}, {"began", "ended", "began"}},
    };
    for (const Case& c : cases) {
        for (auto& e : c.events) {
            if (e == "d")
                engine.TouchDown(0.5f, 0.5f);
            else
                engine.TouchUp(0.5f, 0.5f);
        }
        std::vector<std::string> seen;
        // Runs as many frames as phases are expected. All the events were fed before the first, so
        // each later phase comes from what was held back.
        for (size_t i = 0; i < c.phases.size(); ++i) {
            engine.Step();
            seen.push_back(PhaseOf(0));
        }
        EXPECT_EQ(seen, c.phases) << c.name;
        // The second case ends with its finger down. Lifting it and running two frames shows the
        // ended touch and then clears it, so the next case begins with none.
        engine.TouchUp(0.5f, 0.5f); // a finger still down lifts before the next case
        engine.Step(2);
    }
}

// Pointer numbers may be anything, while the game sees small finger ids. The positions given here
// are already pixels and are read back unchanged.
TEST_F(InputTest, PointersTakeTheLowestFreeFingerId) {
    Input::PointerDown(100, {10, 10});
    Input::PointerDown(200, {20, 20});
    engine.Step();
    EXPECT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::FindTouch(0)->position, (eng::Vector2{10, 10}));
    EXPECT_EQ(Input::FindTouch(1)->position, (eng::Vector2{20, 20}));
    Input::PointerUp(100, {10, 10});
    engine.Step();
    // In the first of these two frames the lifted finger still shows as ended and keeps its id.
    // After the second, id 0 is free for pointer 300.
    engine.Step();
    Input::PointerDown(300, {30, 30});
    engine.Step();
    EXPECT_EQ(Input::FindTouch(0)->position, (eng::Vector2{30, 30})) << "the first free id is 0 again";
    EXPECT_EQ(PhaseOf(0), "began");
    // The finger that stayed down keeps id 1 and is not moved to the lower id when that becomes
    // free.
    EXPECT_EQ(PhaseOf(1), "stationary");
}

TEST_F(InputTest, CancelReleasesEveryFingerAndKey) {
    engine.TouchDown(0.5f, 0.5f);
    engine.KeyDown("Right");
    engine.Step();
    // A cancel reaches the game like any other change, in the next frame: the touch shows as
    // canceled and the key as released. One frame later the touch is gone.
    Input::CancelAll();
    engine.Step();
    EXPECT_EQ(PhaseOf(0), "canceled");
    EXPECT_FALSE(Input::GetKey("Right"));
    EXPECT_TRUE(Input::GetKeyUp("Right"));
    engine.Step();
    EXPECT_EQ(Input::TouchCount(), 0);
}

// PressKey needs no matching release: the key is down in the first frame and reported as up in the
// second. The Jump button follows the Space key through both.
TEST_F(InputTest, KeysByNameIgnoreCaseAndAPressLastsAFrame) {
    engine.PressKey("space");
    engine.Step();
    EXPECT_TRUE(Input::GetKeyDown("Space"));
    EXPECT_TRUE(Input::GetKey("SPACE"));
    EXPECT_TRUE(Input::GetButtonDown("Jump"));
    EXPECT_FALSE(Input::GetKeyUp("Space"));
    engine.Step();
    EXPECT_FALSE(Input::GetKeyDown("Space"));
    EXPECT_TRUE(Input::GetKeyUp("Space"));
    EXPECT_TRUE(Input::GetButtonUp("Jump"));
    EXPECT_FALSE(Input::GetButton("Jump"));
    EXPECT_FALSE(Input::GetButton("Fire")) << "unknown buttons are never down";
}

TEST_F(InputTest, BackKeyIsEscapeOrThePhonesBackButton) {
    // Both names have to answer as Escape as well as through BackKeyDown, so game code can ask for
    // either.
    for (const char* key : {"Escape", "AC Back"}) {
        engine.PressKey(key);
        engine.Step();
        EXPECT_TRUE(Input::BackKeyDown()) << key;
        EXPECT_TRUE(Input::GetKeyDown("Escape")) << key;
        // Ends the press, so the second key starts from a released state.
        engine.Step();
        EXPECT_FALSE(Input::BackKeyDown()) << key;
    }
}

TEST_F(InputTest, RawAxesFollowArrowsAndLetters) {
    struct Case {
        std::vector<const char*> keys;
        float horizontal, vertical;
    };
    // Arrows and letters feed the same axes. Opposite keys cancel out: Left gives -1 and D gives
    // 1, so the axis reads 0.
    const std::vector<Case> cases = {
        {{"Right"}, 1, 0}, {{"A"}, -1, 0}, {{"Left", "D"}, 0, 0}, {{"W"}, 0, 1}, {{"Down", "Right"}, 1, -1},
    };
    for (const Case& c : cases) {
        for (auto* k : c.keys)
            engine.KeyDown(k);
        engine.Step();
        EXPECT_EQ(Input::GetAxisRaw("Horizontal"), c.horizontal) << c.keys[0];
        EXPECT_EQ(Input::GetAxisRaw("Vertical"), c.vertical) << c.keys[0];
        // Releases everything and runs a frame, or the keys would still count in the next case.
        for (auto* k : c.keys)
            engine.KeyUp(k);
        engine.Step();
    }
}

// The axis moves by 3 per second: 0.1 seconds give 0.3, two more such frames 0.9, and the fourth
// would give 1.2 but stops at 1.
TEST_F(InputTest, SmoothedAxisRampsInRealTimeAndSnapsOnReverse) {
    engine.KeyDown("Right");
    engine.Step(1, 0.1f);
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.3f, 1e-4f);
    eng::Time::SetTimeScale(0); // real time: a paused game still steers menus smoothly
    engine.Step(2, 0.1f);
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.9f, 1e-4f);
    engine.Step(1, 0.1f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 1);
    // Both changes fall in one frame. The value drops from 1 to 0 and then moves by 0.3, giving
    // -0.3; without the drop it would still read 0.7.
    engine.KeyUp("Right");
    engine.KeyDown("Left");
    engine.Step(1, 0.1f);
    EXPECT_NEAR(Input::GetAxis("Horizontal"), -0.3f, 1e-4f) << "reversing starts from 0";
    engine.KeyUp("Left");
    // At 3 per second, 0.05 seconds bring -0.3 back to -0.15. The next 0.1 seconds would overshoot
    // to 0.15, so the value has to stop at 0.
    engine.Step(1, 0.05f);
    EXPECT_NEAR(Input::GetAxis("Horizontal"), -0.15f, 1e-4f) << "released, it falls back to rest";
    engine.Step(1, 0.1f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0);
    // The scale is set through a static call and not on the fixture, so the test puts it back
    // itself.
    eng::Time::SetTimeScale(1);
}

TEST_F(InputTest, EveryTouchThatBeginsIsTracedAsATap) {
    engine.Tap(0.62f, 0.4f);
    // This finger stays down for all three frames, so the count of 2 would grow if a touch were
    // traced in any frame after its first. The trace gives screen fractions with y down, as fed
    // in, and not pixels.
    engine.TouchDown(0.1f, 0.9f, 3);
    engine.Step(3);
    EXPECT_TRUE(engine.Traced("tap", "0.620 0.400"));
    EXPECT_TRUE(engine.Traced("tap", "0.100 0.900"));
    EXPECT_EQ(engine.CountTraced("tap"), 2) << "moves, stays and ends are not taps";
}

} // namespace
