// The joint part of Box2DWorld: making, re-making and updating Box2D joints for the joint components.
#include "engine/backend/box2d/Box2DConvert.h"
#include "engine/backend/box2d/Box2DWorld.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/PhysicsLimits.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SpringJoint2D.h"
#include "engine/physics/WheelJoint2D.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace eng {

namespace {

// Gives back the proxy pointer that BuildJoint stores in the joint's user data, or null when none
// was stored.
JointProxy* JointOf(b2Joint* j) {
    return reinterpret_cast<JointProxy*>(j->GetUserData().pointer);
}

/// A spring of `hertz` with `ratio` damping between two bodies; 0 Hz is no spring at all.
void SoftSpring(float hertz, float ratio, const b2Body* a, const b2Body* b, float& stiffness,
                float& damping) {
    // Both outputs are written even without a spring, since callers pass uninitialised floats. A
    // negative ratio counts as 0. Two bodies of mass 2 act as a mass of 1 here, so 1 Hz at ratio
    // 0.5 gives a stiffness of about 39.5 and a damping of about 6.28.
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
    // Equal minimum and maximum make the rod rigid; callers widen the range for springs and ropes.
    // A length of 0 is raised to the slop, as a rod needs some length to have a direction.
    d.length = d.minLength = d.maxLength = std::max(length, b2_linearSlop);
    d.collideConnected = collide;
    return d;
}

bool SaneMotor(const JointMotor2D& m) {
    return PhysicsLimits::Within(m._MotorSpeed, PhysicsLimits::MaxAngularSpeed) &&
           PhysicsLimits::Amount(m._MaxMotorTorque, PhysicsLimits::MaxForce);
}
bool SaneLimits(const JointAngleLimits2D& l) {
    return PhysicsLimits::Within(l._Min, PhysicsLimits::MaxCoordinate) &&
           PhysicsLimits::Within(l._Max, PhysicsLimits::MaxCoordinate);
}
bool SaneSpring(float hertz, float ratio) {
    return PhysicsLimits::Amount(hertz) && PhysicsLimits::Within(ratio, PhysicsLimits::MaxSetting);
}

/// Whether every setting of `j` may reach Box2D (content sets them without the setters' checks).
bool SaneSettings(const Joint2D& j) {
    using PhysicsLimits::MaxCoordinate;
    using PhysicsLimits::Within;
    if (!Within(j.Anchor(), MaxCoordinate) || !Within(j.ConnectedAnchor(), MaxCoordinate)) return false;
    // Each kind is cast to its own component class, so the kind and the class must agree.
    switch (j.Kind()) {
    case JointKind2D::Wheel: {
        auto& w = static_cast<const WheelJoint2D&>(j);
        return SaneMotor(w.Motor()) && Within(w.Suspension()._Angle, MaxCoordinate) &&
               SaneSpring(w.Suspension()._Frequency, w.Suspension()._DampingRatio);
    }
    case JointKind2D::Hinge: {
        auto& h = static_cast<const HingeJoint2D&>(j);
        return SaneMotor(h.Motor()) && SaneLimits(h.Limits());
    }
    case JointKind2D::Spring: {
        auto& s = static_cast<const SpringJoint2D&>(j);
        return PhysicsLimits::Amount(s.Distance(), MaxCoordinate) &&
               SaneSpring(s.Frequency(), s.DampingRatio());
    }
    case JointKind2D::Distance:
        return PhysicsLimits::Amount(static_cast<const DistanceJoint2D&>(j).Distance(), MaxCoordinate);
    }
    // A kind without a case is refused, so BuildJoint does not go on to the null that CreateJoint
    // returns for it. A new kind needs a case in both switches.
    return false;
}

// Sleeping bodies are not solved, so a changed spring would do nothing until something else woke
// them.
void WakeBoth(b2Joint& j) {
    j.GetBodyA()->SetAwake(true);
    j.GetBodyB()->SetAwake(true);
}

} // namespace

JointProxy* Box2DWorld::EnableJoint(Joint2D& j) {
    ApiScope scope(*this);
    // Enabling a joint twice gives back the same proxy, so m_Joints holds it once.
    if (JointProxy* jp = j.Proxy()) return jp;
    auto* jp = new JointProxy;
    jp->joint = &j;
    j.Link(jp);
    // Made at the next step or setter call: code that adds a joint sets its fields afterwards.
    m_Joints.push_back(jp);
    return jp;
}

