#pragma once
// The contact relay: turns the engine's contact hooks of one object into lists of handlers that any
// component can subscribe to. The relay does not filter: each subscriber checks the other party.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace eng {
class Object;
struct Collision2D;
class Collider2D;
} // namespace eng

class Collider2DEvent : public eng::Component {
public:
    using Base = eng::Component;
    static constexpr const char* TypeName = "Collider2DEvent";

    /// A list of handlers taking (the relay's own object, the collision record: valid only during
    /// the call).
    using CollisionEvent = eng::Event<eng::Object&, const eng::Collision2D&>;
    /// A list of handlers taking (the relay's own object, the other collider).
    using TriggerEvent = eng::Event<eng::Object&, eng::Collider2D&>;
    using CollisionHandler = CollisionEvent::Handler;
    using TriggerHandler = TriggerEvent::Handler;

    // Handlers run in the order they were added; one that throws stops the ones after it for that
    // contact (the failure goes to the log, not into the physics step).
    CollisionEvent Event_ColliderEnter2D{"Event_ColliderEnter2D", eng::HandlerFailure::StopTheRest};
    CollisionEvent Event_ColliderStay2D{"Event_ColliderStay2D", eng::HandlerFailure::StopTheRest};
    CollisionEvent Event_ColliderExit2D{"Event_ColliderExit2D", eng::HandlerFailure::StopTheRest};
    TriggerEvent Event_TriggerEnter2D{"Event_TriggerEnter2D", eng::HandlerFailure::StopTheRest};
    TriggerEvent Event_TriggerStay2D{"Event_TriggerStay2D", eng::HandlerFailure::StopTheRest};
    TriggerEvent Event_TriggerExit2D{"Event_TriggerExit2D", eng::HandlerFailure::StopTheRest};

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
