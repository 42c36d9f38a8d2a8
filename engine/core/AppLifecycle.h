#pragma once
// The app's life on the device: paused (sent to the background, where a phone may kill it without
// warning), resumed, and quitting. The platform backend and the runner raise these; components that
// keep unsaved work listen.
#include <functional>

namespace eng {

class Component;

enum class AppLifecycleEvent {
    Paused,   ///< about to go to the background (or the window was minimised)
    Resumed,  ///< back in the foreground
    Quitting, ///< the run ends: window closed, the system ends the app, or a headless run is over
};

class AppLifecycle {
public:
    using Handler = std::function<void(AppLifecycleEvent)>;
    /// Adds a handler that lives no longer than `owner`; returns its id for Remove.
    static int Add(const Component* owner, Handler handler);
    static void Remove(int id);
    /// Calls every live handler, on the main thread.
    static void Raise(AppLifecycleEvent e);
    /// Live handlers.
    static size_t Count();
};

} // namespace eng
