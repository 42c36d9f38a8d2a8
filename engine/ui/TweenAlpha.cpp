#include "engine/ui/TweenAlpha.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Object.h"
#include "engine/render/Renderer.h"
#include "engine/ui/TweenCurve.h"
#include "engine/ui/UIPanel.h"

namespace eng {

void TweenAlpha::Describe(Fields<TweenAlpha>& f) {
    f.Add("_From", &TweenAlpha::_From).Add("_To", &TweenAlpha::_To).Add("_Curve", &TweenAlpha::_Curve);
}

float TweenAlpha::AlphaOf(const Object& object) {
    if (auto* p = object.GetComponent<UIPanel>()) return p->Alpha();
    if (auto* r = object.GetComponent<Renderer>()) return r->GetColor().a;
    return 1;
}

void TweenAlpha::SetAlphaOf(Object& object, float alpha) {
    if (auto* p = object.GetComponent<UIPanel>()) {
        p->SetAlpha(alpha);
        return;
    }
    std::vector<Renderer*> renderers;
    object.GetComponents(renderers);
    for (Renderer* r : renderers) {
        Color c = r->GetColor();
        c.a = Clamp01(alpha);
        r->SetColor(c);
    }
}

TweenAlpha* TweenAlpha::Begin(Object& object, float duration, float to) {
    TweenAlpha* tw = object.GetComponent<TweenAlpha>();
    if (!tw) tw = object.AddComponent<TweenAlpha>();
    tw->_From = AlphaOf(object);
    tw->_To = to;
    tw->_Duration = duration;
    tw->_Delay = 0;
    tw->_Loop = TweenLoop::Once;
    // Game time and a plain run unless the caller says otherwise after this returns.
    tw->_IgnoreTimeScale = false;
    tw->_Curve.clear();
    tw->onFinished = nullptr;
    tw->PlayForward();
    tw->ResetToBeginning();
    if (duration <= 0) {
        tw->Sample(1);
        tw->SetEnabled(false);
    }
    return tw;
}

void TweenAlpha::Sample(float t) {
    SetAlphaOf(GetObject(), Lerp(_From, _To, EvaluateCurve(_Curve, t)));
}

} // namespace eng
