/*
 * Ties the physics enums and joint structs to the names that the field system knows them by. The
 * numbers in the enum tables must match the enumerator values in the header.
 */
#include "engine/physics/PhysicsTypes.h"

#include "engine/core/FieldCodecs.h"

namespace eng {

const EnumTable& EnumNames(RigidbodyType2D) {
    // Built on the first call and shared afterwards. The parameter has no name because only its
    // type matters, to pick the overload.
    static const EnumTable t{{0, "Dynamic"}, {1, "Kinematic"}, {2, "Static"}};
    return t;
}

const EnumTable& EnumNames(ForceMode2D) {
    static const EnumTable t{{0, "Force"}, {1, "Impulse"}};
    return t;
}

void JointMotor2D::Describe(Fields<JointMotor2D>& f) {
    f.Add("_MotorSpeed", &JointMotor2D::_MotorSpeed).Add("_MaxMotorTorque", &JointMotor2D::_MaxMotorTorque);
}

void JointSuspension2D::Describe(Fields<JointSuspension2D>& f) {
    f.Add("_DampingRatio", &JointSuspension2D::_DampingRatio)
        .Add("_Frequency", &JointSuspension2D::_Frequency)
        .Add("_Angle", &JointSuspension2D::_Angle);
}

void JointAngleLimits2D::Describe(Fields<JointAngleLimits2D>& f) {
    f.Add("_Min", &JointAngleLimits2D::_Min).Add("_Max", &JointAngleLimits2D::_Max);
}

} // namespace eng
