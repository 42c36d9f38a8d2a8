#pragma once
// A tween's own curve: points (progress, value) joined by straight lines, e.g. [[0, 0], [0.7, 1.1],
// [1, 1]] for an overshoot. An empty curve leaves the progress as it is.
#include "engine/core/Math.h"

#include <vector>

namespace eng {

/// Value of the curve at `t`; before the first point and after the last the end values hold.
float EvaluateCurve(const std::vector<Vector2>& points, float t);

} // namespace eng
