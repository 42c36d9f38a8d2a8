/*
 * Turns the renderer's visibility callbacks into events, unless the game is quitting; Attach
 * reuses a relay so that an object's handlers share one.
 */
#include "game/levels/VisibleEvent.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"

VisibleEvent* VisibleEvent::Attach(eng::Object* object) {
    if (!object) return nullptr;
    if (auto* relay = object->GetComponent<VisibleEvent>()) return relay;
    return object->AddComponent<VisibleEvent>();
}

bool VisibleEvent::SwitchOffWhenQuitting() {
    // Without an engine there is no quit request to read, and the events still go out.
    if (!eng::Engine::Exists() || !eng::Engine::Get().QuitRequested()) return false;
    SetEnabled(false);
    return true;
}

void VisibleEvent::OnBecameVisible() {
    if (SwitchOffWhenQuitting()) return;
    Event_BecameVisible.Raise();
}

void VisibleEvent::OnBecameInvisible() {
    if (SwitchOffWhenQuitting()) return;
    Event_BecameInvisible.Raise();
}
