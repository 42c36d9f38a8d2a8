/*
 * Cuts a convex polygon to a rectangle in four passes, one per side, each working on what the
 * previous pass left.
 */
#include "engine/ui/UIGeometry.h"

namespace eng {

namespace {
// One side of the rectangle: keeps points whose `axis` coordinate is on the inner side of `limit`.
void ClipEdge(std::vector<UIVertex>& poly, std::vector<UIVertex>& out, int axis, float limit,
              bool keepAbove) {
    out.clear();
    size_t n = poly.size();
    auto coord = [axis](const UIVertex& v) { return axis == 0 ? v.position.x : v.position.y; };
    auto inside = [&](const UIVertex& v) { return keepAbove ? coord(v) >= limit : coord(v) <= limit; };
    for (size_t i = 0; i < n; ++i) {
        const UIVertex& a = poly[i];
        const UIVertex& b = poly[(i + 1) % n];
        bool ina = inside(a), inb = inside(b);
        if (ina) out.push_back(a);
        if (ina != inb) {
            // The ends lie on different sides of the limit, so the divisor is never zero. Going
            // from x = 2 to x = 10 with limit 4 gives t = 0.25.
            float t = (limit - coord(a)) / (coord(b) - coord(a));
            out.push_back({Vector2::Lerp(a.position, b.position, t), Vector2::Lerp(a.uv, b.uv, t)});
        }
    }
    poly.swap(out);
}
} // namespace

void ClipPolygon(std::vector<UIVertex>& polygon, const Rect& clip) {
    if (polygon.empty()) return;
    std::vector<UIVertex> scratch;
    // Each side adds at most one corner to a convex polygon, so a quad ends with eight at most.
    scratch.reserve(polygon.size() + 4);
    ClipEdge(polygon, scratch, 0, clip.x, true);
    if (!polygon.empty()) ClipEdge(polygon, scratch, 0, clip.x + clip.w, false);
    if (!polygon.empty()) ClipEdge(polygon, scratch, 1, clip.y, true);
    if (!polygon.empty()) ClipEdge(polygon, scratch, 1, clip.y + clip.h, false);
    // Fewer than three points enclose no area.
    if (polygon.size() < 3) polygon.clear();
}

} // namespace eng
