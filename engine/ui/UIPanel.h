#pragma once
// A group of widgets: its alpha multiplies theirs, its depth comes before theirs in the drawing
// order, and with clipping on, the widgets below it are cut to its clip rectangle (in the panel's own
// layout units) and take no touches outside it.
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"

namespace eng {

class UIPanel : public Component {
public:
    using Base = Component;
    static constexpr const char* TypeName = "UIPanel";
    static void Describe(Fields<UIPanel>& f);

    /// 0 (invisible, takes no touches) to 1.
    float _Alpha = 1;
    /// Panels of higher depth draw over lower ones; widget depths order within a panel.
    int _Depth = 0;
    bool _Clipping = false;
    /// Centre and size of the clip rectangle in the panel's local units.
    Vector2 _ClipCenter;
    Vector2 _ClipSize{1024, 768};

    float Alpha() const { return _Alpha; }
    void SetAlpha(float alpha) { _Alpha = Clamp01(alpha); }
    /// Own alpha times the alpha of every panel above.
    float FinalAlpha() const;
    /// Sets the clip rectangle by its centre and size; switches clipping on.
    void SetClipRegion(float centerX, float centerY, float width, float height);
    /// The clip rectangle in local units (corner, size).
    Rect ClipRect() const;
    /// Whether a world point lies inside this panel's clip rectangle (always true without clipping).
    bool ClipContains(Vector3 world) const;
    /// The nearest panel on `object` or above it; nullptr when none.
    static UIPanel* Of(const Object& object);
    /// The nearest panel above this one.
    UIPanel* ParentPanel() const;
};

} // namespace eng
