/*
 * Connects a collider's stored settings to the physics world through m_Proxy, which is null while
 * the world holds nothing for it. Offset, trigger and density are stored first and the shape is
 * then rebuilt from them; friction and bounciness go to the live proxy first. Without a proxy the
 * setters only store, and the spatial queries return false or an empty Rect.
 */
#include "engine/physics/Collider2D.h"

#include "engine/backend/box2d/Box2DWorld.h"
#include "engine/core/FieldCodecs.h"
#include "engine/core/Object.h"
#include "engine/physics/PhysicsWorldAccess.h"
#include "engine/physics/Rigidbody2D.h"

namespace eng {

void Collider2D::Describe(Fields<Collider2D>& f) {
    f.Add("_Offset", &Collider2D::_Offset)
        .Add("_IsTrigger", &Collider2D::_IsTrigger)
        .Add("_Friction", &Collider2D::_Friction)
        .Add("_Bounciness", &Collider2D::_Bounciness)
        .Add("_Density", &Collider2D::_Density);
}

Collider2D::~Collider2D() {
    Leave();
}

void Collider2D::OnEnable() {
    if (Box2DWorld* w = PhysicsWorld()) w->EnableCollider(*this);
}

void Collider2D::OnDisable() {
    if (m_Proxy) PhysicsWorld()->RemoveCollider(*this);
}

void Collider2D::OnDestroy() {
    Leave();
}

// Reached from both OnDestroy and the destructor, so it may run twice for one collider; it does
// nothing when there is no world.
void Collider2D::Leave() {
    if (Box2DWorld* w = PhysicsWorldIfAny()) {
        w->RemoveCollider(*this);
        w->ForgetIgnores(*this);
    }
}

void Collider2D::Refresh() {
    if (m_Proxy) PhysicsWorld()->RebuildShape(*m_Proxy);
}

void Collider2D::SetIsTrigger(bool trigger) {
    _IsTrigger = trigger;
    Refresh();
}
void Collider2D::SetOffset(Vector2 offset) {
    _Offset = offset;
    Refresh();
}
float Collider2D::Friction() const {
    // The live proxy's value wins; the stored one answers when there is no proxy or the proxy has
    // none to give.
    return m_Proxy ? m_Proxy->Friction().value_or(_Friction) : _Friction;
}
void Collider2D::SetFriction(float friction) {
    // A value the world refuses leaves the field as it was, so getter and shape agree. Without a
    // proxy it is stored without that test.
    if (m_Proxy && !PhysicsWorld()->SetFriction(*m_Proxy, friction)) return;
    _Friction = friction;
}
float Collider2D::Bounciness() const {
    return m_Proxy ? m_Proxy->Bounciness().value_or(_Bounciness) : _Bounciness;
}
void Collider2D::SetBounciness(float bounciness) {
    if (m_Proxy && !PhysicsWorld()->SetBounciness(*m_Proxy, bounciness)) return;
    _Bounciness = bounciness;
}
void Collider2D::SetDensity(float density) {
    _Density = density;
    Refresh();
}

Rigidbody2D* Collider2D::AttachedRigidbody() const {
    if (m_Proxy) return m_Proxy->target.Get();
    return GetObject().GetComponentInParent<Rigidbody2D>();
}

bool Collider2D::OverlapPoint(Vector2 point) const {
    Box2DWorld* w = m_Proxy ? PhysicsWorld() : nullptr;
    if (!w) return false;
    w->Sync();
    // Sync can bring pending changes in and cost this collider its proxy, so the pointer is tested
    // again before use.
    return m_Proxy && w->TestPoint(*m_Proxy, point);
}

bool Collider2D::IsTouching(const Collider2D& other) const {
    Box2DWorld* w = m_Proxy ? PhysicsWorld() : nullptr;
    return w && w->IsTouching(*this, other);
}

Rect Collider2D::Bounds() const {
    Box2DWorld* w = m_Proxy ? PhysicsWorld() : nullptr;
    if (!w) return {};
    w->Sync();
    return m_Proxy ? w->Bounds(*m_Proxy) : Rect{};
}

} // namespace eng
