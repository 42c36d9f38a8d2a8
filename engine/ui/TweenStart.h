#pragma once
// The common part of starting a widget tween from code: take over the tween already on the object
// (or add one), run it once in game time, and finish at once when the duration is 0.
#include "engine/core/Object.h"
#include "engine/tween/TweenBase.h"

namespace eng {

/// The tween of type T on `object`, reset for a plain run of `duration` seconds; the caller sets
/// its values and then calls RunTween.
template <class T> T* TakeOverTween(Object& object, float duration) {
    T* tw = object.GetComponent<T>();
    if (!tw) tw = object.AddComponent<T>();
    tw->_Duration = duration;
    tw->_Delay = 0;
    tw->_Loop = TweenLoop::Once;
    tw->_IgnoreTimeScale = false;
    tw->_Curve.clear();
    tw->onFinished = nullptr;
    return tw;
}

/// Plays `tw` forward from its start; with no duration it shows its end value now and stops.
template <class T> T* RunTween(T* tw) {
    tw->PlayForward();
    tw->ResetToBeginning();
    if (tw->_Duration <= 0) {
        tw->SetValue(1);
        tw->SetEnabled(false);
    }
    return tw;
}

} // namespace eng
