#pragma once
// Bounding rectangles of drawn things in world units.
#include "engine/core/Math.h"

#include <algorithm>

namespace eng {

/// Grows a bounding rectangle to hold points; starts empty.
struct BoundsBuilder {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool any = false;
    void Add(Vector2 p) {
        if (!any) {
            x0 = x1 = p.x;
            y0 = y1 = p.y;
            any = true;
            return;
        }
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    /// The rectangle grown by `margin` on every side; `fallback` (zero size) when no point was added.
    Rect Get(float margin = 0, Vector2 fallback = {}) const {
        if (!any) return {fallback.x, fallback.y, 0, 0};
        return {x0 - margin, y0 - margin, x1 - x0 + 2 * margin, y1 - y0 + 2 * margin};
    }
};

/// World bounding rectangle of an object-space rectangle under the object's matrix.
inline Rect TransformRect(const Matrix4& m, const Rect& local) {
    BoundsBuilder b;
    b.Add(m.MultiplyPoint({local.x, local.y, 0}).XY());
    b.Add(m.MultiplyPoint({local.x + local.w, local.y, 0}).XY());
    b.Add(m.MultiplyPoint({local.x + local.w, local.y + local.h, 0}).XY());
    b.Add(m.MultiplyPoint({local.x, local.y + local.h, 0}).XY());
    return b.Get();
}

} // namespace eng
