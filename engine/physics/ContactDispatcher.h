#pragma once
// Calls the contact hooks of the components on the objects of two colliders: each collider's own
// object and, when different, the object of the body it moves with. Only enabled components on
// active objects are called.
#include "engine/core/Math.h"

namespace eng {

class Collider2D;
class Component;
class Object;
class Rigidbody2D;

enum class ContactPhase { Enter, Stay, Exit };

/// One side of a contact: its collider, the body it moves with (nullptr: static) and that body's velocity.
struct ContactParty {
    Collider2D* collider;
    Rigidbody2D* body;
    Vector2 velocity;
    /// The collider's object, and the body's when that is another one (else nullptr).
    Object* object;
    Object* bodyObject;
    static ContactParty Of(Collider2D& collider, Vector2 velocity);
};

class ContactDispatcher {
public:
    static void Deliver(ContactPhase phase, bool trigger, const ContactParty& a, const ContactParty& b);
    /// Whether `o` has a component that may answer contact hooks (anything but the physics
    /// components); `known` and `known2` are physics components of `o` the caller already knows.
    static bool MayListen(const Object& o, const Component* known = nullptr,
                          const Component* known2 = nullptr);
};

} // namespace eng
