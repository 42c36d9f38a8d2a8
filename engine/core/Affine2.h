#pragma once
// A 2D affine map (x' = a x + c y + tx, y' = b x + d y + ty): object space to target pixels for
// drawing, a collider's local space to its body's frame for physics.
#include "engine/core/Math.h"

#include <cmath>

namespace eng {

struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vector2 ApplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    /// This after `o` (o applied first).
    Affine2 operator*(const Affine2& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    /// The x/y part of a 3D transform (depth is dropped: the view looks along z).
    static Affine2 FromMatrix(const Matrix4& m) { return {m.m[0], m.m[1], m.m[4], m.m[5], m.m[12], m.m[13]}; }
    bool NearlyEquals(const Affine2& o, float eps = 1e-5f) const {
        return std::fabs(a - o.a) <= eps && std::fabs(b - o.b) <= eps && std::fabs(c - o.c) <= eps &&
               std::fabs(d - o.d) <= eps && std::fabs(tx - o.tx) <= eps && std::fabs(ty - o.ty) <= eps;
    }
};

} // namespace eng
