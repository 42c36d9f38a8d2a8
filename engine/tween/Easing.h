#pragma once
// Easing curves by name, shared by every tween in the engine.
#include "engine/core/Fields.h"

#include <string_view>

namespace eng {

enum class Ease {
    Linear,
    EaseInQuad,
    EaseOutQuad,
    EaseInOutQuad,
    EaseInCubic,
    EaseOutCubic,
    EaseInOutCubic,
    EaseInQuart,
    EaseOutQuart,
    EaseInOutQuart,
    EaseInSine,
    EaseOutSine,
    EaseInOutSine,
    EaseInExpo,
    EaseOutExpo,
    EaseInOutExpo,
    EaseInCirc,
    EaseOutCirc,
    EaseInOutCirc,
    EaseInBack,
    EaseOutBack,
    EaseInOutBack,
    EaseInBounce,
    EaseOutBounce,
    EaseInOutBounce,
    EaseInElastic,
    EaseOutElastic,
    EaseInOutElastic,
    Spring,
};

/// Maps progress t in [0, 1] through the curve (0 -> 0, 1 -> 1; some overshoot in between).
float Evaluate(Ease ease, float t);
/// Curve by name ("linear", "easeOutExpo", "easeInOutSine", ... case-insensitive); `fallback` when unknown.
Ease EaseFromName(std::string_view name, Ease fallback = Ease::EaseOutExpo);
const EnumTable& EnumNames(Ease);

} // namespace eng
