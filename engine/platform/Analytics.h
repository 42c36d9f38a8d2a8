#pragma once
// Analytics events. Nothing leaves the device: each event goes to the log and to the trace as
// `analytics NAME DETAIL`. The game collects nothing about the child: no identifiers, ever.
#include <string_view>

namespace eng {

class Analytics {
public:
    /// Reports one named event (a level completed: the level's name), with an optional detail (the
    /// scene that opened). Empty names are ignored.
    static void LogEvent(std::string_view name, std::string_view detail = {});
};

} // namespace eng
