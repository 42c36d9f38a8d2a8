// The debug console over a real level, headless: opened and closed by its key and by a four-finger
// tap through the engine's input, drawn over the frame, taking a finger, and showing the log by level.
#include "engine/backend/imgui/ImGuiConsoleView.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

using eng::LogLevel;

// Each test builds a fresh engine with the console added as one of its systems, and starts with
// the console shut over a running level. Input is queued first and takes effect when the engine
// steps, so the tests pair each touch or key with a Step before they check anything.
class DebugConsoleTest : public ::testing::Test {
protected:
    // The raw pointer is read before the move, because std::move hands the system to the engine
    // and leaves made empty. The ten frames give the level time to run and count towards the frame
    // total that the last test reads.
    DebugConsoleTest() {
        auto made = eng::imgui::CreateDebugConsole(*engine.Render(), nullptr);
        console = made.get();
        engine.Engine().AddSystem(std::move(made));
        engine.LoadScene("exp1");
        engine.Step(10);
    }

    // Puts fingers down at x 0.3, 0.4, 0.5 and 0.6, then moves and lifts them, with a frame after
    // each stage so that down, move and up are seen one after another. With the default arguments
    // the move goes to the place the fingers already hold, which leaves a plain tap. The last
    // frame delivers the lifts, so a second tap can follow directly.
    void FourFingerTap(float holdSeconds = 0, float slide = 0) {
        for (int f = 0; f < 4; ++f)
            engine.TouchDown(0.3f + 0.1f * float(f), 0.5f, f);
        engine.Step();
        if (holdSeconds > 0) engine.RunFor(holdSeconds);
        for (int f = 0; f < 4; ++f)
            engine.TouchMove(0.3f + 0.1f * float(f) + slide, 0.5f, f);
        engine.Step();
        for (int f = 0; f < 4; ++f)
            engine.TouchUp(0.3f + 0.1f * float(f) + slide, 0.5f, f);
        engine.Step();
    }

    // How dark the picture is at a point given in 0..1 with y down, like touches.
    static float Brightness(const eng::Texture& picture, float x, float y) {
        // GetPixel counts rows from the bottom, so y is flipped: in a picture 720 high, y = 0.3
        // reads row 504. Keep y above 0 and x below 1, since y = 0 would ask for row Height(), one
        // past the last. The result is the mean of the three colour channels, higher meaning
        // lighter.
        eng::Color c =
            picture.GetPixel(int(x * float(picture.Width())), int((1 - y) * float(picture.Height())));
        return (c.r + c.g + c.b) / 3;
    }

    TestEngine engine;
    // Not owned: the engine holds the system, so this pointer is good for as long as the engine
    // keeps it.
    eng::DebugConsole* console = nullptr;
};

// Compares the same two points with the console shut and open, one under the panel and one far
// from it, so that a frame that merely went dark as a whole would fail too.
TEST_F(DebugConsoleTest, TheKeyOpensAndClosesItOverTheLevel) {
    ASSERT_NE(console, nullptr);
    EXPECT_FALSE(console->IsOpen());
    // This picture is the baseline for both points and has to be taken before the key is pressed.
    auto closed = engine.RenderPicture();
    engine.PressKey(eng::DebugConsole::ToggleKey);
    engine.Step();
    EXPECT_TRUE(console->IsOpen());
    EXPECT_TRUE(engine.Traced("console", "open"));
    auto open = engine.RenderPicture();
    // The console's dark panel covers the top-left of the level; the rest of the level still shows.
    EXPECT_GT(Brightness(*closed, 0.2f, 0.3f), 0.35f);
    EXPECT_LT(Brightness(*open, 0.2f, 0.3f), 0.2f);
    // A frame has run between the two pictures and the level may have moved a little, so the far
    // corner is compared with a tolerance.
    EXPECT_NEAR(Brightness(*open, 0.9f, 0.9f), Brightness(*closed, 0.9f, 0.9f), 0.1f);

    engine.PressKey(eng::DebugConsole::ToggleKey);
    engine.Step();
    EXPECT_FALSE(console->IsOpen());
    EXPECT_TRUE(engine.Traced("console", "closed"));
    EXPECT_GT(Brightness(*engine.RenderPicture(), 0.2f, 0.3f), 0.35f);
}

