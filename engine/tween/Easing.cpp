/*
 * Turns a progress value and a curve choice into an eased value. Evaluate clamps the progress and
 * dispatches to small "in" curves, each running from 0 to 1; Out and InOut derive the other two
 * forms by mirroring, so most families need one formula. A static table pairs curves with names,
 * and EaseFromName searches it. Apart from that table there is no shared state.
 */
#include "engine/tween/Easing.h"

#include "engine/core/Math.h"
#include "engine/core/Text.h"

#include <cmath>
#include <string>

namespace eng {

namespace {
// Four parabolas of the same steepness, 7.5625 = 2.75 squared, which makes neighbouring pieces
// meet at 1. The second one bottoms out at 0.75 for t = 1.5 / 2.75 and is back at 1 for t = 2 /
// 2.75. This is the "out" form; InBounce mirrors it.
float Bounce(float t) {
    if (t < 1 / 2.75f) return 7.5625f * t * t;
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

// Plays the curve at double speed and half height, then its mirror image. With InQuad, 0.25 gives
// 0.125 and 0.75 gives 0.875; both halves meet at 0.5 because in(1) is 1.
float InOut(float t, float (*in)(float)) {
    return t < 0.5f ? in(t * 2) * 0.5f : 1 - in((1 - t) * 2) * 0.5f;
}
float InQuad(float t) {
    return t * t;
}
float InCubic(float t) {
    return t * t * t;
}
float InQuart(float t) {
    return t * t * t * t;
}
float InSine(float t) {
    return 1 - std::cos(t * Pi / 2);
}
float InExpo(float t) {
    // The power alone would give about 0.001 at t = 0, so the start is pinned to exactly 0.
    return t <= 0 ? 0 : std::pow(2.0f, 10 * (t - 1));
}
float InCirc(float t) {
    return 1 - std::sqrt(std::max(0.0f, 1 - t * t));
}
float InBack(float t) {
    // The two factors differ by 1 so that the curve ends at 1. It dips below 0 first: t = 0.5
    // gives about -0.088.
    return t * t * (2.70158f * t - 1.70158f);
}
float InBounce(float t) {
    return 1 - Bounce(1 - t);
}
float InElastic(float t) {
    // Both ends are returned as they are, since the formula leaves a small remainder at 0.
    if (t <= 0 || t >= 1) return t;
    return -std::pow(2.0f, 10 * (t - 1)) * std::sin((t - 1.075f) * (2 * Pi) / 0.3f);
}
// Runs the curve backwards and upside down: with InQuad, 0.25 gives 1 - 0.5625 = 0.4375.
float Out(float t, float (*in)(float)) {
    return 1 - in(1 - t);
}
} // namespace

float Evaluate(Ease e, float t) {
    // The curves rely on this range; Spring, for one, raises 1 - t to a fractional power, which
    // has no real result for a negative base.
    t = Clamp01(t);
    switch (e) {
    case Ease::Linear:
        return t;
    case Ease::EaseInQuad:
        return InQuad(t);
    case Ease::EaseOutQuad:
        return Out(t, InQuad);
    case Ease::EaseInOutQuad:
        return InOut(t, InQuad);
    case Ease::EaseInCubic:
        return InCubic(t);
    case Ease::EaseOutCubic:
        return Out(t, InCubic);
    case Ease::EaseInOutCubic:
        return InOut(t, InCubic);
    case Ease::EaseInQuart:
        return InQuart(t);
    case Ease::EaseOutQuart:
        return Out(t, InQuart);
    case Ease::EaseInOutQuart:
        return InOut(t, InQuart);
    case Ease::EaseInSine:
        return InSine(t);
    case Ease::EaseOutSine:
        return Out(t, InSine);
    case Ease::EaseInOutSine:
        return InOut(t, InSine);
    case Ease::EaseInExpo:
        return InExpo(t);
    case Ease::EaseOutExpo:
        return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
    case Ease::EaseInOutExpo:
        return InOut(t, InExpo);
    case Ease::EaseInCirc:
        return InCirc(t);
    case Ease::EaseOutCirc:
        return Out(t, InCirc);
    case Ease::EaseInOutCirc:
        return InOut(t, InCirc);
    case Ease::EaseInBack:
        return InBack(t);
    case Ease::EaseOutBack:
        return Out(t, InBack);
    case Ease::EaseInOutBack:
        return InOut(t, InBack);
    case Ease::EaseInBounce:
        return InBounce(t);
    case Ease::EaseOutBounce:
        return Bounce(t);
    case Ease::EaseInOutBounce:
        return InOut(t, InBounce);
    case Ease::EaseInElastic:
        return InElastic(t);
    case Ease::EaseOutElastic:
        return Out(t, InElastic);
    case Ease::EaseInOutElastic:
        return InOut(t, InElastic);
    case Ease::Spring: {
        // A fading sine wobble added to t, then stretched by a factor that shrinks to 1. It
        // overshoots early: t = 0.5 already gives about 1.05.
        float s =
            (std::sin(t * Pi * (0.2f + 2.5f * t * t * t)) * std::pow(1 - t, 2.2f) + t) * (1 + 1.2f * (1 - t));
        return t >= 1 ? 1 : s;
    }
    }
    // Reached only by a value that is no enumerator, which then behaves as linear.
    return t;
}

const EnumTable& EnumNames(Ease) {
    static const EnumTable t{
        {int(Ease::Linear), "linear"},
        {int(Ease::EaseInQuad), "easeInQuad"},
        {int(Ease::EaseOutQuad), "easeOutQuad"},
        {int(Ease::EaseInOutQuad), "easeInOutQuad"},
        {int(Ease::EaseInCubic), "easeInCubic"},
        {int(Ease::EaseOutCubic), "easeOutCubic"},
        {int(Ease::EaseInOutCubic), "easeInOutCubic"},
        {int(Ease::EaseInQuart), "easeInQuart"},
        {int(Ease::EaseOutQuart), "easeOutQuart"},
        {int(Ease::EaseInOutQuart), "easeInOutQuart"},
        {int(Ease::EaseInSine), "easeInSine"},
        {int(Ease::EaseOutSine), "easeOutSine"},
        {int(Ease::EaseInOutSine), "easeInOutSine"},
        {int(Ease::EaseInExpo), "easeInExpo"},
        {int(Ease::EaseOutExpo), "easeOutExpo"},
        {int(Ease::EaseInOutExpo), "easeInOutExpo"},
        {int(Ease::EaseInCirc), "easeInCirc"},
        {int(Ease::EaseOutCirc), "easeOutCirc"},
        {int(Ease::EaseInOutCirc), "easeInOutCirc"},
        {int(Ease::EaseInBack), "easeInBack"},
        {int(Ease::EaseOutBack), "easeOutBack"},
        {int(Ease::EaseInOutBack), "easeInOutBack"},
        {int(Ease::EaseInBounce), "easeInBounce"},
        {int(Ease::EaseOutBounce), "easeOutBounce"},
        {int(Ease::EaseInOutBounce), "easeInOutBounce"},
        {int(Ease::EaseInElastic), "easeInElastic"},
        {int(Ease::EaseOutElastic), "easeOutElastic"},
        {int(Ease::EaseInOutElastic), "easeInOutElastic"},
        {int(Ease::Spring), "spring"},
    };
    return t;
}

// Compares the name with each table entry, so a curve missing from the table cannot be found by
// name.
Ease EaseFromName(std::string_view name, Ease fallback) {
    for (auto& [value, label] : EnumNames(Ease{}))
        if (EqualsIgnoringCase(label, name)) return Ease(value);
    return fallback;
}

} // namespace eng
