/*
 * Answers a hook's questions about the other party, and fetches contact points only when they are
 * first asked for.
 */
#include "engine/physics/Collision2D.h"

#include "engine/backend/box2d/Box2DWorld.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorldAccess.h"
#include "engine/physics/Rigidbody2D.h"

namespace eng {

Object* Collision2D::OtherObject() const {
    if (Rigidbody2D* rb = m_Other->AttachedRigidbody()) return &rb->GetObject();
    return &m_Other->GetObject();
}

Rigidbody2D* Collision2D::OtherRigidbody() const {
    return m_Other->AttachedRigidbody();
}

const std::vector<ContactPoint2D>& Collision2D::Contacts() const {
    if (!m_ContactsRead) {
        // Set before gathering, so an ended contact or an absent world gives an empty list once
        // and later calls return that same list.
        m_ContactsRead = true;
        if (!m_Ended)
            if (Box2DWorld* w = PhysicsWorld()) w->GatherContacts(*m_Self, *m_Other, m_Contacts);
    }
    return m_Contacts;
}

} // namespace eng
