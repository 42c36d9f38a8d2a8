#pragma once
// Polygons of widget drawing: a quad as four corners with texture coordinates, cut to the clip
// rectangles of the panels above it.
#include "engine/core/Math.h"

#include <vector>

namespace eng {

struct Matrix4;

struct UIVertex {
    Vector2 position;
    Vector2 uv;
};

/// Cuts a convex polygon to the axis-aligned rectangle `clip` (same space), interpolating the texture
/// coordinates; the result may be empty.
void ClipPolygon(std::vector<UIVertex>& polygon, const Rect& clip);

} // namespace eng
