/*
 * Passes the engine's 2D contact hooks on as events, giving handlers the relay's own object and
 * the other party. Subscribers get the relay through Attach and add themselves to the events they
 * need.
 */
#include "game/levels/Collider2DEvent.h"

#include "engine/core/Object.h"

Collider2DEvent* Collider2DEvent::Attach(eng::Object* object) {
    if (!object) return nullptr;
    // Reusing a relay already present lets several subscribers share one set of handler lists.
    if (auto* relay = object->GetComponent<Collider2DEvent>()) return relay;
    return object->AddComponent<Collider2DEvent>();
}

void Collider2DEvent::OnCollisionEnter2D(const eng::Collision2D& c) {
    Event_ColliderEnter2D.Raise(GetObject(), c);
}

void Collider2DEvent::OnCollisionStay2D(const eng::Collision2D& c) {
    Event_ColliderStay2D.Raise(GetObject(), c);
}

void Collider2DEvent::OnCollisionExit2D(const eng::Collision2D& c) {
    Event_ColliderExit2D.Raise(GetObject(), c);
}

void Collider2DEvent::OnTriggerEnter2D(eng::Collider2D& other) {
    Event_TriggerEnter2D.Raise(GetObject(), other);
}

void Collider2DEvent::OnTriggerStay2D(eng::Collider2D& other) {
    Event_TriggerStay2D.Raise(GetObject(), other);
}

void Collider2DEvent::OnTriggerExit2D(eng::Collider2D& other) {
    Event_TriggerExit2D.Raise(GetObject(), other);
}
