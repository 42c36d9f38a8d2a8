/*
 * Keeps app lifecycle handlers in one event shared by the whole process, a function-local static,
 * so it is built on first use whatever the order of static initialisation.
 */
#include "engine/core/AppLifecycle.h"

#include "engine/core/Event.h"

namespace eng {
namespace {

Event<AppLifecycleEvent>& Handlers() {
    static Event<AppLifecycleEvent> handlers("AppLifecycle");
    return handlers;
}

} // namespace

int AppLifecycle::Add(const Component* owner, Handler handler) {
    return Handlers().Add(owner, std::move(handler));
}

void AppLifecycle::Remove(int id) {
    Handlers().Remove(id);
}

void AppLifecycle::Raise(AppLifecycleEvent e) {
    Handlers().Raise(e);
}

size_t AppLifecycle::Count() {
    return Handlers().Count();
}

} // namespace eng
