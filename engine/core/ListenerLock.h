#pragma once
// The one lock held while log and trace lines reach their listeners, so that listeners are never
// called from two threads at once and see the lines in the order they were written. The log and the
// trace share it: a log line becomes a trace line, and a listener of either may write to the other,
// so two locks could be taken in opposite orders by two threads. It is recursive, so a listener that
// logs carries on at once (its line is delivered inside the call). A listener must not wait for
// another thread that logs.
#include <mutex>

namespace eng {

inline std::recursive_mutex& ListenerLock() {
    static std::recursive_mutex lock;
    return lock;
}

/// Whether listener `id` is still in `listeners` (pairs of id and callback): a line being handed out
/// skips one that an earlier listener removed.
template <class List> bool Listening(const List& listeners, int id) {
    for (const auto& entry : listeners)
        if (entry.first == id) return true;
    return false;
}

} // namespace eng