void Box2DWorld::RemoveJoint(Joint2D& j) {
    ApiScope scope(*this);
    // The Box2D joint goes first because its user data points at the proxy; then the list and the
    // component let go of it, and the delete comes last. A joint without a proxy is left as it is.
    JointProxy* jp = j.Proxy();
    if (!jp) return;
    DestroyJoint(*jp);
    std::erase(m_Joints, jp);
    j.Unlink();
    delete jp;
}

// For a joint that Box2D is destroying itself, for example along with one of its bodies: the
// pointer is dropped without another destroy call. hadConnected keeps its value, so BuildJoint can
// tell a lost body from one that was not set.
void Box2DWorld::ForgetJoint(b2Joint* joint) {
    if (JointProxy* jp = JointOf(joint)) {
        jp->joint2 = nullptr;
        jp->dirty = true;
    }
}

void Box2DWorld::DestroyJoint(JointProxy& jp) {
    if (!jp.joint2) return;
    m_World->DestroyJoint(jp.joint2);
    // Box2D reports only the joints it destroys along with a body, not those destroyed by this
    // call, so the pointer is cleared by hand.
    jp.joint2 = nullptr;
}

// ---- Settings ----

void Box2DWorld::RemakeJoint(JointProxy& jp) {
    // Code sets a joint up one setter at a time: the joint itself is made at the next step.
    jp.dirty = true;
}

// Differs from RemakeJoint in clearing hadConnected: without that, BuildJoint would keep waiting
// for a body when the new connection is null, instead of using the ground.
void Box2DWorld::ReconnectJoint(JointProxy& jp) {
    jp.hadConnected = false; // a joint that lost its body may be given the world again
    jp.dirty = true;
}

// Box2D's motor and limit setters wake the bodies themselves when a value changes.
void Box2DWorld::EnableJointMotor(JointProxy& jp, bool enable) {
    // With no Box2D joint there is nothing to switch: CreateJoint reads the flag from the
    // component when it makes one.
    if (!jp.joint2) return;
    if (jp.joint->Kind() == JointKind2D::Wheel)
        static_cast<b2WheelJoint*>(jp.joint2)->EnableMotor(enable);
    else if (jp.joint->Kind() == JointKind2D::Hinge)
        static_cast<b2RevoluteJoint*>(jp.joint2)->EnableMotor(enable);
}

// False means the values were refused. True can also mean that no Box2D joint exists yet, in which
// case CreateJoint picks the motor up from the component later.
bool Box2DWorld::SetJointMotor(JointProxy& jp, const JointMotor2D& motor) {
    if (!Accept(SaneMotor(motor), jp.joint->GetObject(), "a joint motor")) return false;
    if (!jp.joint2) return true;
    // Components hold degrees and Box2D takes radians: 180 degrees per second becomes about 3.14.
    float speed = motor._MotorSpeed * Deg2Rad;
    if (jp.joint->Kind() == JointKind2D::Wheel) {
        auto* wj = static_cast<b2WheelJoint*>(jp.joint2);
        wj->SetMotorSpeed(speed);
        wj->SetMaxMotorTorque(motor._MaxMotorTorque);
    } else if (jp.joint->Kind() == JointKind2D::Hinge) {
        auto* rj = static_cast<b2RevoluteJoint*>(jp.joint2);
        rj->SetMotorSpeed(speed);
        rj->SetMaxMotorTorque(motor._MaxMotorTorque);
    }
    return true;
}

void Box2DWorld::EnableJointLimits(JointProxy& jp, bool enable) {
    // The kind is tested before the cast because only a hinge is a b2RevoluteJoint.
    if (!jp.joint2 || jp.joint->Kind() != JointKind2D::Hinge) return;
    static_cast<b2RevoluteJoint*>(jp.joint2)->EnableLimit(enable);
}

