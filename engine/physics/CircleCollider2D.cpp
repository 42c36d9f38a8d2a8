/*
 * Stores a circle collider's radius, exposes it as a field, and has a live shape rebuilt on each
 * SetRadius.
 */
#include "engine/physics/CircleCollider2D.h"

#include "engine/core/FieldCodecs.h"

namespace eng {

void CircleCollider2D::Describe(Fields<CircleCollider2D>& f) {
    f.Add("_Radius", &CircleCollider2D::_Radius);
}

void CircleCollider2D::SetRadius(float radius) {
    _Radius = radius;
    Refresh();
}

} // namespace eng
