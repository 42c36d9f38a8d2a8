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
    if (m_Proxy || m_IgnoreCount)
        if (Box2DWorld* w = PhysicsWorld()) {
            w->RemoveCollider(*this);
            w->ForgetIgnores(*this);
        }
}

void Collider2D::OnEnable() {
    if (Box2DWorld* w = PhysicsWorld()) w->EnableCollider(*this);
}

void Collider2D::OnDisable() {
    if (m_Proxy) PhysicsWorld()->RemoveCollider(*this);
}

void Collider2D::OnDestroy() {
    if (Box2DWorld* w = m_Proxy || m_IgnoreCount ? PhysicsWorld() : nullptr) {
        w->RemoveCollider(*this);
        w->ForgetIgnores(*this);
    }
}

void Collider2D::Refresh() {
    if (m_Proxy) PhysicsWorld()->SyncCollider(*this);
}

void Collider2D::SetIsTrigger(bool trigger) {
    _IsTrigger = trigger;
    Refresh();
}
void Collider2D::SetOffset(Vector2 offset) {
    _Offset = offset;
    Refresh();
}
void Collider2D::SetFriction(float friction) {
    _Friction = friction;
    Refresh();
}
void Collider2D::SetBounciness(float bounciness) {
    _Bounciness = bounciness;
    Refresh();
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
    return w->TestPoint(*this, point);
}

bool Collider2D::IsTouching(const Collider2D& other) const {
    Box2DWorld* w = m_Proxy ? PhysicsWorld() : nullptr;
    return w && w->IsTouching(*this, other);
}

Rect Collider2D::Bounds() const {
    Box2DWorld* w = m_Proxy ? PhysicsWorld() : nullptr;
    if (!w) return {};
    w->Sync();
    return w->Bounds(*this);
}

} // namespace eng
