#pragma once
// The engine log: info, warnings and errors to standard error and to the trace.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class LogLevel { Info, Warning, Error };

class Log {
public:
    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }
    static void Write(LogLevel level, std::string_view message);
    /// Switches the whole log on or off (the game's debug setting).
    static void SetEnabled(bool enabled);
    static bool Enabled();
    /// Also print to standard error (off in tests that read the trace only).
    static void SetEchoToStderr(bool echo);
    static const char* LevelName(LogLevel level);

    /// A line written on a worker thread, kept for the main thread to write.
    struct HeldLine {
        LogLevel level;
        std::string message;
    };
    /// Lines written on this thread go to `into` instead (nullptr: written again): the log and the
    /// trace belong to the main thread.
    static void HoldOnThisThread(std::vector<HeldLine>* into);
    /// Writes held lines in their order.
    static void WriteHeld(const std::vector<HeldLine>& lines);
    /// Listeners see every line written while the log is on (the debug console keeps them);
    /// returns an id for RemoveListener. A line written on any thread that does not hold its lines
    /// reaches them on that thread, one line at a time and in order, under the lock shared with the
    /// trace (ListenerLock.h); a listener may log (its line is delivered within the call).
    using Listener = std::function<void(LogLevel level, std::string_view message)>;
    static int AddListener(Listener listener);
    /// Once it returns, the listener is not running on any thread and is never called again.
    static void RemoveListener(int id);
};

} // namespace eng
