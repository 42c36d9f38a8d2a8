// The joint part of Box2DWorld: making, re-making and updating Box2D joints for the joint components.
#include "engine/backend/box2d/Box2DWorld.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SpringJoint2D.h"
#include "engine/physics/WheelJoint2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace eng {

namespace {

b2Vec2 ToB2(Vector2 v) {
    return {v.x, v.y};
}
Vector2 FromB2(const b2Vec2& v) {
    return {v.x, v.y};
}
JointProxy* JointOf(b2Joint* j) {
    return reinterpret_cast<JointProxy*>(j->GetUserData().pointer);
}

/// A spring of `hertz` with `ratio` damping between two bodies; 0 Hz is no spring at all.
void SoftSpring(float hertz, float ratio, const b2Body* a, const b2Body* b, float& stiffness,
                float& damping) {
    stiffness = damping = 0;
    if (hertz > 0) b2LinearStiffness(stiffness, damping, hertz, std::max(ratio, 0.0f), a, b);
}

/// A rigid rod of `length` between two world points on two bodies.
b2DistanceJointDef DistanceDef(b2Body* a, b2Body* b, Vector2 onA, Vector2 onB, float length, bool collide) {
    b2DistanceJointDef d;
    d.bodyA = a;
    d.bodyB = b;
    d.localAnchorA = a->GetLocalPoint(ToB2(onA));
    d.localAnchorB = b->GetLocalPoint(ToB2(onB));
    d.length = d.minLength = d.maxLength = std::max(length, b2_linearSlop);
    d.collideConnected = collide;
    return d;
}

} // namespace

void Box2DWorld::EnableJoint(Joint2D& j) {
    ApiScope scope(*this);
    if (j.m_Proxy) return;
    auto* jp = new JointProxy;
    jp->joint = &j;
    j.m_Proxy = jp;
    // Made at the next step or setter call: code that adds a joint sets its fields afterwards.
    m_Joints.push_back(jp);
}

void Box2DWorld::RemoveJoint(Joint2D& j) {
    ApiScope scope(*this);
    JointProxy* jp = j.m_Proxy;
    if (!jp) return;
    DestroyJoint(*jp);
    std::erase(m_Joints, jp);
    j.m_Proxy = nullptr;
    delete jp;
}

void Box2DWorld::ForgetJoint(b2Joint* joint) {
    if (JointProxy* jp = JointOf(joint)) {
        jp->joint2 = nullptr;
        jp->dirty = true;
    }
}

// Springs are set up from the bodies' masses: keep them in step when a mass changes.
void Box2DWorld::RefreshJointsOf(BodyProxy& p) {
    for (JointProxy* jp : m_Joints)
        if (jp->joint2 && (jp->joint2->GetBodyA() == p.body || jp->joint2->GetBodyB() == p.body))
            UpdateJointInPlace(*jp);
}

void Box2DWorld::DestroyJoint(JointProxy& jp) {
    if (!jp.joint2) return;
    m_World->DestroyJoint(jp.joint2);
    jp.joint2 = nullptr;
}

namespace {

// Settings whose change needs a new Box2D joint.
bool StructureChanged(const JointProxy& jp) {
    const Joint2D& j = *jp.joint;
    if (j.Anchor() != jp.anchor || j.ConnectedAnchor() != jp.connectedAnchor ||
        j.AutoConfigureConnectedAnchor() != jp.autoAnchor || j.EnableCollision() != jp.enableCollision)
        return true;
    switch (j.Kind()) {
    case JointKind2D::Wheel:
        return static_cast<const WheelJoint2D&>(j).Suspension()._Angle != jp.suspension._Angle;
    case JointKind2D::Hinge:
        return false;
    case JointKind2D::Spring: {
        auto& s = static_cast<const SpringJoint2D&>(j);
        return s.Distance() != jp.distance || s.AutoConfigureDistance() != jp.autoDistance ||
               (s.Frequency() > 0) != (jp.frequency > 0);
    }
    case JointKind2D::Distance: {
        auto& d = static_cast<const DistanceJoint2D&>(j);
        return d.Distance() != jp.distance || d.AutoConfigureDistance() != jp.autoDistance ||
               d.MaxDistanceOnly() != jp.maxDistanceOnly;
    }
    }
    return false;
}

} // namespace

