#pragma once
// A wheel on a suspension line: the connected body (the wheel) turns freely about the anchor and
// slides along the line at the suspension angle of the own body (the car), held by a spring.
#include "engine/physics/Joint2D.h"

namespace eng {

class WheelJoint2D : public Joint2D {
public:
    using Base = Joint2D;
    static constexpr const char* TypeName = "WheelJoint2D";
    static void Describe(Fields<WheelJoint2D>& f);

    WheelJoint2D() : Joint2D(JointKind2D::Wheel, true) {}

    const JointSuspension2D& Suspension() const { return _Suspension; }
    /// Damping ratio and frequency change in place; a new angle re-makes the joint.
    void SetSuspension(const JointSuspension2D& suspension);
    bool UseMotor() const { return _UseMotor; }
    void SetUseMotor(bool use);
    const JointMotor2D& Motor() const { return _Motor; }
    void SetMotor(const JointMotor2D& motor);
    /// Travel of the wheel along the suspension line from the anchor, world units.
    float JointTranslation() const;
    /// Turning speed of the wheel relative to the body, degrees per second.
    float JointSpeed() const;

private:
    JointSuspension2D _Suspension;
    bool _UseMotor = false;
    JointMotor2D _Motor;
};

} // namespace eng
