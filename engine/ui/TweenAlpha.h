#pragma once
// Fades an object between two alphas: its panel when it has one, else its widgets, else the colour
// of its other renderers (world sprites). A widget faded to 0 takes no touches.
#include "engine/core/Math.h"
#include "engine/tween/TweenBase.h"

#include <vector>

namespace eng {

class Object;

class TweenAlpha : public TweenBase {
public:
    using Base = TweenBase;
    static constexpr const char* TypeName = "TweenAlpha";
    static void Describe(Fields<TweenAlpha>& f);

    float _From = 1;
    float _To = 1;
    /// Points (progress, value) applied after the ease; see TweenCurve.h.
    std::vector<Vector2> _Curve;

    /// Fades `object` from its alpha now to `to` over `duration` seconds of game time, replacing an
    /// alpha tween already on it.
    static TweenAlpha* Begin(Object& object, float duration, float to);
    /// The alpha the tween would change on `object` (1 when it has nothing to fade).
    static float AlphaOf(const Object& object);
    /// Sets the alpha the tween changes.
    static void SetAlphaOf(Object& object, float alpha);
    void SetValue(float t) { Sample(t); }

protected:
    void Sample(float t) override;
};

} // namespace eng
