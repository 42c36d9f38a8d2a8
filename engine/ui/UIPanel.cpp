/*
 * Combines panel alphas, tests points against a panel's clip rectangle, and finds the nearest
 * enabled panel by walking up the parents.
 */
#include "engine/ui/UIPanel.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Object.h"

namespace eng {

void UIPanel::Describe(Fields<UIPanel>& f) {
    f.Add("_Alpha", &UIPanel::_Alpha)
        .Add("_Depth", &UIPanel::_Depth)
        .Add("_Clipping", &UIPanel::_Clipping)
        .Add("_ClipCenter", &UIPanel::_ClipCenter)
        .Add("_ClipSize", &UIPanel::_ClipSize);
}

// Disabled panels above are skipped, but this panel's own alpha counts even when it is disabled.
// Alpha 0.5 under 0.8 gives 0.4.
float UIPanel::FinalAlpha() const {
    float a = _Alpha;
    for (const UIPanel* p = ParentPanel(); p; p = p->ParentPanel())
        a *= p->_Alpha;
    return a;
}

void UIPanel::SetClipRegion(float centerX, float centerY, float width, float height) {
    _Clipping = true;
    _ClipCenter = {centerX, centerY};
    _ClipSize = {width, height};
}

Rect UIPanel::ClipRect() const {
    return {_ClipCenter.x - _ClipSize.x * 0.5f, _ClipCenter.y - _ClipSize.y * 0.5f, _ClipSize.x, _ClipSize.y};
}

bool UIPanel::ClipContains(Vector3 world) const {
    if (!_Clipping) return true;
    // The rectangle is in local units, so the point is converted first. Clipping by panels above
    // is not tested here.
    return ClipRect().Contains(GetTransform().InverseTransformPoint(world).XY());
}

UIPanel* UIPanel::Of(const Object& object) {
    // A switched-off panel neither fades nor clips.
    for (const Object* o = &object; o; o = o->Parent())
        if (UIPanel* p = o->GetComponent<UIPanel>(); p && p->Enabled()) return p;
    return nullptr;
}

UIPanel* UIPanel::ParentPanel() const {
    // Starts at the parent, because Of would return this same panel if enabled and FinalAlpha
    // would loop forever.
    Object* p = GetObject().Parent();
    return p ? Of(*p) : nullptr;
}

} // namespace eng
