// The gesture recognizer: finger-down/up and drag events from a replayed script, listener lifetime.
#include "engine/input/Gestures.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using eng::DragEvent;
using eng::DragPhase;
using eng::FingerEvent;
using eng::Gestures;

// Rounds to whole pixels, so tiny float errors in a position do not upset the text comparisons.
std::string Px(eng::Vector2 v) {
    return std::to_string(int(std::lround(v.x))) + "," + std::to_string(int(std::lround(v.y)));
}

// Writes every event it hears as a line, with the finger count at that moment.
class GestureLog : public eng::Component {
public:
    // Borrowed, not owned. The handlers write through it without a check, so Listen sets it before
    // it adds the first of them.
    std::vector<std::string>* out = nullptr;
    // Each call adds three listeners for this component. The listener counts of 6 and 3 in the
    // tests below rest on that.
    void Listen(std::vector<std::string>& lines) {
        out = &lines;
        Gestures::AddFingerDown(*this, &GestureLog::OnFingerDown);
        Gestures::AddFingerUp(*this, &GestureLog::OnFingerUp);
        Gestures::AddDrag(*this, &GestureLog::OnDrag);
    }
    void OnFingerDown(const FingerEvent& e) {
        // The count is read inside the handler: a finger going down is already included, and one
        // going up is already left out, so a single tap gives n=1 and then n=0.
        out->push_back("down " + std::to_string(e.finger) + " at " + Px(e.position) + " n=" + Count());
    }
    void OnFingerUp(const FingerEvent& e) {
        out->push_back("up " + std::to_string(e.finger) + (e.stationary ? " tap" : " drag") +
                       " n=" + Count());
    }
    void OnDrag(const DragEvent& e) {
        // Indexed by the phase's number, so the names must stay in the order of the DragPhase
        // values.
        static const char* names[] = {"begin", "move", "end"};
        out->push_back(std::string("drag ") + names[int(e.phase)] + " " + std::to_string(e.finger) + " by " +
                       Px(e.delta));
    }
    static std::string Count() { return std::to_string(Gestures::FingerCount()); }
};

class GesturesTest : public ::testing::Test {
protected:
    TestEngine engine;
    std::vector<std::string> lines;
    // Creates an object with a log component on it. All logs of a test write to the same lines, so
    // their entries mix in the order the events go round.
    GestureLog* AddLog(const char* name = "log") {
        auto* log = eng::Object::Create(name)->AddComponent<GestureLog>();
        log->Listen(lines);
        return log;
    }
};

TEST_F(GesturesTest, ScriptedFingersGiveDownUpAndDragEventsInOrder) {
    // Screen fractions become pixels with y up: finger 1 at (0.25, 0.75) lands on (320, 180). The
    // first move of 0.05 is 64 pixels, and the next, 0.15 right and 0.1 up, is 192 and 72. The
    // lift comes where the finger already is, so the drag ends by 0,0, and that end is told before
    // the up.
    AddLog();
    // 1280 x 720: finger 0 goes down in the middle, is dragged right and up, and lifts; finger 1 taps.
    engine.PlayScript(R"(
        {"t": 0.1, "event": "down", "x": 0.5, "y": 0.5}
        {"t": 0.2, "event": "move", "x": 0.55, "y": 0.5}
        {"t": 0.2, "event": "down", "x": 0.25, "y": 0.75, "finger": 1}
        {"t": 0.3, "event": "move", "x": 0.7, "y": 0.4}
        {"t": 0.4, "event": "up", "x": 0.7, "y": 0.4}
        {"t": 0.5, "event": "up", "x": 0.25, "y": 0.75, "finger": 1}
    )");
    engine.RunFor(0.6f);
    std::vector<std::string> expect{
        "down 0 at 640,360 n=1", "drag begin 0 by 64,0", "down 1 at 320,180 n=2", "drag move 0 by 192,72",
        "drag end 0 by 0,0",     "up 0 drag n=1",        "up 1 tap n=0",
    };
    EXPECT_EQ(lines, expect);
}

TEST_F(GesturesTest, FingersDownAndTheirPositions) {
    // Fingers 0 and 2 leave a gap at 1, so the list must hold the real ids and not simply count
    // upwards.
    engine.TouchDown(0.5f, 0.5f, 0);
    engine.TouchDown(0.25f, 0.25f, 2);
    engine.Step();
    EXPECT_EQ(Gestures::FingerCount(), 2);
    EXPECT_EQ(Gestures::FingersDown(), (std::vector<int>{0, 2}));
    EXPECT_EQ(Px(Gestures::FingerPosition(2)), "320,540");
    EXPECT_FALSE(Gestures::IsFingerDown(1));
    engine.TouchMove(0.75f, 0.5f, 0);
    engine.Step();
    EXPECT_EQ(Px(Gestures::FingerPosition(0)), "960,360");
    engine.TouchUp(0.75f, 0.5f, 0);
    engine.Step();
    EXPECT_EQ(Gestures::FingerCount(), 1);
    // Asking for a finger that has lifted gives the zero vector, not its last position.
    EXPECT_EQ(Gestures::FingerPosition(0), eng::Vector2{});
}

