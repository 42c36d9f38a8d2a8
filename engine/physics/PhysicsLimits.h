#pragma once
// What the physics world accepts. A value that is not finite or lies outside these bounds is refused
// with a log line before it reaches Box2D (whose own checks would stop the game); the body, collider
// or joint keeps what it had.
#include "engine/core/Math.h"

#include <cmath>

namespace eng::PhysicsLimits {

/// World units from the origin, for positions, anchors, ray starts and shape points.
constexpr float MaxCoordinate = 1e6f;
/// World units per second.
constexpr float MaxSpeed = 1e5f;
/// Degrees per second (body turning and motor speeds).
constexpr float MaxAngularSpeed = 1e7f;
/// Newtons, newton-seconds or newton-metres.
constexpr float MaxForce = 1e10f;
/// Masses, drags, gravity scales, spring frequencies, damping ratios, friction and the like.
constexpr float MaxSetting = 1e9f;

inline bool Within(float v, float limit) {
    return std::isfinite(v) && std::fabs(v) <= limit;
}
inline bool Within(Vector2 v, float limit) {
    return Within(v.x, limit) && Within(v.y, limit);
}
/// Finite, not negative and at most `limit`.
inline bool Amount(float v, float limit = MaxSetting) {
    return std::isfinite(v) && v >= 0 && v <= limit;
}

} // namespace eng::PhysicsLimits