bool Box2DWorld::SetJointLimits(JointProxy& jp, const JointAngleLimits2D& limits) {
    if (!Accept(SaneLimits(limits), jp.joint->GetObject(), "joint limits")) return false;
    if (!jp.joint2 || jp.joint->Kind() != JointKind2D::Hinge) return true;
    // Box2D requires the lower limit not to exceed the upper one, so the pair is sorted: a minimum
    // of 45 and a maximum of -45 become about -0.785 and 0.785 radians.
    static_cast<b2RevoluteJoint*>(jp.joint2)->SetLimits(std::min(limits._Min, limits._Max) * Deg2Rad,
                                                        std::max(limits._Min, limits._Max) * Deg2Rad);
    return true;
}

bool Box2DWorld::SetJointSpring(JointProxy& jp, float hertz, float ratio) {
    if (!Accept(SaneSpring(hertz, ratio), jp.joint->GetObject(), "a joint spring")) return false;
    if (!jp.joint2) return true;
    // The bodies are woken only for a real change, so setting the same spring again lets them
    // sleep on.
    if (UpdateSpring(jp, hertz, ratio)) WakeBoth(*jp.joint2);
    return true;
}

// Springs are set up from the bodies' masses: keep them in step when a mass changes.
void Box2DWorld::RefreshJointsOf(BodyProxy& p) {
    // Walks all joints, since the body may be at either end. Nothing is woken here, unlike in
    // SetJointSpring.
    for (JointProxy* jp : m_Joints) {
        b2Joint* j = jp->joint2;
        if (!j || (j->GetBodyA() != p.body && j->GetBodyB() != p.body)) continue;
        if (jp->joint->Kind() == JointKind2D::Wheel) {
            const JointSuspension2D& s = static_cast<const WheelJoint2D&>(*jp->joint).Suspension();
            UpdateSpring(*jp, s._Frequency, s._DampingRatio);
        } else if (jp->joint->Kind() == JointKind2D::Spring) {
            auto& s = static_cast<const SpringJoint2D&>(*jp->joint);
            UpdateSpring(*jp, s.Frequency(), s.DampingRatio());
        }
    }
}

// Stiffness and damping follow from the frequency and ratio and the bodies' masses now. True when
// they changed (Box2D's spring setters wake nothing).
bool Box2DWorld::UpdateSpring(JointProxy& jp, float hertz, float ratio) {
    // The caller must have checked that joint2 exists.
    b2Joint* joint = jp.joint2;
    float k, c;
    SoftSpring(hertz, ratio, joint->GetBodyA(), joint->GetBodyB(), k, c);
    if (jp.joint->Kind() == JointKind2D::Wheel) {
        auto* wj = static_cast<b2WheelJoint*>(joint);
        // An exact comparison is enough: the same inputs and masses give the same floats again.
        if (wj->GetStiffness() == k && wj->GetDamping() == c) return false;
        wj->SetStiffness(k);
        wj->SetDamping(c);
        return true;
    }
    if (jp.joint->Kind() == JointKind2D::Spring) {
        auto* dj = static_cast<b2DistanceJoint*>(joint);
        if (dj->GetStiffness() == k && dj->GetDamping() == c) return false;
        dj->SetStiffness(k);
        dj->SetDamping(c);
        return true;
    }
    return false;
}

// ---- Making ----

void Box2DWorld::CheckJoint(JointProxy& jp) {
    // A joint that could not be built is tried again on each call, because joint2 is still null
    // even after dirty was cleared. Destroying first keeps one proxy from having two Box2D joints.
    if (jp.dirty || !jp.joint2) {
        DestroyJoint(jp);
        BuildJoint(jp);
    }
}

