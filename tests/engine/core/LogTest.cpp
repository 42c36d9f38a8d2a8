// The log and the trace written from several threads at once: every line reaches the listeners
// whole, one call at a time and in each thread's order; a listener may log; a listener removed
// while others write is never called again.
#include "engine/core/Log.h"
#include "engine/core/Trace.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace {

// Hammers the log and the trace from several threads and compares what listeners collected with
// what was written. Writers run inside OnThreads, which returns only when they have all ended, so
// results are read after the last write. The final test uses no extra threads: there one listener
// removes another while a line is being handed out. Log settings and listener lists outlive a
// test, which is why listeners are taken off again.
constexpr int Threads = 6;
constexpr int LinesEach = 400;

class LogThreads : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Log::SetEnabled(true);
        eng::Log::SetEchoToStderr(false);
    }
    void TearDown() override { eng::Log::SetEchoToStderr(true); }

    /// Runs `write(thread, line)` on `Threads` threads at once.
    template <class Write> static void OnThreads(Write write) {
        // Holds every writer back until all are created; otherwise an early thread could finish
        // its lines before the last one exists, and nothing would overlap.
        std::atomic<bool> go = false;
        std::vector<std::thread> threads;
        for (int t = 0; t < Threads; ++t)
            threads.emplace_back([&, t] {
                while (!go)
                    std::this_thread::yield();
                for (int i = 0; i < LinesEach; ++i)
                    write(t, i);
            });
        go = true;
        // The threads use `go` and `write` by reference, so they must end before this frame does.
        for (std::thread& t : threads)
            t.join();
    }
};

// Counts how many calls run at once; more than one means two threads are inside the listener.
struct Overlap {
    std::atomic<int> inside = 0, most = 0;
    void Enter() {
        int now = ++inside;
        // A failed exchange reloads `seen`, so the loop ends once this count is stored or another
        // thread has stored one at least as high. With now 2 and most 1 it stores 2; if 3 got in
        // first, it stops.
        for (int seen = most; now > seen && !most.compare_exchange_weak(seen, now);) {
        }
    }
    void Leave() { --inside; }
};

TEST_F(LogThreads, EveryLineArrivesOnceInOrderOneCallAtATime) {
    Overlap logCalls, traceCalls;
    std::map<int, std::vector<int>> logged, traced; // thread -> line numbers, as they arrived
    auto parse = [](std::string_view text, std::map<int, std::vector<int>>& into) {
        int t = 0, i = 0;
        // sscanf needs a terminated string, which a string_view does not promise, hence the copy.
        // Text without both numbers is skipped.
        if (std::sscanf(std::string(text).c_str(), "thread %d line %d", &t, &i) == 2) into[t].push_back(i);
    };
    int logId = eng::Log::AddListener([&](eng::LogLevel, std::string_view message) {
        logCalls.Enter();
        // The map has no lock: it relies on the very rule under test, that calls never overlap.
        parse(message, logged);
        logCalls.Leave();
    });
    int traceId = eng::Trace::AddListener([&](const eng::TraceLine& line) {
        traceCalls.Enter();
        if (line.kind == "log") parse(line.detail.substr(line.detail.find(' ') + 1), traced);
        traceCalls.Leave();
    });
    OnThreads([](int t, int i) {
        eng::Log::Warning("thread " + std::to_string(t) + " line " + std::to_string(i));
    });
    eng::Log::RemoveListener(logId);
    eng::Trace::RemoveListener(traceId);

    EXPECT_EQ(logCalls.most, 1);
    EXPECT_EQ(traceCalls.most, 1);
    std::vector<int> all(LinesEach);
    // Comparing with 0 to 399 in order catches lost, repeated and swapped lines at once.
    for (int i = 0; i < LinesEach; ++i)
        all[size_t(i)] = i;
    for (int t = 0; t < Threads; ++t) {
        EXPECT_EQ(logged[t], all) << "log lines of thread " << t;
        EXPECT_EQ(traced[t], all) << "trace lines of thread " << t;
    }
}

TEST_F(LogThreads, AListenerThatLogsGoesOnAtOnce) {
    std::atomic<int> echoes = 0, seen = 0;
    int id = eng::Log::AddListener([&](eng::LogLevel, std::string_view message) {
        ++seen;
        // Echoes must not be echoed again, or the listener would call itself without end.
        if (message.starts_with("echo")) {
            ++echoes;
            return;
        }
        eng::Log::Info("echo of " + std::string(message));
    });
    OnThreads([](int t, int i) {
        if (i < 50) eng::Log::Info("thread " + std::to_string(t) + " line " + std::to_string(i));
    });
    eng::Log::RemoveListener(id);
    EXPECT_EQ(echoes, Threads * 50);
    // 6 threads times 50 lines give 300 messages and 300 echoes, so 600 calls.
    EXPECT_EQ(seen, Threads * 50 * 2);
}

TEST_F(LogThreads, ARemovedListenerIsNeverCalledAgain) {
    std::atomic<bool> removed = false;
    std::atomic<int> lateCalls = 0, calls = 0;
    int id = eng::Trace::AddListener([&](const eng::TraceLine&) {
        ++calls;
        // `removed` is set only after RemoveListener has returned, so a call still running at that
        // point counts as late too.
        if (removed) ++lateCalls;
    });
    std::thread remover([&] {
        while (calls < 100)
            std::this_thread::yield();
        eng::Trace::RemoveListener(id);
        removed = true;
    });
    OnThreads([](int t, int i) { eng::Trace::Emit("test", std::to_string(t) + " " + std::to_string(i)); });
    remover.join();
    EXPECT_TRUE(removed);
    EXPECT_EQ(lateCalls, 0);
}

TEST_F(LogThreads, AListenerRemovedByAnotherMissesTheLineBeingHandedOut) {
    int logFirst = 0, traceFirst = 0, logSecond = 0, traceSecond = 0, logCalls = 0, traceCalls = 0;
    // The id of the second listener is captured by reference because it is assigned only
    // afterwards. The zero count below also needs listeners to be called in the order they were
    // added.
    logFirst =
        eng::Log::AddListener([&](eng::LogLevel, std::string_view) { eng::Log::RemoveListener(logSecond); });
    logSecond = eng::Log::AddListener([&](eng::LogLevel, std::string_view) { ++logCalls; });
    traceFirst =
        eng::Trace::AddListener([&](const eng::TraceLine&) { eng::Trace::RemoveListener(traceSecond); });
    traceSecond = eng::Trace::AddListener([&](const eng::TraceLine&) { ++traceCalls; });
    eng::Log::Info("one line");
    eng::Trace::Emit("test", "one line");
    eng::Log::RemoveListener(logFirst);
    eng::Trace::RemoveListener(traceFirst);
    EXPECT_EQ(logCalls, 0);
    EXPECT_EQ(traceCalls, 0);
}

} // namespace
