/*
 * Stores a new outline and only then calls Refresh(), so that the refresh finds the new points.
 */
#include "engine/physics/PolygonCollider2D.h"

#include "engine/core/FieldCodecs.h"

#include <utility>

namespace eng {

void PolygonCollider2D::Describe(Fields<PolygonCollider2D>& f) {
    f.Add("_Points", &PolygonCollider2D::_Points);
}

void PolygonCollider2D::SetPoints(std::vector<Vector2> points) {
    _Points = std::move(points);
    Refresh();
}

} // namespace eng
