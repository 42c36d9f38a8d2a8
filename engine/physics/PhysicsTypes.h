#pragma once
// Small value types of the 2D physics API: body kinds, force modes, joint motor, suspension and limits.
#include "engine/core/Fields.h"
#include "engine/core/Math.h"

namespace eng {

/// How a body moves: pushed by forces and contacts, moved only by its velocity, or not at all.
enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };
const EnumTable& EnumNames(RigidbodyType2D);

/// `Force` is continuous (newtons, spread over the next physics step); `Impulse` changes the
/// momentum at once (newton-seconds).
enum class ForceMode2D { Force = 0, Impulse = 1 };
const EnumTable& EnumNames(ForceMode2D);

/// A joint's motor: target speed in degrees per second, limited by a maximum torque in newton-metres.
struct JointMotor2D {
    float _MotorSpeed = 0;
    float _MaxMotorTorque = 10000;
    static void Describe(Fields<JointMotor2D>& f);
    bool operator==(const JointMotor2D&) const = default;
};

/// A wheel joint's suspension: a spring along the line at `_Angle` degrees in the owning body's
/// frame (90 = the body's up axis), oscillating at `_Frequency` hertz with `_DampingRatio` (1 = critical).
struct JointSuspension2D {
    float _DampingRatio = 0.7f;
    float _Frequency = 2;
    float _Angle = 90;
    static void Describe(Fields<JointSuspension2D>& f);
    bool operator==(const JointSuspension2D&) const = default;
};

/// A hinge's allowed range in degrees, relative to the angle the two bodies had when joined.
/// Either order is accepted; the smaller value is the lower limit.
struct JointAngleLimits2D {
    float _Min = 0;
    float _Max = 359;
    static void Describe(Fields<JointAngleLimits2D>& f);
    bool operator==(const JointAngleLimits2D&) const = default;
};

/// One point of a contact, in world units.
struct ContactPoint2D {
    Vector2 point;
    /// Unit normal pointing from the other collider towards this one.
    Vector2 normal;
    /// Negative when the shapes overlap.
    float separation = 0;
};

/// Layer masks for queries.
namespace LayerMasks {
constexpr unsigned All = ~0u;
/// Every layer but "Ignore Raycast" (layer 2).
constexpr unsigned DefaultRaycast = ~(1u << 2);
} // namespace LayerMasks

} // namespace eng
