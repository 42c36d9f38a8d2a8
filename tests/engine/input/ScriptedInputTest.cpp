// Replaying --script files: reading lines, bad lines, timing by game time, keys.
#include "engine/input/ScriptedInput.h"
#include "engine/core/Files.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using eng::Input;
using eng::ScriptedInput;
using Kind = eng::ScriptEvent::Kind;

class ScriptedInputTest : public ::testing::Test {
protected:
    TestEngine engine;
};

TEST_F(ScriptedInputTest, BadLinesAreReportedWithTheirNumberAndSkipped) {
    auto events = ScriptedInput::Parse(R"(# a comment
{"t": 2, "event": "up", "x": 0.5, "y": 0.5}
{"t": 1, "event": "down", "x": 0.5, "y": 0.5, "finger": 2}
not json
{"t": 1, "event": "wave", "x": 0.5, "y": 0.5}
{"t": -1, "event": "down", "x": 0.5, "y": 0.5}
{"t": 1, "event": "down", "x": 1.5, "y": 0.5}
{"t": 1, "event": "down", "y": 0.5}
{"t": 1, "event": "key"}
{"t": 1, "event": "down", "x": 0.5, "y": 0.5, "finger": -1}
{"t": 1, "event": "down", "x": 0.5, "y": 0.5, "finger": 4294967297}
{"t": 1, "event": "down", "x": 0.5, "y": 0.5, "finger": 32}
{"t": 5e107, "event": "key", "key": "Escape"}
{"t": 3, "event": "key", "key": "Escape"}
)",
                                       "s.txt");
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].kind, Kind::Down) << "sorted by time";
    EXPECT_EQ(events[0].finger, 2);
    EXPECT_EQ(events[1].kind, Kind::Up);
    EXPECT_EQ(events[2].key, "Escape");
    for (int line : {4, 5, 6, 7, 8, 9, 10, 11, 12, 13})
        EXPECT_TRUE(engine.Traced("log", "warning s.txt:" + std::to_string(line) + ": skipped")) << line;
    // Neither finger 4294967297 wrapped round to 1 nor a time that is infinite as a float.
    EXPECT_EQ(engine.CountTraced("log", "skipped"), 10);
}

// A file that cannot be read gives no value at all, which callers can tell apart from a script
// without events. The second half shows a readable file loading through the same call.
TEST_F(ScriptedInputTest, MissingFileIsAnError) {
    EXPECT_FALSE(ScriptedInput::Load(engine.DataDir() + "/nowhere.txt"));
    EXPECT_TRUE(engine.Traced("log", "error Cannot read the input script"));
    std::string path = engine.DataDir() + "/s.txt";
    ASSERT_TRUE(eng::Files::WriteAtomic(path, R"({"t": 0.5, "event": "key", "key": "Space"})"));
    auto events = ScriptedInput::Load(path);
    ASSERT_TRUE(events);
    EXPECT_EQ(events->size(), 1u);
}

TEST_F(ScriptedInputTest, EventsArriveInTheFrameThatReachesTheirTimeInGameTime) {
    auto& script = engine.PlayScript(R"({"t": 0.5, "event": "down", "x": 0.1, "y": 0.2})");
    engine.Step(24, 0.02f); // 0.48 s
    EXPECT_EQ(Input::TouchCount(), 0);
    // Ten frames of 0.02 seconds would carry the clock from 0.48 to 0.68, well past the event, if
    // the script went by real time.
    eng::Time::SetTimeScale(0); // paused game time: the script waits too
    engine.Step(10, 0.02f);
    EXPECT_EQ(Input::TouchCount(), 0);
    eng::Time::SetTimeScale(1);
    engine.Step(1, 0.02f);
    EXPECT_EQ(Input::TouchCount(), 1) << "0.50 s reached";
    // The script's (0.1, 0.2) becomes 0.1 * 1280 = 128 and (1 - 0.2) * 720 = 576.
    EXPECT_FLOAT_EQ(Input::GetTouch(0).position.x, 128);
    EXPECT_FLOAT_EQ(Input::GetTouch(0).position.y, 576) << "y down in the script, y up in the game";
    EXPECT_TRUE(script.Finished());
}

TEST_F(ScriptedInputTest, KeyEventsPressHoldAndRelease) {
    engine.PlayScript(R"(
{"t": 0.1, "event": "key", "key": "Escape"}
{"t": 0.2, "event": "keydown", "key": "Right"}
{"t": 0.4, "event": "keyup", "key": "Right"}
)");
    int backFrames = 0, heldFrames = 0;
    // Thirty frames of 0.02 seconds reach 0.6, past the last event at 0.4.
    for (int i = 0; i < 30; ++i) {
        engine.Step(1, 0.02f);
        backFrames += Input::BackKeyDown();
        heldFrames += Input::GetAxisRaw("Horizontal") > 0;
    }
    EXPECT_EQ(backFrames, 1);
    // Held from 0.2 to 0.4 seconds, which is 0.2 / 0.02 = 10 frames: the frame of the press counts
    // and the frame of the release does not. The plain key event, by contrast, lasts a single
    // frame.
    EXPECT_EQ(heldFrames, 10);
}

} // namespace
