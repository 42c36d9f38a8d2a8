#pragma once
// A pin: the two bodies turn about a shared point, optionally within angle limits and driven by a
// motor. Angles are those of the own body relative to the connected one, counter-clockwise positive,
// measured from their relative angle when the joint was made.
#include "engine/physics/Joint2D.h"

namespace eng {

class HingeJoint2D : public Joint2D {
public:
    using Base = Joint2D;
    static constexpr const char* TypeName = "HingeJoint2D";
    static void Describe(Fields<HingeJoint2D>& f);

    HingeJoint2D() : Joint2D(JointKind2D::Hinge, true) {}

    bool UseLimits() const { return _UseLimits; }
    void SetUseLimits(bool use);
    const JointAngleLimits2D& Limits() const { return _Limits; }
    /// Degrees, either order.
    void SetLimits(float lower, float upper);
    bool UseMotor() const { return _UseMotor; }
    void SetUseMotor(bool use);
    const JointMotor2D& Motor() const { return _Motor; }
    void SetMotor(const JointMotor2D& motor);
    /// Degrees.
    float JointAngle() const;
    /// Degrees per second.
    float JointSpeed() const;

private:
    bool _UseLimits = false;
    JointAngleLimits2D _Limits;
    bool _UseMotor = false;
    JointMotor2D _Motor;
};

} // namespace eng
