/*
 * Fades an object by reading and writing one alpha, that of its panel or else of its renderers.
 * Begin prepares a run with the shared start helpers, and Sample then writes the blended value on
 * each step.
 */
#include "engine/ui/TweenAlpha.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Object.h"
#include "engine/render/Renderer.h"
#include "engine/ui/TweenCurve.h"
#include "engine/ui/TweenStart.h"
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
    // Every renderer gets the same alpha and keeps its own colour. Clamping matters when a curve
    // overshoots: 1.1 is stored as 1.
    std::vector<Renderer*> renderers;
    object.GetComponents(renderers);
    for (Renderer* r : renderers) {
        Color c = r->GetColor();
        c.a = Clamp01(alpha);
        r->SetColor(c);
    }
}

TweenAlpha* TweenAlpha::Begin(Object& object, float duration, float to) {
    TweenAlpha* tw = TakeOverTween<TweenAlpha>(object, duration);
    // Read before RunTween, which writes the end value at once when there is no duration.
    tw->_From = AlphaOf(object);
    tw->_To = to;
    return RunTween(tw);
}

void TweenAlpha::Sample(float t) {
    SetAlphaOf(GetObject(), Lerp(_From, _To, EvaluateCurve(_Curve, t)));
}

} // namespace eng
