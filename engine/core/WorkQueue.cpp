#include "engine/core/WorkQueue.h"

#include <exception>
#include <string>

namespace eng {

WorkQueue::~WorkQueue() {
    {
        std::lock_guard lock(m_Mutex);
        m_Stopping = true;
    }
    m_WorkArrived.notify_all();
    if (m_Worker.joinable()) m_Worker.join();
    for (const Job& job : m_Finished)
        Log::WriteHeld(job.log);
}

void WorkQueue::Post(Work work, Work done) {
    {
        std::lock_guard lock(m_Mutex);
        m_Queued.push_back(Job{std::move(work), std::move(done), {}});
        ++m_Unpolled;
        if (!m_Worker.joinable()) m_Worker = std::thread([this] { Run(); });
    }
    m_WorkArrived.notify_one();
}

void WorkQueue::Run() {
    std::unique_lock lock(m_Mutex);
    for (;;) {
        m_WorkArrived.wait(lock, [this] { return m_Stopping || !m_Queued.empty(); });
        // Stopping still finishes what was posted: a save in the queue must reach the disk.
        if (m_Queued.empty()) return;
        Job job = std::move(m_Queued.front());
        m_Queued.pop_front();
        ++m_Running;
        lock.unlock();
        Log::HoldOnThisThread(&job.log);
        RunGuarded(job.work);
        Log::HoldOnThisThread(nullptr);
        lock.lock();
        --m_Running;
        m_Finished.push_back(std::move(job));
        m_WorkDone.notify_all();
    }
}

// A job that throws must not end the game from a thread nobody watches: it is logged, its `done`
// still runs and the jobs after it go on.
void WorkQueue::RunGuarded(const Work& work) {
    if (!work) return;
    try {
        work();
    } catch (const std::exception& e) {
        Log::Error(std::string("A background job failed: ") + e.what());
    } catch (...) {
        Log::Error("A background job failed");
    }
}

void WorkQueue::Poll() {
    std::deque<Job> finished;
    {
        std::lock_guard lock(m_Mutex);
        finished.swap(m_Finished);
    }
    for (Job& job : finished) {
        Log::WriteHeld(job.log);
        {
            std::lock_guard lock(m_Mutex);
            --m_Unpolled;
        }
        if (job.done) job.done(); // may post again
    }
}

void WorkQueue::Finish() {
    {
        std::unique_lock lock(m_Mutex);
        m_WorkDone.wait(lock, [this] { return m_Queued.empty() && m_Running == 0; });
    }
    Poll();
}

std::size_t WorkQueue::Pending() const {
    std::lock_guard lock(m_Mutex);
    return m_Unpolled;
}

} // namespace eng
