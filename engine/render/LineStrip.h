#pragma once
// Builds the triangles of a wide line through points (line renderers, trails, rope lines): mitred
// joins, a width and colour per point, and a texture coordinate along the line that may run past 1
// (the picture then repeats: the strip is cut where it wraps, since the renderer clamps).
#include "engine/core/Math.h"

#include <vector>

namespace eng {

class RenderContext;
class Texture;

struct StripPoint {
    Vector2 position; ///< world units
    float width = 0.1f;
    Color color = Color::White();
    float u = 0; ///< texture coordinate along the line
};

/// Draws the strip for the camera of `ctx`. Fewer than two distinct points draw nothing.
void DrawStrip(RenderContext& ctx, const std::vector<StripPoint>& points, const Texture* texture);

} // namespace eng