TEST_F(DebugConsoleTest, AFourFingerTapOpensAndClosesIt) {
    FourFingerTap();
    EXPECT_TRUE(console->IsOpen());
    FourFingerTap();
    EXPECT_FALSE(console->IsOpen());
}

// Each case breaks one condition of the tap that opens the console: the number of fingers, how
// long they stay, or how far they move. The closing part then shows that the fingers need not land
// in the same frame.
TEST_F(DebugConsoleTest, OtherTouchesLeaveItShut) {
    struct Case {
        const char* what;
        int fingers;
        float holdSeconds;
        // A fraction of the screen width, added to every finger's x before the lift.
        float slide;
    };
    // The fingers start at x = 0.2, so five of them end at 0.6 and the sliding four end between
    // 0.4 and 0.7, all on the screen. A slide of 0.2 is 256 pixels on a screen 1280 wide.
    for (const Case& c : {Case{"three fingers", 3, 0, 0}, Case{"five fingers", 5, 0, 0},
                          Case{"four fingers held", 4, 1.0f, 0}, Case{"four fingers sliding", 4, 0, 0.2f}}) {
        for (int f = 0; f < c.fingers; ++f)
            engine.TouchDown(0.2f + 0.1f * float(f), 0.5f, f);
        engine.Step();
        if (c.holdSeconds > 0) engine.RunFor(c.holdSeconds);
        for (int f = 0; f < c.fingers; ++f)
            engine.TouchMove(0.2f + 0.1f * float(f) + c.slide, 0.5f, f);
        engine.Step();
        for (int f = 0; f < c.fingers; ++f)
            engine.TouchUp(0.2f + 0.1f * float(f) + c.slide, 0.5f, f);
        // The lifted touches show as ended in the first frame and are gone in the second, so the
        // next case starts with no finger left over.
        engine.Step(2);
        EXPECT_FALSE(console->IsOpen()) << c.what;
    }
    // Two fingers down, then two more: four together still count.
    engine.TouchDown(0.3f, 0.5f, 0);
    engine.TouchDown(0.4f, 0.5f, 1);
    engine.Step();
    // The first pair has already been seen for a frame when these land, so the tap must be judged
    // by the fingers down together and not by those that began in one frame.
    engine.TouchDown(0.5f, 0.5f, 2);
    engine.TouchDown(0.6f, 0.5f, 3);
    engine.Step();
    for (int f = 0; f < 4; ++f)
        engine.TouchUp(0.3f + 0.1f * float(f), 0.5f, f);
    engine.Step();
    EXPECT_TRUE(console->IsOpen());
}

TEST_F(DebugConsoleTest, ItTakesAFingerDraggingItsTitleBarMovesIt) {
    console->SetOpen(true);
    // Dear ImGui finds the window under a pointer from windows already laid out in earlier frames,
    // so the panel has to be drawn before the finger comes down on it.
    engine.Step(2);
    auto before = engine.RenderPicture();
    // The title bar sits at the panel's top edge; drag it right and down in small steps.
    engine.TouchDown(0.05f, 0.025f);
    engine.Step();
    // Ten steps of 0.04 take the finger from (0.05, 0.025) to (0.45, 0.425), where it lifts. The
    // panel should therefore shift by 0.4 both ways, baring (0.05, 0.3) and covering (0.5, 0.7).
    for (int i = 1; i <= 10; ++i) {
        engine.TouchMove(0.05f + 0.04f * float(i), 0.025f + 0.04f * float(i));
        engine.Step();
    }
    engine.TouchUp(0.45f, 0.425f);
    engine.Step();
    auto after = engine.RenderPicture();
    EXPECT_LT(Brightness(*before, 0.05f, 0.3f), 0.2f);
    EXPECT_GT(Brightness(*after, 0.05f, 0.3f), 0.35f) << "the panel left the top-left corner";
    EXPECT_LT(Brightness(*after, 0.5f, 0.7f), 0.2f) << "and covers the middle now";
}

