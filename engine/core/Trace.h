#pragma once
// One line per engine event ("<game time> <kind> <detail>"), for scripted runs and tests.
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

namespace eng {

struct TraceLine {
    float time = 0;
    std::string kind;
    std::string detail;
};

class Trace {
public:
    using Listener = std::function<void(const TraceLine&)>;
    /// Print every line to `out` (nullptr stops printing).
    static void SetOutput(std::FILE* out);
    /// Listeners see every line whether or not printing is on; returns an id for RemoveListener.
    /// Lines come from any thread; listeners are called one line at a time under the lock shared
    /// with the log (ListenerLock.h), so a listener that keeps lines for the main thread guards them.
    static int AddListener(Listener listener);
    /// Once it returns, the listener is not running on any thread and is never called again.
    static void RemoveListener(int id);
    static void Emit(std::string_view kind, std::string_view detail);
    /// True when anything would see a line (lets callers skip building details).
    static bool Active();
};

} // namespace eng
