#pragma once
// The last lines of the engine log, kept for the debug console from the moment it exists. Lines
// written on a worker thread wait in a queue of their own until the main thread takes them in.
#include "engine/core/Log.h"

#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace eng {

struct ConsoleLine {
    /// Game time in seconds when the line was written.
    float time = 0;
    LogLevel level = LogLevel::Info;
    std::string message;
};

class ConsoleLog {
public:
    /// Lines beyond this many drop the oldest: a long session stays small.
    static constexpr std::size_t Capacity = 2000;

    ConsoleLog();
    ~ConsoleLog();
    ConsoleLog(const ConsoleLog&) = delete;
    ConsoleLog& operator=(const ConsoleLog&) = delete;

    const std::deque<ConsoleLine>& Lines() const { return m_Lines; }
    /// The lines at `minimum` or above, oldest first.
    std::vector<const ConsoleLine*> LinesAtOrAbove(LogLevel minimum) const;
    void Clear() { m_Lines.clear(); }
    /// Main thread: takes in the lines that worker threads wrote meanwhile.
    void TakeWorkerLines();

private:
    void Add(LogLevel level, std::string_view message);
    void Keep(ConsoleLine line);
    std::deque<ConsoleLine> m_Lines;
    int m_ListenerId = 0;
    std::thread::id m_MainThread = std::this_thread::get_id();
    std::mutex m_WorkerMutex;
    std::vector<ConsoleLine> m_WorkerLines;
};

} // namespace eng
