#pragma once
// Analytics events. Nothing leaves the device: each event goes to the log and to the trace as
// `analytics NAME`. The game collects nothing about the child.
#include <string_view>

namespace eng {

class Analytics {
public:
    /// Reports one named event (a level completed: the level's name). Empty names are ignored.
    static void LogEvent(std::string_view name);
};

} // namespace eng