// Runs the same press through two input paths, on the panel and beside it, and counts who saw the
// finger. The presses beside the panel matter as much as those on it: without them, input that
// reached nobody would pass as well.
TEST_F(DebugConsoleTest, TouchesOnTheOpenConsoleNeverReachTheGame) {
    // A press fed straight into the engine's input (as tests do) or replayed from a script (--script).
    using Press = std::function<void(float x, float y)>;
    // The lift is left queued here, so the first frame of the counting loop below delivers it.
    // That frame still shows the touch, as ended, and this is how a direct press comes to be
    // counted.
    Press direct = [&](float x, float y) {
        engine.TouchDown(x, y);
        engine.Step();
        engine.TouchMove(x + 0.02f, y);
        engine.Step();
        engine.TouchUp(x + 0.02f, y);
    };
    Press scripted = [&](float x, float y) {
        // Event times are points on the game clock, not delays, so they are built from the present
        // time. With plain 0.02 or 0.1 they would already lie in the past, because the level has
        // been running.
        const float t = eng::Time::TimeSinceStart();
        // The three lines take about 160 characters while the time is below ten seconds, so the
        // buffer leaves room for longer times.
        char script[256];
        std::snprintf(script, sizeof script,
                      "{\"t\": %.3f, \"event\": \"down\", \"x\": %.3f, \"y\": %.3f}\n"
                      "{\"t\": %.3f, \"event\": \"move\", \"x\": %.3f, \"y\": %.3f}\n"
                      "{\"t\": %.3f, \"event\": \"up\", \"x\": %.3f, \"y\": %.3f}\n",
                      double(t + 0.02f), double(x), double(y), double(t + 0.06f), double(x + 0.02f),
                      double(y), double(t + 0.1f), double(x + 0.02f), double(y));
        engine.PlayScript(script);
    };
    // Frames in which the game, and the console, saw the finger.
    struct Seen {
        int game = 0, console = 0, taps = 0;
    };
    auto press = [&](const Press& how, float x, float y) {
        Seen seen;
        // Cleared before the press, not after, because a direct press runs its first frames inside
        // how() and its tap is traced there.
        engine.ClearTrace();
        how(x, y);
        // These frames have to carry the clock past the script's last event, 0.1 seconds on, or
        // the finger would still be down when the next press begins.
        for (int frame = 0; frame < 12; ++frame) {
            engine.Step();
            // The comparison adds 1 or 0, so the totals are numbers of frames, not of touches.
            seen.game += eng::Input::TouchCount() > 0;
            seen.console += !eng::Input::ClaimedTouches().empty();
        }
        seen.taps = engine.CountTraced("tap");
        return seen;
    };
    console->SetOpen(true);
    engine.Step(2);
    for (auto& [what, how] :
         {std::pair{"fed directly", direct}, std::pair{"replayed from a script", scripted}}) {
        Seen on = press(how, 0.2f, 0.3f);
        EXPECT_EQ(on.game, 0) << "a press on the console, " << what;
        EXPECT_EQ(on.taps, 0) << what;
        EXPECT_GT(on.console, 0) << "the console had it, " << what;
        Seen beside = press(how, 0.9f, 0.9f);
        EXPECT_GT(beside.game, 0) << "a press beside the console, " << what;
        EXPECT_EQ(beside.taps, 1) << what;
        EXPECT_EQ(beside.console, 0) << what;
    }
    console->SetOpen(false);
    engine.Step();
    // The same point as before, now with the console shut, shows that the claim depends on the
    // console being open and not on the place touched.
    EXPECT_GT(press(direct, 0.2f, 0.3f).game, 0) << "closed, it takes nothing";
}

