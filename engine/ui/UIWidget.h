#pragma once
// Base of the drawn widgets (sprite, texture, label): a rectangle of `_Width` x `_Height` layout
// units around the object's position, placed by `_Pivot`, tinted by `_Color`. Widgets draw on the
// "UI" sorting layer; `_Depth` orders them (with the depth of their panel before it), and they are
// drawn by the camera of their widget root. A widget takes touches over its rectangle unless
// `_RaycastTarget` is off, its object has a 2D collider (then the collider decides), it is clipped
// away by a panel, or its final alpha is zero.
#include "engine/core/Math.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UIGeometry.h"

#include <vector>

namespace eng {

class Texture;
class UIPanel;

class UIWidget : public Renderer {
public:
    using Base = Renderer;
    static constexpr const char* TypeName = "UIWidget";
    static void Describe(Fields<UIWidget>& f);

    Color _Color = Color::White();
    int _Depth = 0;
    /// Size in layout units; 0 takes the natural size (a sprite's or picture's pixels, a text's extent).
    float _Width = 0;
    float _Height = 0;
    /// Where the object's position sits in the rectangle, as fractions from its bottom-left corner.
    Vector2 _Pivot{0.5f, 0.5f};
    bool _RaycastTarget = true;

    UIWidget();

    Color GetColor() const override { return _Color; }
    void SetColor(Color c) override { _Color = c; }
    float Alpha() const { return _Color.a; }
    void SetAlpha(float alpha) { _Color.a = Clamp01(alpha); }
    /// Own alpha times the alpha of the panels above.
    float FinalAlpha() const;
    int Depth() const { return _Depth; }
    void SetDepth(int depth);

    /// The size drawn, in layout units (the natural size where `_Width` or `_Height` is 0).
    Vector2 Size() const;
    void SetSize(float width, float height);
    /// The content's own size: pixels of the sprite or picture, extent of the text.
    virtual Vector2 NaturalSize() const { return {0, 0}; }
    /// The rectangle in the object's local units.
    Rect LocalRect() const;

    /// Whether a world point is on the widget and inside every clipping panel above it.
    bool Contains(Vector3 world) const;
    /// Whether a world point is inside the clip rectangles of the panels above the object.
    static bool InsideClipping(const Object& object, Vector3 world);
    /// The widget counts for touches: switched on, visible (final alpha above zero), a target.
    bool TakesTouches() const;

    Rect WorldBounds() const override;
    void OnEnable() override;
    void LateUpdate() override;

protected:
    /// Sends the local rectangle `local` with texture coordinates `uv`, cut by clipping panels and
    /// tinted by the colour with the final alpha. `texture` null draws a flat colour.
    void DrawRect(RenderContext& ctx, const Texture* texture, Rect local, Rect uv);

    /// Whether the camera drawing now is the one this widget belongs to.
    bool DrawnBy(const RenderContext& ctx) const;

private:
    void SyncOrder();
    std::vector<UIVertex> m_Polygon;
};

} // namespace eng
