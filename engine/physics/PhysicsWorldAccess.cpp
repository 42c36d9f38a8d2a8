/*
 * Looks up the current system's world on each call, so a returned pointer must not outlive that
 * system. The warning appears once per process, however many components ask.
 */
#include "engine/physics/PhysicsWorldAccess.h"

#include "engine/core/Log.h"
#include "engine/physics/PhysicsSystem.h"

namespace eng {

Box2DWorld* PhysicsWorld() {
    if (PhysicsSystem* s = PhysicsSystem::Current()) return &s->World();
    static bool warned = false;
    if (!warned) {
        warned = true;
        Log::Warning("Physics components used without a PhysicsSystem; they do nothing");
    }
    return nullptr;
}

Box2DWorld* PhysicsWorldIfAny() {
    PhysicsSystem* s = PhysicsSystem::Current();
    return s ? &s->World() : nullptr;
}

} // namespace eng