void Box2DWorld::BuildJoint(JointProxy& jp) {
    Joint2D& j = *jp.joint;
    Rigidbody2D* own = j.AttachedRigidbody();
    Rigidbody2D* connected = j.ConnectedBody();
    // Returning with dirty still set keeps the warnings below available for when the body exists.
    if (!own || !own->Proxy()) return;
    if (connected == own) {
        // In this method dirty also limits the messages: the first failed attempt reports and
        // clears it, and later attempts fail quietly until a setting changes.
        if (jp.dirty) Log::Warning("A joint on " + j.GetObject().Name() + " is connected to its own body");
        jp.dirty = false;
        return;
    }
    // The connected body has no Box2D body yet, so the joint waits; joining it to the ground in
    // the meantime would be wrong.
    if (connected && !connected->Proxy()) return;
    if (!connected && jp.hadConnected) return; // its body is gone: wait for a new one
    if (!SaneSettings(j)) {
        if (jp.dirty) Accept(false, j.GetObject(), "a joint setting");
        jp.dirty = false;
        return;
    }
    BodyProxy* po = own->Proxy();
    // Null here stands for the ground body, which CreateJoint is given below.
    BodyProxy* pc = connected ? connected->Proxy() : nullptr;
    // Anchors are read from the Transforms: the bodies must be where their Transforms are.
    for (BodyProxy* p : {po, pc})
        if (p)
            if (unsigned v = p->transform->Version(); v != p->seenVersion) OnTransformMoved(*p, v);

    // Both anchors are brought to world space. With automatic configuration they meet: own body at
    // (2,0) and Anchor (0,1) give (2,1); a connected body at (5,0), with no rotation or scale,
    // then gets the local anchor (-3,1), which maps back to (2,1). Without a connected body the
    // connected anchor is already a world point.
    Vector2 anchor = own->GetTransform().TransformPoint(j.Anchor()).XY();
    Vector2 connectedAnchor = j.ConnectedAnchor();
    if (j.AutoConfigureConnectedAnchor())
        connectedAnchor = connected ? connected->GetTransform().InverseTransformPoint(anchor).XY() : anchor;
    Vector2 other =
        connected ? connected->GetTransform().TransformPoint(connectedAnchor).XY() : connectedAnchor;
    // SaneSettings looked at the local anchors only; a Transform can still carry them out of
    // range.
    if (!IsSaneCoordinate(anchor) || !IsSaneCoordinate(other)) {
        if (jp.dirty) Accept(false, j.GetObject(), "a joint anchor");
        jp.dirty = false;
        return;
    }

    jp.connectedAnchor = connectedAnchor;
    jp.configured = true;
    b2Joint* made = CreateJoint(jp, *po->body, pc ? *pc->body : *m_Ground, anchor, other);
    // The proxy's address is kept by Box2D from here on, so the proxy must outlive the joint;
    // RemoveJoint keeps that order.
    made->GetUserData().pointer = reinterpret_cast<uintptr_t>(&jp);
    jp.joint2 = made;
    jp.own.Reset(own);
    jp.connected.Reset(connected);
    // Remembers whether this joint had a body at its other end, so that losing the body later is
    // not taken for a joint to the world.
    jp.hadConnected = connected != nullptr;
    jp.dirty = false;
}

