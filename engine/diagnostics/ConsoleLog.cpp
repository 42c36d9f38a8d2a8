/*
 * Turns engine log messages into time-stamped lines. A message from the thread that built the
 * object goes straight into m_Lines; one from another thread waits in m_WorkerLines, under the
 * mutex, until TakeWorkerLines moves it over. m_Lines is used without a lock, so its readers
 * belong on the main thread.
 */
#include "engine/diagnostics/ConsoleLog.h"

#include "engine/core/Time.h"

namespace eng {

ConsoleLog::ConsoleLog() {
    m_ListenerId =
        Log::AddListener([this](LogLevel level, std::string_view message) { Add(level, message); });
}

ConsoleLog::~ConsoleLog() {
    Log::RemoveListener(m_ListenerId);
}

void ConsoleLog::Add(LogLevel level, std::string_view message) {
    ConsoleLine line{Time::TimeSinceStart(), level, std::string(message)};
    if (std::this_thread::get_id() == m_MainThread) {
        Keep(std::move(line));
        return;
    }
    std::lock_guard lock(m_WorkerMutex);
    // A full queue turns new lines away, whereas Keep drops the oldest.
    if (m_WorkerLines.size() < Capacity) m_WorkerLines.push_back(std::move(line));
}

void ConsoleLog::TakeWorkerLines() {
    std::vector<ConsoleLine> lines;
    {
        std::lock_guard lock(m_WorkerMutex);
        lines.swap(m_WorkerLines);
    }
    for (ConsoleLine& line : lines)
        Keep(std::move(line));
}

void ConsoleLog::Keep(ConsoleLine line) {
    if (m_Lines.size() >= Capacity) m_Lines.pop_front();
    m_Lines.push_back(std::move(line));
}

// Each pointer refers into m_Lines and lasts until its line is dropped or cleared.
std::vector<const ConsoleLine*> ConsoleLog::LinesAtOrAbove(LogLevel minimum) const {
    std::vector<const ConsoleLine*> lines;
    for (const ConsoleLine& line : m_Lines)
        if (int(line.level) >= int(minimum)) lines.push_back(&line);
    return lines;
}

} // namespace eng
