// The queue for slow work off the main thread: jobs run in order on its worker, what they log and
// their `done` reach the main thread only when it polls, and a queue going away finishes its jobs.
#include "engine/core/WorkQueue.h"
#include "engine/core/Log.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

TEST(WorkQueueTest, JobsRunInOrderOffTheMainThreadAndReportOnItWhenPolled) {
    TestEngine engine;
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<int> ran, reported;
    std::atomic<bool> ranOnMain{false}, lastRan{false};
    {
        eng::WorkQueue queue;
        for (int i = 0; i < 5; ++i)
            queue.Post(
                [&, i] {
                    if (std::this_thread::get_id() == mainThread) ranOnMain = true;
                    ran.push_back(i);
                    eng::Log::Warning("job " + std::to_string(i));
                },
                [&, i] {
                    EXPECT_EQ(std::this_thread::get_id(), mainThread);
                    reported.push_back(i);
                });
        EXPECT_EQ(queue.Pending(), 5u);
        EXPECT_TRUE(reported.empty());
        EXPECT_FALSE(engine.Traced("log", "job"));

        queue.Finish();
        EXPECT_FALSE(ranOnMain);
        EXPECT_EQ(ran, (std::vector<int>{0, 1, 2, 3, 4}));
        EXPECT_EQ(reported, ran);
        EXPECT_EQ(queue.Pending(), 0u);
        std::vector<std::string> lines;
        for (const eng::TraceLine& line : engine.TraceLines())
            if (line.kind == "log" && line.detail.find("job ") != std::string::npos)
                lines.push_back(line.detail);
        EXPECT_EQ(lines, (std::vector<std::string>{"warning job 0", "warning job 1", "warning job 2",
                                                   "warning job 3", "warning job 4"}));

        // A queue that goes away finishes what it holds; only its owner's `done` is left out.
        queue.Post(
            [&] {
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                lastRan = true;
                eng::Log::Info("last job");
            },
            [] { ADD_FAILURE() << "done ran from the destructor"; });
    }
    EXPECT_TRUE(lastRan);
    EXPECT_TRUE(engine.Traced("log", "info last job"));
}

TEST(WorkQueueTest, AThrowingJobIsLoggedAndTheQueueGoesOn) {
    TestEngine engine;
    eng::WorkQueue queue;
    bool failedDone = false, nextRan = false;
    queue.Post([] { throw std::runtime_error("disk gone"); }, [&] { failedDone = true; });
    queue.Post([&] { nextRan = true; });
    queue.Finish();
    EXPECT_TRUE(failedDone);
    EXPECT_TRUE(nextRan);
    EXPECT_TRUE(engine.Traced("log", "error A background job failed: disk gone"));
}
