/*
 * Animates local scale by blending between two stored vectors in Sample, while Begin sets up a new
 * run on the object's single reused component.
 */
#include "engine/tween/ScaleTween.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Object.h"

namespace eng {

void ScaleTween::Describe(Fields<ScaleTween>& f) {
    f.Add("_From", &ScaleTween::_From).Add("_To", &ScaleTween::_To);
}

ScaleTween* ScaleTween::Begin(Object& object, float duration, Vector3 to) {
    ScaleTween* tw = object.GetComponent<ScaleTween>();
    if (!tw) tw = object.AddComponent<ScaleTween>();
    tw->_From = object.GetTransform().LocalScale();
    tw->_To = to;
    tw->_Duration = duration;
    // The component may come from an earlier run, so its delay, loop and finish callback must not
    // carry over.
    tw->_Delay = 0;
    tw->_Loop = TweenLoop::Once;
    tw->onFinished = nullptr;
    tw->PlayForward();
    tw->ResetToBeginning();
    if (duration <= 0) {
        object.GetTransform().SetLocalScale(to);
        tw->SetEnabled(false);
    }
    return tw;
}

void ScaleTween::Sample(float t) {
    GetTransform().SetLocalScale(Vector3::Lerp(_From, _To, t));
}

} // namespace eng
