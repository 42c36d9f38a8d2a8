#include "engine/core/Event.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace eng::event_detail {

EventHandlerId NextHandlerId() {
    // Unique across events, so a subsystem holding several events can remove by id alone.
    static EventHandlerId next = 0;
    return ++next;
}

bool OwnerAlive(const Component* owner, const std::weak_ptr<char>& ownerLife) {
    if (ownerLife.expired()) return false;
    return !owner->IsDestroying() && !owner->GetObject().IsDestroying();
}

std::weak_ptr<char> LifeOf(const Component& owner) {
    return owner.Life();
}

void LogFailure(const std::string& name, const std::string& what) {
    Log::Error(what.empty() ? name + " handler failed" : name + " handler failed: " + what);
}

} // namespace eng::event_detail
