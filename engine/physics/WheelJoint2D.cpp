/*
 * Holds a wheel joint's suspension and motor settings and forwards them to the physics world while
 * a proxy exists. Without one, setters only store their values.
 */
#include "engine/physics/WheelJoint2D.h"

#include "engine/backend/box2d/Box2DWorld.h"
#include "engine/core/FieldCodecs.h"
#include "engine/physics/PhysicsWorldAccess.h"

namespace eng {

void WheelJoint2D::Describe(Fields<WheelJoint2D>& f) {
    f.Add("_Suspension", &WheelJoint2D::_Suspension)
        .Add("_UseMotor", &WheelJoint2D::_UseMotor)
        .Add("_Motor", &WheelJoint2D::_Motor);
}

void WheelJoint2D::SetSuspension(const JointSuspension2D& suspension) {
    // The angle fixes the line the wheel slides along, so a new one cannot be applied as a spring
    // change.
    if (suspension._Angle != _Suspension._Angle) {
        _Suspension = suspension; // a new line: checked when the joint is made anew
        Remake();
        return;
    }
    if (Proxy() && !PhysicsWorld()->SetJointSpring(*Proxy(), suspension._Frequency, suspension._DampingRatio))
        return;
    _Suspension = suspension;
}

void WheelJoint2D::SetUseMotor(bool use) {
    _UseMotor = use;
    if (Proxy()) PhysicsWorld()->EnableJointMotor(*Proxy(), use);
}

void WheelJoint2D::SetMotor(const JointMotor2D& motor) {
    // The field changes only if the world accepts the motor, so Motor() never reports refused
    // settings.
    if (Proxy() && !PhysicsWorld()->SetJointMotor(*Proxy(), motor)) return;
    _Motor = motor;
}

float WheelJoint2D::JointTranslation() const {
    // An unjoined wheel reads as zero travel, and the proxy is not dereferenced.
    return IsJoined() ? PhysicsWorld()->WheelTranslation(*Proxy()) : 0.0f;
}

float WheelJoint2D::JointSpeed() const {
    return IsJoined() ? PhysicsWorld()->WheelSpeed(*Proxy()) : 0.0f;
}

} // namespace eng
