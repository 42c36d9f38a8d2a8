#include "engine/core/Trace.h"

#include "engine/core/ListenerLock.h"
#include "engine/core/Time.h"

#include <atomic>
#include <utility>
#include <vector>

namespace eng {

namespace {
std::atomic<std::FILE*> g_Out = nullptr;
std::vector<std::pair<int, Trace::Listener>> g_Listeners;
std::atomic<bool> g_HasListeners = false; // read without the lock by Active()
int g_NextId = 1;
} // namespace

void Trace::SetOutput(std::FILE* out) {
    std::lock_guard lock(ListenerLock()); // a line being printed finishes on the old output
    g_Out = out;
}

int Trace::AddListener(Listener listener) {
    std::lock_guard lock(ListenerLock());
    g_Listeners.emplace_back(g_NextId, std::move(listener));
    g_HasListeners = true;
    return g_NextId++;
}

void Trace::RemoveListener(int id) {
    std::lock_guard lock(ListenerLock()); // after this, no call to it runs or starts
    std::erase_if(g_Listeners, [id](const auto& l) { return l.first == id; });
    g_HasListeners = !g_Listeners.empty();
}

bool Trace::Active() {
    return g_Out.load() || g_HasListeners.load();
}

void Trace::Emit(std::string_view kind, std::string_view detail) {
    if (!Active()) return;
    TraceLine line{Time::TimeSinceStart(), std::string(kind), std::string(detail)};
    // Worker threads trace too (downloads, loads): lines are printed and delivered one at a time.
    std::lock_guard lock(ListenerLock());
    if (std::FILE* out = g_Out.load()) {
        std::fprintf(out, "%.3f %s %s\n", line.time, line.kind.c_str(), line.detail.c_str());
        std::fflush(out);
    }
    auto listeners = g_Listeners; // a listener may add or remove listeners, itself included
    for (auto& [id, fn] : listeners)
        if (Listening(g_Listeners, id)) fn(line);
}

} // namespace eng
