/*
 * Moves an object along the line between two positions, bending the eased progress by the curve
 * first. Begin fills in a run and Sample writes the position.
 */
#include "engine/ui/TweenPosition.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Object.h"
#include "engine/ui/TweenCurve.h"
#include "engine/ui/TweenStart.h"

namespace eng {

void TweenPosition::Describe(Fields<TweenPosition>& f) {
    f.Add("_From", &TweenPosition::_From)
        .Add("_To", &TweenPosition::_To)
        .Add("_WorldSpace", &TweenPosition::_WorldSpace)
        .Add("_Curve", &TweenPosition::_Curve);
}

TweenPosition* TweenPosition::Begin(Object& object, float duration, Vector3 to, bool worldSpace) {
    TweenPosition* tw = TakeOverTween<TweenPosition>(object, duration);
    Transform& t = object.GetTransform();
    tw->_WorldSpace = worldSpace;
    // The start is read in the space Sample will write to, and before RunTween, which moves the
    // object at once when there is no duration.
    tw->_From = worldSpace ? t.Position() : t.LocalPosition();
    tw->_To = to;
    return RunTween(tw);
}

void TweenPosition::Sample(float t) {
    Vector3 p = Vector3::Lerp(_From, _To, EvaluateCurve(_Curve, t));
    if (_WorldSpace)
        GetTransform().SetPosition(p);
    else
        GetTransform().SetLocalPosition(p);
}

} // namespace eng
