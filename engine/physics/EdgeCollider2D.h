#pragma once
// An open line through local points, solid from both sides (terrain, rails). Bodies slide smoothly
// over the joins between segments.
#include "engine/physics/Collider2D.h"

namespace eng {

class EdgeCollider2D : public Collider2D {
public:
    using Base = Collider2D;
    static constexpr const char* TypeName = "EdgeCollider2D";
    static void Describe(Fields<EdgeCollider2D>& f);

    EdgeCollider2D() : Collider2D(ColliderShape2D::Edge) {}
    const std::vector<Vector2>& Points() const { return _Points; }
    void SetPoints(std::vector<Vector2> points);

private:
    std::vector<Vector2> _Points{{-0.5f, 0}, {0.5f, 0}};
};

} // namespace eng
