#include "engine/core/Log.h"

#include "engine/core/Trace.h"

#include <cstdio>

namespace eng {

namespace {
bool g_Enabled = true;
bool g_Echo = true;
thread_local std::vector<Log::HeldLine>* t_Held = nullptr;
} // namespace

const char* Log::LevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Info:
        return "info";
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Error:
        return "error";
    }
    return "info";
}

void Log::Write(LogLevel level, std::string_view message) {
    if (t_Held) {
        t_Held->push_back({level, std::string(message)});
        return;
    }
    if (!g_Enabled) return;
    if (g_Echo) std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), int(message.size()), message.data());
    std::string detail = LevelName(level);
    detail += ' ';
    detail += message;
    Trace::Emit("log", detail);
}

void Log::HoldOnThisThread(std::vector<HeldLine>* into) {
    t_Held = into;
}

void Log::WriteHeld(const std::vector<HeldLine>& lines) {
    for (const HeldLine& line : lines)
        Write(line.level, line.message);
}

void Log::SetEnabled(bool enabled) {
    g_Enabled = enabled;
}
bool Log::Enabled() {
    return g_Enabled;
}
void Log::SetEchoToStderr(bool echo) {
    g_Echo = echo;
}

} // namespace eng
