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
    _Suspension = suspension;
    Apply();
}

void WheelJoint2D::SetUseMotor(bool use) {
    _UseMotor = use;
    Apply();
}

void WheelJoint2D::SetMotor(const JointMotor2D& motor) {
    _Motor = motor;
    Apply();
}

float WheelJoint2D::JointTranslation() const {
    return IsJoined() ? PhysicsWorld()->WheelTranslation(*this) : 0.0f;
}

float WheelJoint2D::JointSpeed() const {
    return IsJoined() ? PhysicsWorld()->WheelSpeed(*this) : 0.0f;
}

} // namespace eng
