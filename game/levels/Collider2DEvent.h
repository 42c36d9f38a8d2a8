#pragma once
// The contact relay: turns the engine's contact hooks of one object into lists of handlers that any
// component can subscribe to. The relay does not filter: each subscriber checks the other party.
#include "engine/core/Component.h"
#include "game/levels/HandlerList.h"

namespace eng {
class Object;
struct Collision2D;
class Collider2D;
} // namespace eng

class Collider2DEvent : public eng::Component {
public:
    using Base = eng::Component;
    static constexpr const char* TypeName = "Collider2DEvent";

    /// (the relay's own object, the collision record: valid only during the call).
    using CollisionHandler = HandlerList<eng::Object&, const eng::Collision2D&>;
    /// (the relay's own object, the other collider).
    using TriggerHandler = HandlerList<eng::Object&, eng::Collider2D&>;

    CollisionHandler Event_ColliderEnter2D;
    CollisionHandler Event_ColliderStay2D;
    CollisionHandler Event_ColliderExit2D;
    TriggerHandler Event_TriggerEnter2D;
    TriggerHandler Event_TriggerStay2D;
    TriggerHandler Event_TriggerExit2D;

    /// The relay on `object`, added when it has none; nullptr only for a null object.
    static Collider2DEvent* Attach(eng::Object* object);
    static Collider2DEvent* Attach(eng::Object& object) { return Attach(&object); }

    // Contact hooks of the engine, on the physics step that reported the contact.
    void OnCollisionEnter2D(const eng::Collision2D& c) override;
    void OnCollisionStay2D(const eng::Collision2D& c) override;
    void OnCollisionExit2D(const eng::Collision2D& c) override;
    void OnTriggerEnter2D(eng::Collider2D& other) override;
    void OnTriggerStay2D(eng::Collider2D& other) override;
    void OnTriggerExit2D(eng::Collider2D& other) override;
};
