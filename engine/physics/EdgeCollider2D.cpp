/*
 * Stores the points of an edge collider, exposes them as a field, and has a live shape rebuilt
 * when they are replaced.
 */
#include "engine/physics/EdgeCollider2D.h"

#include "engine/core/FieldCodecs.h"

#include <utility>

namespace eng {

void EdgeCollider2D::Describe(Fields<EdgeCollider2D>& f) {
    f.Add("_Points", &EdgeCollider2D::_Points);
}

void EdgeCollider2D::SetPoints(std::vector<Vector2> points) {
    _Points = std::move(points);
    Refresh();
}

} // namespace eng