TEST_F(DebugConsoleTest, ItShowsTheLogAndFiltersByLevel) {
    // Anything logged while the engine started and the level loaded would otherwise turn up in the
    // exact comparisons below.
    console->ClearLog();
    eng::Log::Info("the car was built");
    eng::Log::Warning("a wheel is loose");
    eng::Log::Error("the garage is full");
    // Joins the level name and the message of each visible line, in the order shown. Copying them
    // to strings lets whole lists be compared and keeps no pointer into the log.
    auto shown = [&] {
        std::vector<std::string> lines;
        for (const eng::ConsoleLine* l : console->VisibleLines())
            lines.push_back(std::string(eng::Log::LevelName(l->level)) + " " + l->message);
        return lines;
    };
    using Lines = std::vector<std::string>;
    // No frame has run since the lines were logged: those from the main thread are visible at
    // once, unlike those from a worker thread.
    EXPECT_EQ(shown(),
              (Lines{"info the car was built", "warning a wheel is loose", "error the garage is full"}));
    console->SetMinimumLevel(LogLevel::Warning);
    EXPECT_EQ(shown(), (Lines{"warning a wheel is loose", "error the garage is full"}));
    console->SetMinimumLevel(LogLevel::Error);
    EXPECT_EQ(shown(), (Lines{"error the garage is full"}));

    // Drawn open, the filter holds and the lines are still there.
    console->SetOpen(true);
    engine.Step(2);
    EXPECT_EQ(console->MinimumLevel(), LogLevel::Error);
    EXPECT_EQ(shown(), (Lines{"error the garage is full"}));
}

TEST_F(DebugConsoleTest, LinesFromAWorkerThreadComeInOnTheNextFrame) {
    console->ClearLog();
    // Joining at once means the message has been logged before the next check, so the empty list
    // shows that it is waiting for a frame and not that the thread was slow.
    std::thread([] { eng::Log::Warning("the download stalled"); }).join();
    EXPECT_TRUE(console->VisibleLines().empty()) << "not before the main thread takes them in";
    engine.Step();
    ASSERT_EQ(console->VisibleLines().size(), 1u);
    EXPECT_EQ(console->VisibleLines()[0]->message, "the download stalled");
}

TEST_F(DebugConsoleTest, ALongSessionKeepsOnlyTheNewestLines) {
    console->ClearLog();
    for (size_t i = 0; i < eng::ConsoleLog::Capacity + 5; ++i)
        eng::Log::Info("line " + std::to_string(i));
    ASSERT_EQ(console->Lines().Lines().size(), eng::ConsoleLog::Capacity);
    EXPECT_EQ(console->Lines().Lines().front().message, "line 5");
}

TEST_F(DebugConsoleTest, ItShowsTheEnginesFrameCounters) {
    console->SetOpen(true);
    engine.Step(5);
    // The frame before the last: what the engine counted for it, as --stats sums it up.
    EXPECT_GT(console->LastFrame().ms, 0.0);
    EXPECT_GT(console->LastFrame().draws, 0) << "a level draws";
    EXPECT_GT(console->LastFrame().triangles, 0);
    // Every step adds to the history, so five steps give at least five entries, while History caps
    // its length.
    EXPECT_GE(console->FrameMsHistory().size(), size_t(5));
    EXPECT_LE(console->FrameMsHistory().size(), size_t(eng::DebugConsole::History));
    // The summary may be absent, so this has to stop the test before the lines below dereference
    // it.
    ASSERT_TRUE(console->SceneSummary());
    EXPECT_EQ(console->SceneSummary()->scene, "exp1");
    // The ten frames of the fixture and the five above make 15.
    EXPECT_GT(console->SceneSummary()->frames, 10);
}

} // namespace
