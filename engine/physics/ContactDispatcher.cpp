/*
 * Turns one contact between two colliders into hook calls on both sides. Deliver builds a Side for
 * the first party and then one for the second; each calls the collider's own object, then the
 * body's object if that is another one. Hooks may destroy what is being walked, so delivery
 * watches both colliders and stops once either is gone.
 */
#include "engine/physics/ContactDispatcher.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Joint2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace eng {

namespace {

// The physics components answer no contact hooks; skipping them keeps resting piles cheap.
bool IsPhysicsComponent(const Component& c) {
    static const TypeInfo* body = &TypeRegistry::Of<Rigidbody2D>();
    static const TypeInfo* collider = &TypeRegistry::Of<Collider2D>();
    static const TypeInfo* joint = &TypeRegistry::Of<Joint2D>();
    const TypeInfo* t = &c.Type();
    // Colliders and joints are recognised by their direct base type, the body by its exact type.
    return t == body || t->base == collider || t->base == joint;
}

// One direction of a contact: whom to call, and what they are told about the other collider.
struct Side {
    ContactPhase phase;
    bool trigger;
    Collider2D& self;
    Rigidbody2D* body;
    Object* object;
    Object* bodyObject;
    Collider2D& other;
    Vector2 relativeVelocity;
    // Made before the first hook call, since a hook may destroy either collider or the object.
    Ref<Collider2D> selfAlive, otherAlive;
    bool guarded = false;

    bool Alive() { return selfAlive && otherAlive; }

    /// Calls the hooks on `o`; false once a hook destroyed one of the colliders.
    bool CallOn(Object& o) {
        // True here means "carry on": an inactive or dying object is skipped without ending the
        // delivery.
        if (!o.ActiveInHierarchy() || o.IsDestroying()) return true;
        Ref<Object> objectAlive;
        const auto& comps = o.Components();
        // The list is the object's own and a hook may change it, so the loop goes by index and
        // rereads the size each time.
        for (size_t i = 0; i < comps.size(); ++i) {
            Component* c = comps[i].get();
            if (c == &self || c == body || IsPhysicsComponent(*c) || !c->IsActiveAndEnabled()) continue;
            // The references are made only when a hook is about to run, so contacts nobody listens
            // to do not pay for them.
            if (!guarded) {
                guarded = true;
                selfAlive.Reset(&self);
                otherAlive.Reset(&other);
            }
            if (!objectAlive) objectAlive.Reset(&o);
            if (trigger) {
                switch (phase) {
                case ContactPhase::Enter:
                    c->OnTriggerEnter2D(other);
                    break;
                case ContactPhase::Stay:
                    c->OnTriggerStay2D(other);
                    break;
                case ContactPhase::Exit:
                    c->OnTriggerExit2D(other);
                    break;
                }
            } else {
                Collision2D collision(&self, &other, relativeVelocity, phase == ContactPhase::Exit);
                switch (phase) {
                case ContactPhase::Enter:
                    c->OnCollisionEnter2D(collision);
                    break;
                case ContactPhase::Stay:
                    c->OnCollisionStay2D(collision);
                    break;
                case ContactPhase::Exit:
                    c->OnCollisionExit2D(collision);
                    break;
                }
            }
            if (!Alive()) return false;
            // The colliders live but this object is gone, and its component list with it: leave
            // the loop, yet let delivery go on.
            if (!objectAlive) return true;
        }
        return true;
    }

    bool Deliver() {
        if (!CallOn(*object)) return false;
        // While guarded is false the references were never set and Alive() would say false, though
        // no hook ran and nothing can have died.
        if (bodyObject && (!guarded || Alive())) return CallOn(*bodyObject);
        return true;
    }
};

} // namespace

// Errs towards true: a component counts even if it is disabled or overrides no hook.
bool ContactDispatcher::MayListen(const Object& o, const Component* known, const Component* known2) {
    for (const auto& c : o.Components())
        if (c.get() != known && c.get() != known2 && !IsPhysicsComponent(*c)) return true;
    return false;
}

ContactParty ContactParty::Of(Collider2D& collider, Vector2 velocity) {
    Rigidbody2D* body = collider.AttachedRigidbody();
    Object* object = &collider.GetObject();
    // Stays null when collider and body share an object, so its components are not called twice
    // for one contact.
    Object* bodyObject = body && &body->GetObject() != object ? &body->GetObject() : nullptr;
    return {&collider, body, velocity, object, bodyObject};
}

void ContactDispatcher::Deliver(ContactPhase phase, bool trigger, const ContactParty& a,
                                const ContactParty& b) {
    // Each side gets the other's velocity minus its own. With a at (3, 0) and b at (1, 0), a's
    // hooks see (-2, 0) and b's see (2, 0).
    Side first{phase,    trigger,      *a.collider, a.body,
               a.object, a.bodyObject, *b.collider, b.velocity - a.velocity};
    if (!first.Deliver()) return;
    if (first.guarded && !first.Alive()) return;
    // After a hook ran, the other side's body may be gone (its collider is not): look again.
    ContactParty other = first.guarded ? ContactParty::Of(*b.collider, b.velocity) : b;
    Side second{phase,        trigger,          *other.collider, other.body,
                other.object, other.bodyObject, *a.collider,     a.velocity - other.velocity};
    second.Deliver();
}

} // namespace eng