void Box2DWorld::SyncJoint(Joint2D& j) {
    ApiScope scope(*this);
    JointProxy* jp = j.m_Proxy;
    if (!jp) return;
    // Code sets a joint up one setter at a time: the joint itself is (re)made at the next step.
    if (jp->joint2 && !jp->dirty && j.ConnectedBody() == jp->connected.Get() && !StructureChanged(*jp))
        UpdateJointInPlace(*jp);
    else
        jp->dirty = true;
}

void Box2DWorld::CheckJoint(JointProxy& jp) {
    Joint2D& j = *jp.joint;
    Rigidbody2D* own = jp.own.Get();
    if (!own) own = j.AttachedRigidbody();
    Rigidbody2D* connected = j._ConnectedBody.Get();
    if (jp.joint2 && (own != jp.own.Get() || connected != jp.connected.Get() || StructureChanged(jp)))
        jp.dirty = true;
    if (jp.dirty || !jp.joint2) {
        DestroyJoint(jp);
        BuildJoint(jp);
        return;
    }
    UpdateJointInPlace(jp);
}

void Box2DWorld::BuildJoint(JointProxy& jp) {
    Joint2D& j = *jp.joint;
    Rigidbody2D* own = j.AttachedRigidbody();
    Rigidbody2D* connected = j._ConnectedBody.Get();
    if (!own || !own->m_Proxy) return;
    if (connected == own) {
        if (jp.dirty) Log::Warning("A joint on " + j.GetObject().Name() + " is connected to its own body");
        jp.dirty = false;
        return;
    }
    if (connected && !connected->m_Proxy) return;
    if (!connected && jp.hadConnected) return; // its body is gone: wait for a new one
    BodyProxy* po = own->m_Proxy;
    BodyProxy* pc = connected ? connected->m_Proxy : nullptr;
    // Anchors are read from the Transforms: the bodies must be where their Transforms are.
    for (BodyProxy* p : {po, pc}) {
        if (!p) continue;
        ApplyBodySettings(*p);
        if (unsigned v = p->transform->Version(); v != p->seenVersion) OnTransformMoved(*p, v);
    }
    b2Body* bo = po->body;
    b2Body* bc = pc ? pc->body : m_Ground;

    Vector2 anchor = own->GetTransform().TransformPoint(j._Anchor).XY();
    if (j._AutoConfigureConnectedAnchor)
        j._ConnectedAnchor =
            connected ? connected->GetTransform().InverseTransformPoint(anchor).XY() : anchor;
    Vector2 other =
        connected ? connected->GetTransform().TransformPoint(j._ConnectedAnchor).XY() : j._ConnectedAnchor;

    b2Joint* made = nullptr;
    switch (j.Kind()) {
    case JointKind2D::Wheel: {
        auto& w = static_cast<WheelJoint2D&>(j);
        b2WheelJointDef d;
        d.bodyA = bo;
        d.bodyB = bc;
        d.localAnchorA = bo->GetLocalPoint(ToB2(anchor));
        d.localAnchorB = bc->GetLocalPoint(ToB2(other));
        float a = w.Suspension()._Angle * Deg2Rad;
        d.localAxisA.Set(std::cos(a), std::sin(a));
        d.enableMotor = w.UseMotor();
        d.motorSpeed = w.Motor()._MotorSpeed * Deg2Rad;
        d.maxMotorTorque = w.Motor()._MaxMotorTorque;
        SoftSpring(w.Suspension()._Frequency, w.Suspension()._DampingRatio, bo, bc, d.stiffness, d.damping);
        d.collideConnected = j._EnableCollision;
        made = m_World->CreateJoint(&d);
        break;
    }
    case JointKind2D::Hinge: {
        auto& h = static_cast<HingeJoint2D&>(j);
        b2RevoluteJointDef d;
        d.bodyA = bc;
        d.bodyB = bo;
        d.localAnchorA = bc->GetLocalPoint(ToB2(other));
        d.localAnchorB = bo->GetLocalPoint(ToB2(anchor));
        d.referenceAngle = bo->GetAngle() - bc->GetAngle();
        d.enableLimit = h.UseLimits();
        d.lowerAngle = std::min(h.Limits()._Min, h.Limits()._Max) * Deg2Rad;
        d.upperAngle = std::max(h.Limits()._Min, h.Limits()._Max) * Deg2Rad;
        d.enableMotor = h.UseMotor();
        d.motorSpeed = h.Motor()._MotorSpeed * Deg2Rad;
        d.maxMotorTorque = h.Motor()._MaxMotorTorque;
        d.collideConnected = j._EnableCollision;
        made = m_World->CreateJoint(&d);
        break;
    }
    case JointKind2D::Spring: {
        auto& s = static_cast<SpringJoint2D&>(j);
        if (s._AutoConfigureDistance) s._Distance = Vector2::Distance(anchor, other);
        b2DistanceJointDef d = DistanceDef(bo, bc, anchor, other, s._Distance, j._EnableCollision);
        if (s._Frequency > 0) {
            d.minLength = 0;
            d.maxLength = FLT_MAX;
            SoftSpring(s._Frequency, s._DampingRatio, bo, bc, d.stiffness, d.damping);
        }
        made = m_World->CreateJoint(&d);
        break;
    }
    case JointKind2D::Distance: {
        auto& dj = static_cast<DistanceJoint2D&>(j);
        if (dj._AutoConfigureDistance) dj._Distance = Vector2::Distance(anchor, other);
        b2DistanceJointDef d = DistanceDef(bo, bc, anchor, other, dj._Distance, j._EnableCollision);
        if (dj._MaxDistanceOnly) d.minLength = b2_linearSlop;
        made = m_World->CreateJoint(&d);
        break;
    }
    }
    made->GetUserData().pointer = reinterpret_cast<uintptr_t>(&jp);
    jp.joint2 = made;
    jp.own.Reset(own);
    jp.connected.Reset(connected);
    jp.hadConnected = connected != nullptr;
    jp.dirty = false;
    jp.anchor = j._Anchor;
    jp.connectedAnchor = j._ConnectedAnchor;
    jp.autoAnchor = j._AutoConfigureConnectedAnchor;
    jp.enableCollision = j._EnableCollision;
    jp.massA = made->GetBodyA()->GetMass();
    jp.massB = made->GetBodyB()->GetMass();
    switch (j.Kind()) {
    case JointKind2D::Wheel: {
        auto& w = static_cast<WheelJoint2D&>(j);
        jp.suspension = w.Suspension();
        jp.useMotor = w.UseMotor();
        jp.motor = w.Motor();
        break;
    }
    case JointKind2D::Hinge: {
        auto& h = static_cast<HingeJoint2D&>(j);
        jp.useLimits = h.UseLimits();
        jp.limits = h.Limits();
        jp.useMotor = h.UseMotor();
        jp.motor = h.Motor();
        break;
    }
    case JointKind2D::Spring: {
        auto& s = static_cast<SpringJoint2D&>(j);
        jp.distance = s._Distance;
        jp.autoDistance = s._AutoConfigureDistance;
        jp.frequency = s._Frequency;
        jp.dampingRatio = s._DampingRatio;
        break;
    }
    case JointKind2D::Distance: {
        auto& d = static_cast<DistanceJoint2D&>(j);
        jp.distance = d._Distance;
        jp.autoDistance = d._AutoConfigureDistance;
        jp.maxDistanceOnly = d._MaxDistanceOnly;
        break;
    }
    }
}

