#include "engine/core/Trace.h"

#include "engine/core/Time.h"

#include <utility>
#include <vector>

namespace eng {

namespace {
std::FILE* g_Out = nullptr;
std::vector<std::pair<int, Trace::Listener>> g_Listeners;
int g_NextId = 1;
} // namespace

void Trace::SetOutput(std::FILE* out) {
    g_Out = out;
}

int Trace::AddListener(Listener listener) {
    g_Listeners.emplace_back(g_NextId, std::move(listener));
    return g_NextId++;
}

void Trace::RemoveListener(int id) {
    std::erase_if(g_Listeners, [id](const auto& l) { return l.first == id; });
}

bool Trace::Active() {
    return g_Out || !g_Listeners.empty();
}

void Trace::Emit(std::string_view kind, std::string_view detail) {
    if (!Active()) return;
    TraceLine line{Time::TimeSinceStart(), std::string(kind), std::string(detail)};
    if (g_Out) {
        std::fprintf(g_Out, "%.3f %s %s\n", line.time, line.kind.c_str(), line.detail.c_str());
        std::fflush(g_Out);
    }
    auto listeners = g_Listeners; // a listener may remove itself
    for (auto& [id, fn] : listeners)
        fn(line);
}

} // namespace eng
