// The rules of the one event type, one row each: what a raise calls, in which order.
#include "engine/core/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Stands in for a component that handlers belong to. Its OnHeard is added by member pointer, so
// the rows can tell that form from a callable tied to the same owner.
class Owner : public eng::Component {
public:
    // Null until EventWorld's constructor sets it. OnHeard dereferences it unchecked, so an Owner
    // made elsewhere needs it set before a raise.
    std::vector<std::string>* calls = nullptr;
    void OnHeard(int n) { calls->push_back("member " + std::to_string(n)); }
};

// The state one row works on. The engine is declared first because members are built in order: the
// owner object below needs a running engine, and the engine is torn down last.
struct EventWorld {
    TestEngine engine;
    std::vector<std::string> calls;
    eng::Event<int> event{"Probe"};
    eng::Event<int> stopping{"Stopping", eng::HandlerFailure::StopTheRest};
    // Held by pointer so that a handler can destroy the event while its raise is still running.
    std::unique_ptr<eng::Event<int>> doomed = std::make_unique<eng::Event<int>>("Doomed");
    eng::Object* ownerObject = eng::Object::Create("Owner");
    Owner* owner = ownerObject->AddComponent<Owner>();

    EventWorld() { owner->calls = &calls; }
    /// A handler that records `tag` and the raised value.
    std::function<void(int)> Note(std::string tag) {
        // The tag is copied but the world is captured by pointer, so the handler must not outlive
        // the world. Note("a") raised with 1 appends "a 1".
        return [this, tag](int n) { calls.push_back(tag + " " + std::to_string(n)); };
    }
};

struct Rule {
    const char* name;
    std::function<void(EventWorld&)> act;
    std::vector<std::string> expected;
    // Rows that leave this out also claim that no handler failure was logged.
    bool logsFailure = false;
};

