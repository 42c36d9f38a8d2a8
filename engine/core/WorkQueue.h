#pragma once
// Slow work taken off the main thread (waiting for the disk while saving, decoding a picture from
// the data folder), done one job after another in the order posted, on a worker thread of the
// queue's own. The main thread posts and polls: what a job logs is held and written on the main
// thread, and each job's `done` runs there, in posting order, from Poll or Finish.
#include "engine/core/Log.h"

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace eng {

class WorkQueue {
public:
    using Work = std::function<void()>;

    WorkQueue() = default;
    /// Waits for the jobs still queued and writes what they logged; their `done` is not run (the
    /// owner is going). Owners that need it call Finish first.
    ~WorkQueue();
    WorkQueue(const WorkQueue&) = delete;
    WorkQueue& operator=(const WorkQueue&) = delete;

    /// Main thread: queues `work` for the worker, after every job posted before it. `done` runs on
    /// the main thread once `work` finished (from Poll or Finish). The worker starts with the first job.
    void Post(Work work, Work done = {});
    /// Main thread: writes what finished jobs logged and runs their `done`, in posting order. Never waits.
    void Poll();
    /// Main thread: waits until every job posted so far finished, then polls.
    void Finish();
    /// Jobs posted whose `done` has not run yet.
    std::size_t Pending() const;

private:
    struct Job {
        Work work, done;
        std::vector<Log::HeldLine> log;
    };
    void Run();
    static void RunGuarded(const Work& work);

    mutable std::mutex m_Mutex;
    std::condition_variable m_WorkArrived, m_WorkDone;
    std::deque<Job> m_Queued;   // waiting for the worker
    std::deque<Job> m_Finished; // waiting for the main thread
    std::size_t m_Running = 0;  // taken by the worker, not finished yet
    std::size_t m_Unpolled = 0; // posted, `done` not run yet
    bool m_Stopping = false;
    std::thread m_Worker;
};

} // namespace eng
