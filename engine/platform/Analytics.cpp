/*
 * Joins name and detail with one space, so log and trace carry identical text; an event without a
 * name leaves only a warning.
 */
#include "engine/platform/Analytics.h"

#include "engine/core/Log.h"
#include "engine/core/Trace.h"

#include <string>

namespace eng {

void Analytics::LogEvent(std::string_view name, std::string_view detail) {
    if (name.empty()) {
        Log::Warning("Analytics event without a name ignored");
        return;
    }
    std::string event(name);
    if (!detail.empty()) event += ' ' + std::string(detail);
    Log::Info("Analytics event " + event);
    Trace::Emit("analytics", event);
}

} // namespace eng
