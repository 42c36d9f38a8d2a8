/*
 * Evaluates a curve whose points are sorted by progress: [[0, 0], [0.7, 1.1], [1, 1]] at 0.35
 * gives 0.55.
 */
#include "engine/ui/TweenCurve.h"

namespace eng {

float EvaluateCurve(const std::vector<Vector2>& points, float t) {
    if (points.empty()) return t;
    if (t <= points.front().x) return points.front().y;
    for (size_t i = 1; i < points.size(); ++i) {
        const Vector2 &a = points[i - 1], &b = points[i];
        if (t <= b.x) return b.x > a.x ? a.y + (b.y - a.y) * (t - a.x) / (b.x - a.x) : b.y;
    }
    return points.back().y;
}

} // namespace eng
