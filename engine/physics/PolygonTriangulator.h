#pragma once
// Cuts a simple polygon (no crossing edges) into triangles, for shapes the physics can only take convex.
#include "engine/core/Math.h"

#include <span>
#include <vector>

namespace eng {

class PolygonTriangulator {
public:
    /// Twice the signed area: positive for counter-clockwise points.
    static float SignedArea2(std::span<const Vector2> points);
    static bool IsConvex(std::span<const Vector2> points);
    /// Indices into `points`, three a triangle, each counter-clockwise; empty when the outline has
    /// fewer than three usable corners.
    static std::vector<int> Triangulate(std::span<const Vector2> points);
};

} // namespace eng
