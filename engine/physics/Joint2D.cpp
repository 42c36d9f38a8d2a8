/*
 * Holds the settings shared by the joints and relays changes to the physics world through m_Proxy.
 * Enabling hands the joint to the world; disabling, destroying or deleting it takes it out again
 * if a proxy is still linked. A proxy can exist before its Box2D joint does, so values found while
 * making the joint are read only once the proxy is marked configured.
 */
#include "engine/physics/Joint2D.h"

#include "engine/backend/box2d/Box2DWorld.h"
#include "engine/core/FieldCodecs.h"
#include "engine/core/Object.h"
#include "engine/physics/PhysicsWorldAccess.h"
#include "engine/physics/Rigidbody2D.h"

namespace eng {

void Joint2D::Describe(Fields<Joint2D>& f) {
    f.Add("_ConnectedBody", &Joint2D::_ConnectedBody)
        .Add("_EnableCollision", &Joint2D::_EnableCollision)
        .Add("_Anchor", &Joint2D::_Anchor)
        .Add("_ConnectedAnchor", &Joint2D::_ConnectedAnchor)
        .Add("_AutoConfigureConnectedAnchor", &Joint2D::_AutoConfigureConnectedAnchor);
}

Joint2D::~Joint2D() {
    if (m_Proxy)
        if (Box2DWorld* w = PhysicsWorld()) w->RemoveJoint(*this);
}

void Joint2D::OnEnable() {
    if (Box2DWorld* w = PhysicsWorld()) w->EnableJoint(*this);
}

void Joint2D::OnDisable() {
    if (m_Proxy) PhysicsWorld()->RemoveJoint(*this);
}

void Joint2D::OnDestroy() {
    if (m_Proxy) PhysicsWorld()->RemoveJoint(*this);
}

void Joint2D::Remake() {
    if (m_Proxy) PhysicsWorld()->RemakeJoint(*m_Proxy);
}

float Joint2D::MadeDistance(float fallback) const {
    // The fallback also covers a proxy whose joint has not been configured yet, when its distance
    // means nothing.
    return m_Proxy && m_Proxy->configured ? m_Proxy->distance : fallback;
}

void Joint2D::SetConnectedBody(Rigidbody2D* body) {
    _ConnectedBody.Reset(body);
    // A new body goes through ReconnectJoint, not Remake, since the proxy's link to the other body
    // changes as well.
    if (m_Proxy) PhysicsWorld()->ReconnectJoint(*m_Proxy);
}

void Joint2D::SetAnchor(Vector2 local) {
    _Anchor = local;
    Remake();
}

Vector2 Joint2D::ConnectedAnchor() const {
    if (_AutoConfigureConnectedAnchor && m_Proxy && m_Proxy->configured) return m_Proxy->connectedAnchor;
    return _ConnectedAnchor;
}

void Joint2D::SetConnectedAnchor(Vector2 anchor) {
    _ConnectedAnchor = anchor;
    // With the flag left on, ConnectedAnchor() would go on preferring the anchor found by the
    // world over the one just given.
    _AutoConfigureConnectedAnchor = false;
    Remake();
}

void Joint2D::SetAutoConfigureConnectedAnchor(bool automatic) {
    // Read while the old flag still holds. With (0, 0) stored and (2, 1) found when the joint was
    // made, switching off stores (2, 1).
    _ConnectedAnchor = ConnectedAnchor(); // turning it off keeps the anchor it found
    _AutoConfigureConnectedAnchor = automatic;
    Remake();
}

void Joint2D::SetEnableCollision(bool enable) {
    _EnableCollision = enable;
    Remake();
}

Rigidbody2D* Joint2D::AttachedRigidbody() const {
    return GetObject().GetComponent<Rigidbody2D>();
}

bool Joint2D::IsJoined() const {
    // The proxy shows that the world knows the joint; joint2 shows that it has actually been made.
    return m_Proxy && m_Proxy->joint2;
}

Vector2 Joint2D::ReactionForce() const {
    return m_Proxy ? PhysicsWorld()->JointReactionForce(*m_Proxy) : Vector2{};
}

float Joint2D::ReactionTorque() const {
    return m_Proxy ? PhysicsWorld()->JointReactionTorque(*m_Proxy) : 0.0f;
}

} // namespace eng