TEST_F(GesturesTest, SmallMovesStayATapAndAQuickSwipeIsStillADrag) {
    AddLog();
    // The limit is in pixels: 0.005 of 1280 is 6.4 and stays a tap, while 0.4 is 512 and becomes a
    // drag.
    Gestures::SetDragThreshold(10);
    engine.TouchDown(0.5f, 0.5f);
    engine.Step();
    engine.TouchMove(0.505f, 0.5f); // 6.4 pixels
    engine.Step();
    engine.TouchUp(0.505f, 0.5f);
    engine.Step();
    EXPECT_EQ(lines, (std::vector<std::string>{"down 0 at 640,360 n=1", "up 0 tap n=0"}));
    lines.clear();
    engine.TouchDown(0.5f, 0.5f);
    engine.Step();
    engine.TouchMove(0.9f, 0.5f); // moved and lifted between two frames
    engine.TouchUp(0.9f, 0.5f);
    // This one frame has to give the whole drag, its begin and its end, before the up. Without
    // them a fast swipe would look like a tap.
    engine.Step();
    EXPECT_EQ(lines, (std::vector<std::string>{"down 0 at 640,360 n=1", "drag begin 0 by 512,0",
                                               "drag end 0 by 0,0", "up 0 drag n=0"}));
}

TEST_F(GesturesTest, EveryListenerHearsTheEventAndDestroyedOnesNever) {
    auto* first = AddLog("first");
    AddLog("second");
    // A tap is one down and one up, heard by two logs, which makes four lines. The logs have three
    // listeners each, hence six.
    engine.Tap(0.5f, 0.5f);
    EXPECT_EQ(lines.size(), 4u) << "both listeners heard down and up";
    EXPECT_EQ(Gestures::ListenerCount(), 6);

    lines.clear();
    // The object still exists while the next frame runs, yet its handlers must already be silent,
    // so the touch below gives one line and not two.
    eng::Destroy(&first->GetObject()); // gone at the end of this frame; never called meanwhile
    engine.TouchDown(0.5f, 0.5f);
    engine.Step();
    EXPECT_EQ(lines, (std::vector<std::string>{"down 0 at 640,360 n=1"}));
    EXPECT_EQ(Gestures::ListenerCount(), 3);
}

TEST_F(GesturesTest, HandlersMayRemoveListenersWhileAnEventGoesRound) {
    auto* a = eng::Object::Create("a")->AddComponent<GestureLog>();
    auto* b = eng::Object::Create("b")->AddComponent<GestureLog>();
    int aCalls = 0, bCalls = 0;
    // Filled in after the first handler has been added. That handler captures it by reference and
    // so sees the real id when it runs.
    eng::GestureListenerId bId = 0;
    // Added before the handler of b, so it runs first and can still take b out of the round under
    // way. Destroying its own owner comes as its last statement, so nothing in the handler runs
    // after that.
    Gestures::AddFingerDown(*a, [&](const FingerEvent&) {
        ++aCalls;
        Gestures::Remove(bId);                  // b is later in the round: it must not be called now
        eng::DestroyImmediate(&a->GetObject()); // the handler's own owner goes at once
    });
    bId = Gestures::AddFingerDown(*b, [&](const FingerEvent&) { ++bCalls; });
    engine.Tap(0.5f, 0.5f);
    // The second tap shows that a is really gone: had its listener survived, aCalls would be 2.
    engine.Tap(0.5f, 0.5f);
    EXPECT_EQ(aCalls, 1);
    EXPECT_EQ(bCalls, 0);
    EXPECT_EQ(Gestures::ListenerCount(), 0);
}

TEST_F(GesturesTest, RemoveAllDropsOnlyThatOwnersListeners) {
    auto* a = AddLog("a");
    AddLog("b");
    Gestures::RemoveAll(*a);
    EXPECT_EQ(Gestures::ListenerCount(), 3);
    engine.Tap(0.5f, 0.5f);
    // The down and the up from b, whose three listeners remain.
    EXPECT_EQ(lines.size(), 2u);
}

} // namespace