// Takes both anchors in world space and turns them into body-local points, so the bodies must
// already be at their final poses. `bo` is the joint's own body, `bc` the connected one or the
// ground.
b2Joint* Box2DWorld::CreateJoint(JointProxy& jp, b2Body& bo, b2Body& bc, Vector2 anchor, Vector2 other) {
    const Joint2D& j = *jp.joint;
    switch (j.Kind()) {
    case JointKind2D::Wheel: {
        auto& w = static_cast<const WheelJoint2D&>(j);
        b2WheelJointDef d;
        d.bodyA = &bo;
        d.bodyB = &bc;
        d.localAnchorA = bo.GetLocalPoint(ToB2(anchor));
        d.localAnchorB = bc.GetLocalPoint(ToB2(other));
        float a = w.Suspension()._Angle * Deg2Rad;
        // The suspension axis is fixed in the own body's frame and turns with it: an angle of 90
        // gives about (0,1), its local up.
        d.localAxisA.Set(std::cos(a), std::sin(a));
        d.enableMotor = w.UseMotor();
        d.motorSpeed = w.Motor()._MotorSpeed * Deg2Rad;
        d.maxMotorTorque = w.Motor()._MaxMotorTorque;
        SoftSpring(w.Suspension()._Frequency, w.Suspension()._DampingRatio, &bo, &bc, d.stiffness, d.damping);
        d.collideConnected = j.EnableCollision();
        return m_World->CreateJoint(&d);
    }
    case JointKind2D::Hinge: {
        auto& h = static_cast<const HingeJoint2D&>(j);
        b2RevoluteJointDef d;
        // The bodies are swapped compared with the other kinds: Box2D measures the angle of B
        // relative to A, so this order makes HingeAngle tell how far the own body has turned.
        d.bodyA = &bc;
        d.bodyB = &bo;
        d.localAnchorA = bc.GetLocalPoint(ToB2(other));
        d.localAnchorB = bo.GetLocalPoint(ToB2(anchor));
        // The pose at creation counts as angle 0. With the own body at 30 degrees and the other at
        // 10 the reference is 20, and turning the own body to 50 reads as 20. The limits count
        // from the same zero.
        d.referenceAngle = bo.GetAngle() - bc.GetAngle();
        d.enableLimit = h.UseLimits();
        d.lowerAngle = std::min(h.Limits()._Min, h.Limits()._Max) * Deg2Rad;
        d.upperAngle = std::max(h.Limits()._Min, h.Limits()._Max) * Deg2Rad;
        d.enableMotor = h.UseMotor();
        d.motorSpeed = h.Motor()._MotorSpeed * Deg2Rad;
        d.maxMotorTorque = h.Motor()._MaxMotorTorque;
        d.collideConnected = j.EnableCollision();
        return m_World->CreateJoint(&d);
    }
    case JointKind2D::Spring: {
        auto& s = static_cast<const SpringJoint2D&>(j);
        // The distance in use is kept on the proxy: anchors at (0,0) and (3,4) give 5 when it is
        // configured automatically.
        jp.distance = s.AutoConfigureDistance() ? Vector2::Distance(anchor, other) : s.Distance();
        b2DistanceJointDef d = DistanceDef(&bo, &bc, anchor, other, jp.distance, j.EnableCollision());
        // Box2D applies the spring only while the minimum is below the maximum, so the range is
        // opened and the spring alone holds the length. At 0 Hz the rigid rod from DistanceDef
        // stays.
        if (s.Frequency() > 0) {
            d.minLength = 0;
            d.maxLength = FLT_MAX;
            SoftSpring(s.Frequency(), s.DampingRatio(), &bo, &bc, d.stiffness, d.damping);
        }
        return m_World->CreateJoint(&d);
    }
    case JointKind2D::Distance: {
        auto& dj = static_cast<const DistanceJoint2D&>(j);
        jp.distance = dj.AutoConfigureDistance() ? Vector2::Distance(anchor, other) : dj.Distance();
        b2DistanceJointDef d = DistanceDef(&bo, &bc, anchor, other, jp.distance, j.EnableCollision());
        // Lowering only the minimum makes a rope: with a distance of 5 the anchors may come
        // together but not move further apart than 5.
        if (dj.MaxDistanceOnly()) d.minLength = b2_linearSlop;
        return m_World->CreateJoint(&d);
    }
    }
    return nullptr;
}

// ---- Readings ----

Vector2 Box2DWorld::JointReactionForce(const JointProxy& j) const {
    if (!j.joint2) return {};
    // Box2D keeps the impulse of the last step and multiplies it by the inverse step time: at a
    // step of 0.02 s an impulse of 0.1 reads as a force of 5.
    return FromB2(j.joint2->GetReactionForce(1.0f / Time::FixedDeltaTime));
}

float Box2DWorld::JointReactionTorque(const JointProxy& j) const {
    if (!j.joint2) return 0;
    return j.joint2->GetReactionTorque(1.0f / Time::FixedDeltaTime);
}

float Box2DWorld::WheelTranslation(const JointProxy& j) const {
    // The kind is tested before the cast; another kind, or a joint not made yet, reads as 0.
    if (j.joint->Kind() != JointKind2D::Wheel || !j.joint2) return 0;
    return static_cast<b2WheelJoint*>(j.joint2)->GetJointTranslation();
}

float Box2DWorld::WheelSpeed(const JointProxy& j) const {
    if (j.joint->Kind() != JointKind2D::Wheel || !j.joint2) return 0;
    return static_cast<b2WheelJoint*>(j.joint2)->GetJointAngularSpeed() * Rad2Deg;
}

float Box2DWorld::HingeAngle(const JointProxy& j) const {
    if (j.joint->Kind() != JointKind2D::Hinge || !j.joint2) return 0;
    // Counted from the reference angle that CreateJoint sets, and turned back into degrees.
    return static_cast<b2RevoluteJoint*>(j.joint2)->GetJointAngle() * Rad2Deg;
}

float Box2DWorld::HingeSpeed(const JointProxy& j) const {
    if (j.joint->Kind() != JointKind2D::Hinge || !j.joint2) return 0;
    return static_cast<b2RevoluteJoint*>(j.joint2)->GetJointSpeed() * Rad2Deg;
}

} // namespace eng
