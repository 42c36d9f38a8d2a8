/*
 * Stores a box collider's size, exposes it as a field, and has a live shape rebuilt on each
 * SetSize.
 */
#include "engine/physics/BoxCollider2D.h"

#include "engine/core/FieldCodecs.h"

namespace eng {

void BoxCollider2D::Describe(Fields<BoxCollider2D>& f) {
    f.Add("_Size", &BoxCollider2D::_Size);
}

void BoxCollider2D::SetSize(Vector2 size) {
    _Size = size;
    Refresh();
}

} // namespace eng
