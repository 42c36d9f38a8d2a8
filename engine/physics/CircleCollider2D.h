#pragma once
// A circle centred on the offset; a non-uniform scale uses its larger axis.
#include "engine/physics/Collider2D.h"

namespace eng {

class CircleCollider2D : public Collider2D {
public:
    using Base = Collider2D;
    static constexpr const char* TypeName = "CircleCollider2D";
    static void Describe(Fields<CircleCollider2D>& f);

    CircleCollider2D() : Collider2D(ColliderShape2D::Circle) {}
    /// Local units.
    float Radius() const { return _Radius; }
    void SetRadius(float radius);

private:
    float _Radius = 0.5f;
};

} // namespace eng
