#pragma once
// A filled outline, convex or not (a concave one is cut into triangles). Points are local, in order
// around the outline, either winding.
#include "engine/physics/Collider2D.h"

namespace eng {

class PolygonCollider2D : public Collider2D {
public:
    using Base = Collider2D;
    static constexpr const char* TypeName = "PolygonCollider2D";
    static void Describe(Fields<PolygonCollider2D>& f);

    PolygonCollider2D() : Collider2D(ColliderShape2D::Polygon) {}
    const std::vector<Vector2>& Points() const { return _Points; }
    void SetPoints(std::vector<Vector2> points);

private:
    std::vector<Vector2> _Points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

} // namespace eng
