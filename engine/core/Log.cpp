/*
 * Sends each line through Write, which either parks it in the calling thread's held list or
 * delivers it to standard error, the trace and the listeners under ListenerLock. Held lines take
 * the normal route only when WriteHeld passes them to Write again.
 */
#include "engine/core/Log.h"

#include "engine/core/ListenerLock.h"
#include "engine/core/Trace.h"

#include <atomic>
#include <cstdio>
#include <utility>
#include <vector>

namespace eng {

namespace {
// Atomic because Write reads these flags on any thread, the first of them before taking the lock.
std::atomic<bool> g_Enabled = true;
std::atomic<bool> g_Echo = true;
// Points to a vector the caller owns, which must outlive the holding.
thread_local std::vector<Log::HeldLine>* t_Held = nullptr;
// Read and changed only under ListenerLock.
std::vector<std::pair<int, Log::Listener>> g_Listeners;
int g_NextListenerId = 1;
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
    // Tested before the enabled flag, so lines are held even while the log is off; the flag
    // decides when they are written.
    if (t_Held) {
        t_Held->push_back({level, std::string(message)});
        return;
    }
    if (!g_Enabled) return;
    // Worker threads log too: one line is echoed, traced and handed to the listeners as a whole.
    std::lock_guard lock(ListenerLock());
    // The length is passed along because a string_view need not end in a null character.
    if (g_Echo) std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), int(message.size()), message.data());
    std::string detail = LevelName(level);
    detail += ' ';
    detail += message;
    Trace::Emit("log", detail);
    if (g_Listeners.empty()) return;
    auto listeners = g_Listeners; // a listener may add or remove listeners, itself included
    for (auto& [id, fn] : listeners)
        if (Listening(g_Listeners, id)) fn(level, message);
}

int Log::AddListener(Listener listener) {
    std::lock_guard lock(ListenerLock());
    g_Listeners.emplace_back(g_NextListenerId, std::move(listener));
    // Ids only count up, so a stale id does not match a later listener.
    return g_NextListenerId++;
}

void Log::RemoveListener(int id) {
    std::lock_guard lock(ListenerLock()); // after this, no call to it runs or starts
    std::erase_if(g_Listeners, [id](const auto& l) { return l.first == id; });
}

void Log::HoldOnThisThread(std::vector<HeldLine>* into) {
    t_Held = into;
}

// Call it on a thread that is not holding, or the lines are just held again.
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
