#pragma once
// Animates an object's local scale between two values.
#include "engine/core/Math.h"
#include "engine/tween/TweenBase.h"

namespace eng {

class ScaleTween : public TweenBase {
public:
    using Base = TweenBase;
    static constexpr const char* TypeName = "ScaleTween";
    static void Describe(Fields<ScaleTween>& f);

    Vector3 _From = Vector3::One();
    Vector3 _To = Vector3::One();

    /// Tweens `object`'s local scale from its current value to `to` over `duration` seconds of
    /// game time. A scale tween already on the object is taken over, so the new one replaces it.
    static ScaleTween* Begin(Object& object, float duration, Vector3 to);

protected:
    void Sample(float t) override;
};

} // namespace eng
