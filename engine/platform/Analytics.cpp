#include "engine/platform/Analytics.h"

#include "engine/core/Log.h"
#include "engine/core/Trace.h"

#include <string>

namespace eng {

void Analytics::LogEvent(std::string_view name) {
    if (name.empty()) {
        Log::Warning("Analytics event without a name ignored");
        return;
    }
    Log::Info("Analytics event " + std::string(name));
    Trace::Emit("analytics", name);
}

} // namespace eng
