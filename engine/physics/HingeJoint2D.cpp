/*
 * Keeps a hinge's limit and motor settings and applies changes to the live joint in place, without
 * remaking it. Without a proxy the setters only store.
 */
#include "engine/physics/HingeJoint2D.h"

#include "engine/backend/box2d/Box2DWorld.h"
#include "engine/core/FieldCodecs.h"
#include "engine/physics/PhysicsWorldAccess.h"

namespace eng {

void HingeJoint2D::Describe(Fields<HingeJoint2D>& f) {
    f.Add("_UseLimits", &HingeJoint2D::_UseLimits)
        .Add("_Limits", &HingeJoint2D::_Limits)
        .Add("_UseMotor", &HingeJoint2D::_UseMotor)
        .Add("_Motor", &HingeJoint2D::_Motor);
}

void HingeJoint2D::SetUseLimits(bool use) {
    _UseLimits = use;
    if (Proxy()) PhysicsWorld()->EnableJointLimits(*Proxy(), use);
}

void HingeJoint2D::SetLimits(float lower, float upper) {
    JointAngleLimits2D limits{lower, upper};
    // Refused limits return before the store, so the field keeps the last accepted pair; SetMotor
    // works the same way.
    if (Proxy() && !PhysicsWorld()->SetJointLimits(*Proxy(), limits)) return;
    _Limits = limits;
}

void HingeJoint2D::SetUseMotor(bool use) {
    _UseMotor = use;
    if (Proxy()) PhysicsWorld()->EnableJointMotor(*Proxy(), use);
}

void HingeJoint2D::SetMotor(const JointMotor2D& motor) {
    if (Proxy() && !PhysicsWorld()->SetJointMotor(*Proxy(), motor)) return;
    _Motor = motor;
}

float HingeJoint2D::JointAngle() const {
    // A proxy alone is not enough: until the joint itself has been made there is no angle to read,
    // and the answer is 0.
    return IsJoined() ? PhysicsWorld()->HingeAngle(*Proxy()) : 0.0f;
}

float HingeJoint2D::JointSpeed() const {
    return IsJoined() ? PhysicsWorld()->HingeSpeed(*Proxy()) : 0.0f;
}

} // namespace eng
