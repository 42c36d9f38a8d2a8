// Feeds arbitrary text to the --script reader. Every event it keeps must be one the game can replay:
// a known kind, a finite time of at least 0, a point on the screen, a finger 0..31, a key named; and
// the events come back in time order. Nothing may crash, hang or read out of bounds.
#include "engine/core/Log.h"
#include "engine/input/ScriptedInput.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

bool Playable(const eng::ScriptEvent& e) {
    using K = eng::ScriptEvent::Kind;
    if (!std::isfinite(e.time) || e.time < 0) return false;
    if (e.kind == K::Key || e.kind == K::KeyDown || e.kind == K::KeyUp) return !e.key.empty();
    return e.point.x >= 0 && e.point.x <= 1 && e.point.y >= 0 && e.point.y <= 1 && e.finger >= 0 &&
           e.finger <= 31;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        eng::Log::SetEnabled(false);
        return true;
    }();
    (void)quiet;
    auto events =
        eng::ScriptedInput::Parse(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz");
    for (std::size_t i = 0; i < events.size(); ++i) {
        if (!Playable(events[i])) std::abort();
        if (i && events[i].time < events[i - 1].time) std::abort();
    }
    return 0;
}
