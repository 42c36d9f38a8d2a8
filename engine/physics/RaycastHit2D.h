#pragma once
// Result of a 2D ray or line cast; false when nothing was hit.
#include "engine/core/Math.h"

namespace eng {

class Collider2D;
class Rigidbody2D;

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    /// World point where the ray first meets the shape.
    Vector2 point;
    /// Surface normal there, facing the ray's start.
    Vector2 normal;
    /// World units from the ray's start.
    float distance = 0;
    /// Share of the cast length, 0..1.
    float fraction = 0;

    Rigidbody2D* Rigidbody() const;
    explicit operator bool() const { return collider != nullptr; }
};

} // namespace eng