void Box2DWorld::UpdateJointInPlace(JointProxy& jp) {
    Joint2D& j = *jp.joint;
    b2Joint* joint = jp.joint2;
    bool wake = false;
    float massA = joint->GetBodyA()->GetMass(), massB = joint->GetBodyB()->GetMass();
    bool massChanged = massA != jp.massA || massB != jp.massB;
    jp.massA = massA;
    jp.massB = massB;
    switch (j.Kind()) {
    case JointKind2D::Wheel: {
        auto& w = static_cast<WheelJoint2D&>(j);
        auto* wj = static_cast<b2WheelJoint*>(joint);
        if (w.UseMotor() != jp.useMotor) {
            jp.useMotor = w.UseMotor();
            wj->EnableMotor(jp.useMotor);
            wake = true;
        }
        if (w.Motor() != jp.motor) {
            jp.motor = w.Motor();
            wj->SetMotorSpeed(jp.motor._MotorSpeed * Deg2Rad);
            wj->SetMaxMotorTorque(jp.motor._MaxMotorTorque);
            wake = true;
        }
        if (w.Suspension() != jp.suspension || massChanged) {
            jp.suspension = w.Suspension();
            float k, c;
            SoftSpring(jp.suspension._Frequency, jp.suspension._DampingRatio, joint->GetBodyA(),
                       joint->GetBodyB(), k, c);
            wj->SetStiffness(k);
            wj->SetDamping(c);
            wake = true;
        }
        break;
    }
    case JointKind2D::Hinge: {
        auto& h = static_cast<HingeJoint2D&>(j);
        auto* rj = static_cast<b2RevoluteJoint*>(joint);
        if (h.UseLimits() != jp.useLimits) {
            jp.useLimits = h.UseLimits();
            rj->EnableLimit(jp.useLimits);
            wake = true;
        }
        if (h.Limits() != jp.limits) {
            jp.limits = h.Limits();
            rj->SetLimits(std::min(jp.limits._Min, jp.limits._Max) * Deg2Rad,
                          std::max(jp.limits._Min, jp.limits._Max) * Deg2Rad);
            wake = true;
        }
        if (h.UseMotor() != jp.useMotor) {
            jp.useMotor = h.UseMotor();
            rj->EnableMotor(jp.useMotor);
            wake = true;
        }
        if (h.Motor() != jp.motor) {
            jp.motor = h.Motor();
            rj->SetMotorSpeed(jp.motor._MotorSpeed * Deg2Rad);
            rj->SetMaxMotorTorque(jp.motor._MaxMotorTorque);
            wake = true;
        }
        break;
    }
    case JointKind2D::Spring: {
        auto& s = static_cast<SpringJoint2D&>(j);
        if (s._Frequency != jp.frequency || s._DampingRatio != jp.dampingRatio || massChanged) {
            jp.frequency = s._Frequency;
            jp.dampingRatio = s._DampingRatio;
            float k, c;
            SoftSpring(jp.frequency, jp.dampingRatio, joint->GetBodyA(), joint->GetBodyB(), k, c);
            auto* dj = static_cast<b2DistanceJoint*>(joint);
            dj->SetStiffness(k);
            dj->SetDamping(c);
            wake = true;
        }
        break;
    }
    case JointKind2D::Distance:
        break;
    }
    if (wake) {
        joint->GetBodyA()->SetAwake(true);
        joint->GetBodyB()->SetAwake(true);
    }
}

