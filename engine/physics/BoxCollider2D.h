#pragma once
// A rectangle centred on the offset.
#include "engine/physics/Collider2D.h"

namespace eng {

class BoxCollider2D : public Collider2D {
public:
    using Base = Collider2D;
    static constexpr const char* TypeName = "BoxCollider2D";
    static void Describe(Fields<BoxCollider2D>& f);

    BoxCollider2D() : Collider2D(ColliderShape2D::Box) {}
    /// Width and height in local units.
    Vector2 Size() const { return _Size; }
    void SetSize(Vector2 size);

private:
    Vector2 _Size{1, 1};
};

} // namespace eng
