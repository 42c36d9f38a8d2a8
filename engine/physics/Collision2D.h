#pragma once
// What a collision hook receives: the other party and, on request, the contact points. Valid only
// during the hook call.
#include "engine/core/Math.h"
#include "engine/physics/PhysicsTypes.h"

#include <vector>

namespace eng {

class Collider2D;
class Object;
class Rigidbody2D;

struct Collision2D {
public:
    Collision2D(Collider2D* self, Collider2D* other, Vector2 relativeVelocity, bool ended)
        : m_Self(self), m_Other(other), m_RelativeVelocity(relativeVelocity), m_Ended(ended) {}

    /// The other party's object: the object of its body, or of its collider when it has none.
    Object* OtherObject() const;
    Collider2D* OtherCollider() const { return m_Other; }
    /// The other party's body; nullptr for a static collider.
    Rigidbody2D* OtherRigidbody() const;
    /// This side's collider.
    Collider2D* Collider() const { return m_Self; }
    /// Velocity of the other body relative to this one, world units per second; on enter it is the
    /// velocity just before the bodies met.
    Vector2 RelativeVelocity() const { return m_RelativeVelocity; }
    /// Contact points now (empty on exit), gathered on first use.
    const std::vector<ContactPoint2D>& Contacts() const;
    int ContactCount() const { return int(Contacts().size()); }

private:
    Collider2D* m_Self;
    Collider2D* m_Other;
    Vector2 m_RelativeVelocity;
    bool m_Ended;
    mutable bool m_ContactsRead = false;
    mutable std::vector<ContactPoint2D> m_Contacts;
};

} // namespace eng