const Rule kRules[] = {
    {"HandlersRunInTheOrderAdded",
     [](EventWorld& w) {
         w.event.Add(w.Note("a"));
         w.event.Add(*w.owner, w.Note("owned"));
         w.event.Add(*w.owner, &Owner::OnHeard);
         w.event.Raise(1);
     },
     {"a 1", "owned 1", "member 1"}},
    {"RemoveByIdAndByOwner",
     [](EventWorld& w) {
         eng::EventHandlerId a = w.event.Add(w.Note("a"));
         w.event.Add(*w.owner, w.Note("owned"));
         w.event.Add(*w.owner, &Owner::OnHeard);
         w.event.Add(w.owner, w.Note("owned by pointer"));
         w.event.Add(w.Note("b"));
         w.event.Remove(a);
         w.event.RemoveAll(*w.owner);
         w.event.Raise(1);
     },
     {"b 1"}},
    {"AHandlerAddedDuringARaiseWaitsForTheNext",
     [](EventWorld& w) {
         // The guard on 1 adds "late" a single time. Without it the second raise would add another
         // copy, which would show up in any third raise.
         w.event.Add([&w](int n) {
             w.calls.push_back("first " + std::to_string(n));
             if (n == 1) w.event.Add(w.Note("late"));
         });
         w.event.Raise(1);
         w.event.Raise(2);
     },
     {"first 1", "first 2", "late 2"}},
    {"AHandlerRemovedDuringARaiseIsNotCalled",
     [](EventWorld& w) {
         eng::EventHandlerId later = 0;
         // The id is captured by reference because it is known only once the next Add returns. The
         // 0 is replaced before the raise reads it.
         w.event.Add([&w, &later](int) { w.event.Remove(later); });
         later = w.event.Add(w.Note("removed"));
         w.event.Add(w.Note("kept"));
         w.event.Raise(1);
     },
     {"kept 1"}},
    {"AHandlerMayRemoveItself",
     [](EventWorld& w) {
         eng::EventHandlerId self = 0;
         // Add returns the id after the lambda is built, so the lambda has to reach it by
         // reference.
         self = w.event.Add([&w, &self](int n) {
             w.calls.push_back("once " + std::to_string(n));
             w.event.Remove(self);
         });
         w.event.Raise(1);
         w.event.Raise(2);
     },
     {"once 1"}},
    {"AnOwnerMarkedForDestructionIsSkipped",
     [](EventWorld& w) {
         w.event.Add(*w.owner, w.Note("owned"));
         w.event.Add(w.Note("free"));
         eng::Destroy(w.ownerObject); // still exists until the end of the frame
         w.event.Raise(1);
     },
     {"free 1"}},
    {"AComponentMarkedForDestructionIsSkipped",
     [](EventWorld& w) {
         w.event.Add(*w.owner, w.Note("owned"));
         eng::Destroy(w.owner);
         w.event.Raise(1);
     },
     {}},
    {"AnOwnerDestroyedDuringARaiseIsNotCalledAfter",
     [](EventWorld& w) {
         // The object is gone as soon as the call returns, and w.owner dangles from then on. The
         // guard on 1 keeps the second raise from destroying it again.
         w.event.Add([&w](int n) {
             if (n == 1) eng::DestroyImmediate(w.ownerObject);
         });
         w.event.Add(*w.owner, w.Note("owned"));
         w.event.Raise(1);
         w.event.Raise(2);
     },
     {}},
    {"AThrowingHandlerIsLoggedAndTheRestRun",
     [](EventWorld& w) {
         w.event.Add(w.Note("a"));
         w.event.Add([](int) { throw std::runtime_error("boom"); });
         w.event.Add(w.Note("b"));
         w.event.Raise(1);
     },
     {"a 1", "b 1"},
     true},
    {"AStopTheRestEventStopsAtAThrowingHandler",
     [](EventWorld& w) {
         w.stopping.Add(w.Note("a"));
         w.stopping.Add([](int) { throw std::runtime_error("boom"); });
         w.stopping.Add(w.Note("b"));
         w.stopping.Raise(1);
         // The second raise gives "a 2" and stops at the same place: stopping ends one raise, and
         // neither the event nor its handlers are disabled by it.
         w.stopping.Raise(2);
     },
     {"a 1", "a 2"},
     true},
    {"ARaiseInsideARaiseSeesTheSameRules",
     [](EventWorld& w) {
         // The inner raise runs through all handlers before the outer one goes on: "outer 1", then
         // "outer 2" and "b 2", then "b 1". The guard on 1 ends the recursion.
         w.event.Add([&w](int n) {
             w.calls.push_back("outer " + std::to_string(n));
             if (n == 1) w.event.Raise(2);
         });
         w.event.Add(w.Note("b"));
         w.event.Raise(1);
     },
     {"outer 1", "outer 2", "b 2", "b 1"}},
    {"AHandlerMayDestroyTheEventItself",
     [](EventWorld& w) {
         w.doomed->Add(w.Note("first"));
         w.doomed->Add([&w](int n) {
             // Captures stay usable after the event is gone: the raise holds the handler.
             auto& calls = w.calls;
             w.doomed.reset();
             calls.push_back("destroyer " + std::to_string(n));
         });
         w.doomed->Add(w.Note("never"));
         w.doomed->Raise(1);
     },
     {"first 1", "destroyer 1"}},
    {"IdsAreUniqueAcrossEvents",
     [](EventWorld& w) {
         eng::EventHandlerId a = w.event.Add(w.Note("event"));
         eng::EventHandlerId b = w.stopping.Add(w.Note("stopping"));
         // Writes an entry the expected list lacks, so equal ids fail the row.
         if (a == b) w.calls.push_back("same id");
         w.stopping.Remove(a); // not stopping's: changes nothing there
         w.event.Raise(1);
         w.stopping.Raise(1);
     },
     {"event 1", "stopping 1"}},
};

class EventRules : public ::testing::TestWithParam<Rule> {};

TEST_P(EventRules, Hold) {
    const Rule& rule = GetParam();
    // A new world for each row, so handlers and log lines never carry over.
    EventWorld world;
    rule.act(world);
    EXPECT_EQ(world.calls, rule.expected);
    // A failing row must log the text of its exception. The other rows look for the shorter
    // prefix, so a failure with any text breaks them.
    const char* failure = rule.logsFailure ? "handler failed: boom" : "handler failed";
    EXPECT_EQ(world.engine.Traced("log", failure), rule.logsFailure);
}

INSTANTIATE_TEST_SUITE_P(Event, EventRules, ::testing::ValuesIn(kRules),
                         [](const ::testing::TestParamInfo<Rule>& row) {
                             // The row's name becomes part of the test's name, so it must be
                             // unique and made of letters, digits or underscores.
                             return std::string(row.param.name);
                         });

TEST(EventCount, CountsOnlyHandlersARaiseWouldCall) {
    EventWorld w;
    w.event.Add(w.Note("free"));
    eng::EventHandlerId owned = w.event.Add(*w.owner, w.Note("owned"));
    EXPECT_EQ(w.event.Count(), 2u);
    // The handler is still added, but its owner is now marked, so the count drops from 2 to 1.
    eng::Destroy(w.ownerObject);
    EXPECT_EQ(w.event.Count(), 1u);
    // Removing a handler whose owner is already marked has to work as well; Clear then takes out
    // the free one.
    w.event.Remove(owned);
    w.event.Clear();
    EXPECT_TRUE(w.event.Empty());
}

} // namespace
