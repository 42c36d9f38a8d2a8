#pragma once
// Moves an object between two positions (local unless `_WorldSpace`), following the tween's ease
// and, when given, its own curve.
#include "engine/core/Math.h"
#include "engine/tween/TweenBase.h"

#include <vector>

namespace eng {

class TweenPosition : public TweenBase {
public:
    using Base = TweenBase;
    static constexpr const char* TypeName = "TweenPosition";
    static void Describe(Fields<TweenPosition>& f);

    Vector3 _From;
    Vector3 _To;
    bool _WorldSpace = false;
    /// Points (progress, value) applied after the ease; see TweenCurve.h.
    std::vector<Vector2> _Curve;

    /// Moves `object` from where it is to local position `to` over `duration` seconds of game time.
    /// A position tween already on the object is taken over, so the new one replaces it.
    static TweenPosition* Begin(Object& object, float duration, Vector3 to, bool worldSpace = false);
    /// Sets the value at progress `t` (0 = `_From`, 1 = `_To`) now.
    void SetValue(float t) { Sample(t); }

protected:
    void Sample(float t) override;
};

} // namespace eng
