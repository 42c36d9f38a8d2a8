/*
 * Turns a widget's rectangle into clipped, tinted triangles and answers hit tests against the same
 * rectangle. The panels above add their alpha, their depth and their clipping, looked up afresh on
 * each call and not stored here. Subclasses supply NaturalSize and call DrawRect from Draw; it
 * gives up early when another camera is drawing, the tint is invisible or clipping leaves nothing.
 */
#include "engine/ui/UIWidget.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Object.h"
#include "engine/render/Bounds.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"

#include <cmath>

namespace eng {

namespace {
// Hidden below this final alpha: neither drawn nor touched.
constexpr float MinAlpha = 0.001f;
// Panels order before widgets: a panel's depth counts this many widget depths.
constexpr int PanelDepthStep = 1000;
} // namespace

void UIWidget::Describe(Fields<UIWidget>& f) {
    f.Add("_Color", &UIWidget::_Color)
        .Add("_Depth", &UIWidget::_Depth)
        .Add("_Width", &UIWidget::_Width)
        .Add("_Height", &UIWidget::_Height)
        .Add("_Pivot", &UIWidget::_Pivot)
        .Add("_RaycastTarget", &UIWidget::_RaycastTarget);
}

UIWidget::UIWidget() {
    _SortingLayer = "UI";
}

float UIWidget::FinalAlpha() const {
    UIPanel* p = UIPanel::Of(GetObject());
    return _Color.a * (p ? p->FinalAlpha() : 1.0f);
}

void UIWidget::SetDepth(int depth) {
    _Depth = depth;
    // Applies the new order now; a direct write to _Depth shows only after the next LateUpdate.
    SyncOrder();
}

Vector2 UIWidget::Size() const {
    if (_Width > 0 && _Height > 0) return {_Width, _Height};
    Vector2 n = NaturalSize();
    // Each axis falls back by itself: width 200 and height 0 over a 64x32 picture give 200x32.
    return {_Width > 0 ? _Width : n.x, _Height > 0 ? _Height : n.y};
}

void UIWidget::SetSize(float width, float height) {
    // A negative size becomes 0, which means the natural size.
    _Width = std::max(0.0f, width);
    _Height = std::max(0.0f, height);
}

Rect UIWidget::LocalRect() const {
    Vector2 s = Size();
    // A 100x40 widget with its pivot at the centre starts at (-50, -20).
    return {-_Pivot.x * s.x, -_Pivot.y * s.y, s.x, s.y};
}

bool UIWidget::InsideClipping(const Object& object, Vector3 world) {
    // One panel that rejects the point is enough; with no panel above, every point passes.
    for (UIPanel* p = UIPanel::Of(object); p; p = p->ParentPanel())
        if (!p->ClipContains(world)) return false;
    return true;
}

bool UIWidget::Contains(Vector3 world) const {
    Vector2 local = GetTransform().InverseTransformPoint(world).XY();
    return LocalRect().Contains(local) && InsideClipping(GetObject(), world);
}

bool UIWidget::TakesTouches() const {
    // Uses the same alpha limit as DrawRect, so a widget too faint to draw takes no touches
    // either.
    return _RaycastTarget && IsActiveAndEnabled() && FinalAlpha() >= MinAlpha;
}

Rect UIWidget::WorldBounds() const {
    return TransformRect(GetTransform().LocalToWorld(), LocalRect());
}

void UIWidget::OnEnable() {
    Renderer::OnEnable();
    SyncOrder();
}

void UIWidget::LateUpdate() {
    // A panel's depth or the widget's parent can change without a call here, so the order is
    // worked out again each frame.
    SyncOrder();
}

void UIWidget::SyncOrder() {
    UIPanel* p = UIPanel::Of(GetObject());
    // Depth 7 in a panel of depth 2 sorts at 2007. A widget depth of 1000 or more reaches into the
    // next panel's range.
    _SortingOrder = _Depth + (p ? p->_Depth * PanelDepthStep : 0);
}

bool UIWidget::DrawnBy(const RenderContext& ctx) const {
    // Under a root, only the root's camera draws the widget: a world camera would show it at world
    // size (hundreds of units across) before the root has taken its layer away from that camera.
    UIRoot* root = UIRoot::Of(GetObject());
    Camera* cam = root ? root->GetCamera() : nullptr;
    if (!cam) return true;
    // The drawing camera is recognised by its world-to-pixel transform. The tolerance grows with
    // the values: about 0.001 near zero and about 2 near 1000.
    Affine2 mine = cam->WorldToPixels(Screen::Width(), Screen::Height());
    const Affine2& now = ctx.WorldToPixels();
    auto near = [](float a, float b) {
        return std::fabs(a - b) <= 1e-3f * (1 + std::fabs(a) + std::fabs(b));
    };
    return near(mine.a, now.a) && near(mine.b, now.b) && near(mine.c, now.c) && near(mine.d, now.d) &&
           near(mine.tx, now.tx) && near(mine.ty, now.ty);
}

void UIWidget::DrawRect(RenderContext& ctx, const Texture* texture, Rect local, Rect uv) {
    if (!DrawnBy(ctx)) return;
    Color c = _Color;
    c.a = FinalAlpha();
    if (c.a < MinAlpha || local.w <= 0 || local.h <= 0) return;
    const Transform& t = GetTransform();
    Matrix4 toWorld = t.LocalToWorld();
    m_Polygon.clear();
    Vector2 corners[4] = {{local.x, local.y},
                          {local.x + local.w, local.y},
                          {local.x + local.w, local.y + local.h},
                          {local.x, local.y + local.h}};
    // Listed in the same corner order as the positions, since the two are paired by index.
    Vector2 uvs[4] = {{uv.x, uv.y}, {uv.x + uv.w, uv.y}, {uv.x + uv.w, uv.y + uv.h}, {uv.x, uv.y + uv.h}};
    for (int i = 0; i < 4; ++i)
        m_Polygon.push_back({toWorld.MultiplyPoint({corners[i].x, corners[i].y, 0}).XY(), uvs[i]});
    // Clipping happens in each panel's own plane, so turned panels clip along their own edges.
    for (UIPanel* p = UIPanel::Of(GetObject()); p && !m_Polygon.empty(); p = p->ParentPanel()) {
        if (!p->_Clipping) continue;
        const Transform& pt = p->GetTransform();
        for (auto& v : m_Polygon)
            v.position = pt.InverseTransformPoint({v.position.x, v.position.y, 0}).XY();
        // Clipping can change the number of corners: cutting one off a rectangle leaves five. The
        // points then return to world space, so the next panel can convert them into its own.
        ClipPolygon(m_Polygon, p->ClipRect());
        for (auto& v : m_Polygon)
            v.position = pt.TransformPoint({v.position.x, v.position.y, 0}).XY();
    }
    if (m_Polygon.size() < 3) return;
    auto& verts = ctx.Vertices();
    auto& idx = ctx.Indices();
    // These buffers belong to the context and may still hold an earlier draw's data.
    verts.clear();
    idx.clear();
    const Affine2& toPx = ctx.WorldToPixels();
    for (auto& v : m_Polygon) {
        RenderVertex rv;
        Vector2 p = toPx.Apply(v.position);
        rv.x = p.x;
        rv.y = p.y;
        rv.u = v.uv.x;
        rv.v = v.uv.y;
        RenderContext::SetColor(rv, c);
        verts.push_back(rv);
    }
    // Makes a fan around corner 0, which works because a rectangle clipped by rectangles stays
    // convex. Four corners give (0,1,2) and (0,2,3); five give three triangles.
    for (int i = 1; i + 1 < int(m_Polygon.size()); ++i) {
        idx.push_back(0);
        idx.push_back(i);
        idx.push_back(i + 1);
    }
    ctx.Submit(texture ? texture : Texture::White().get(), verts.data(), int(verts.size()), idx.data(),
               int(idx.size()));
}

} // namespace eng