// ---- Readings ----

Vector2 Box2DWorld::JointReactionForce(const Joint2D& j) const {
    if (!j.m_Proxy || !j.m_Proxy->joint2) return {};
    return FromB2(j.m_Proxy->joint2->GetReactionForce(1.0f / Time::FixedDeltaTime));
}

float Box2DWorld::JointReactionTorque(const Joint2D& j) const {
    if (!j.m_Proxy || !j.m_Proxy->joint2) return 0;
    return j.m_Proxy->joint2->GetReactionTorque(1.0f / Time::FixedDeltaTime);
}

float Box2DWorld::WheelTranslation(const Joint2D& j) const {
    if (j.Kind() != JointKind2D::Wheel || !j.m_Proxy || !j.m_Proxy->joint2) return 0;
    return static_cast<b2WheelJoint*>(j.m_Proxy->joint2)->GetJointTranslation();
}

float Box2DWorld::WheelSpeed(const Joint2D& j) const {
    if (j.Kind() != JointKind2D::Wheel || !j.m_Proxy || !j.m_Proxy->joint2) return 0;
    return static_cast<b2WheelJoint*>(j.m_Proxy->joint2)->GetJointAngularSpeed() * Rad2Deg;
}

float Box2DWorld::HingeAngle(const Joint2D& j) const {
    if (j.Kind() != JointKind2D::Hinge || !j.m_Proxy || !j.m_Proxy->joint2) return 0;
    return static_cast<b2RevoluteJoint*>(j.m_Proxy->joint2)->GetJointAngle() * Rad2Deg;
}

float Box2DWorld::HingeSpeed(const Joint2D& j) const {
    if (j.Kind() != JointKind2D::Hinge || !j.m_Proxy || !j.m_Proxy->joint2) return 0;
    return static_cast<b2RevoluteJoint*>(j.m_Proxy->joint2)->GetJointSpeed() * Rad2Deg;
}

} // namespace eng
