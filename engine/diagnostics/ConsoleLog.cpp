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
    if (m_Lines.size() >= Capacity) m_Lines.pop_front();
    m_Lines.push_back({Time::TimeSinceStart(), level, std::string(message)});
}

std::vector<const ConsoleLine*> ConsoleLog::LinesAtOrAbove(LogLevel minimum) const {
    std::vector<const ConsoleLine*> lines;
    for (const ConsoleLine& line : m_Lines)
        if (int(line.level) >= int(minimum)) lines.push_back(&line);
    return lines;
}

} // namespace eng
