#include "engine/ui/UIScrollView.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/render/Bounds.h"
#include "engine/render/Camera.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIWidget.h"

#include <cmath>
#include <vector>

namespace eng {

namespace {
// Share of the remaining distance covered per second when springing back inside the panel.
constexpr float SpringRate = 12;
// Glides slower than this (layout units a second) stop.
constexpr float StopSpeed = 1;
} // namespace

const EnumTable& EnumNames(UIScrollMovement) {
    static const EnumTable t{{0, "Horizontal"}, {1, "Vertical"}, {2, "Unrestricted"}};
    return t;
}

void UIScrollView::Describe(Fields<UIScrollView>& f) {
    f.Add("_Movement", &UIScrollView::_Movement)
        .Add("_Content", &UIScrollView::_Content)
        .Add("_RestrictWithinPanel", &UIScrollView::_RestrictWithinPanel)
        .Add("_Momentum", &UIScrollView::_Momentum)
        .Add("_Damping", &UIScrollView::_Damping);
}

Object* UIScrollView::Content() const {
    if (Object* c = _Content.Get()) return c;
    const Transform& t = GetTransform();
    return t.ChildCount() > 0 ? &t.Child(0)->GetObject() : nullptr;
}

UIPanel* UIScrollView::Panel() const {
    return GetObject().GetComponent<UIPanel>();
}

Vector2 UIScrollView::Allowed(Vector2 v) const {
    if (_Movement == UIScrollMovement::Horizontal) v.y = 0;
    if (_Movement == UIScrollMovement::Vertical) v.x = 0;
    return v;
}

void UIScrollView::Start() {
    if (Object* c = Content()) {
        m_StartPosition = c->GetTransform().LocalPosition();
        m_HasStart = true;
    }
}

void UIScrollView::Scroll(Vector2 delta) {
    Object* c = Content();
    if (!c) return;
    delta = Allowed(delta);
    Transform& ct = c->GetTransform();
    // The delta is in the panel's units; the content may sit deeper with its own parents.
    const Transform& self = GetTransform();
    Vector3 origin = ct.Position();
    Vector3 local = self.InverseTransformPoint(origin);
    Vector3 target = self.TransformPoint(local + Vector3{delta.x, delta.y, 0});
    ct.SetPosition(target);
}

void UIScrollView::ResetPosition() {
    m_Velocity = {};
    if (Object* c = Content(); c && m_HasStart) c->GetTransform().SetLocalPosition(m_StartPosition);
}

Rect UIScrollView::ContentBounds() const {
    Object* c = Content();
    if (!c) return {};
    std::vector<UIWidget*> widgets;
    c->GetComponentsInChildren(widgets);
    const Transform& self = GetTransform();
    BoundsBuilder b;
    for (UIWidget* w : widgets) {
        if (!w->Enabled()) continue;
        Rect r = w->LocalRect();
        const Transform& wt = w->GetTransform();
        Vector2 corners[4] = {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
        for (Vector2 p : corners)
            b.Add(self.InverseTransformPoint(wt.TransformPoint({p.x, p.y, 0})).XY());
    }
    return b.Get();
}

Vector2 UIScrollView::RestrictOffset() const {
    UIPanel* panel = Panel();
    if (!panel || !panel->_Clipping) return {};
    Rect clip = panel->ClipRect();
    Rect content = ContentBounds();
    if (content.w <= 0 && content.h <= 0) return {};
    Vector2 off;
    // Horizontal: a narrow content sits at the left edge, a wide one must cover the whole width.
    if (content.w <= clip.w)
        off.x = clip.x - content.x;
    else if (content.x > clip.x)
        off.x = clip.x - content.x;
    else if (content.x + content.w < clip.x + clip.w)
        off.x = clip.x + clip.w - (content.x + content.w);
    // Vertical: the same against the top edge.
    float top = clip.y + clip.h, ctop = content.y + content.h;
    if (content.h <= clip.h)
        off.y = top - ctop;
    else if (ctop < top)
        off.y = top - ctop;
    else if (content.y > clip.y)
        off.y = clip.y - content.y;
    return Allowed(off);
}

void UIScrollView::OnPress(bool pressed) {
    m_Pressed = pressed;
    if (pressed) m_Velocity = {};
}

void UIScrollView::OnDrag(Vector2 delta) {
    if (!IsActiveAndEnabled()) return;
    Camera* cam = UICamera::CurrentCamera();
    UITouch* touch = UICamera::CurrentTouch();
    if (!cam || !touch) return;
    // Scrolling takes the touch over: it ends in a click only while it stayed within the click distance.
    if (touch->clickNotification == ClickNotification::Always)
        touch->clickNotification = ClickNotification::BasedOnDelta;
    const Transform& self = GetTransform();
    Vector3 a = self.InverseTransformPoint(
        cam->ScreenToWorldPoint({touch->position.x - delta.x, touch->position.y - delta.y, 0}));
    Vector3 b =
        self.InverseTransformPoint(cam->ScreenToWorldPoint({touch->position.x, touch->position.y, 0}));
    Vector2 move = Allowed((b - a).XY());
    Scroll(move);
    float dt = Time::UnscaledDeltaTime();
    if (dt > 0) m_Velocity = Vector2::Lerp(m_Velocity, move / dt, 0.5f);
}

void UIScrollView::Update() {
    if (m_Pressed) return;
    // Widgets scroll in real time: a paused game's menus still move.
    float dt = Time::UnscaledDeltaTime();
    if (dt <= 0) return;
    if (_Momentum && m_Velocity.SqrLength() > StopSpeed * StopSpeed) {
        Scroll(m_Velocity * dt);
        m_Velocity *= std::exp(-_Damping * dt);
    } else {
        m_Velocity = {};
    }
    if (_RestrictWithinPanel) {
        Vector2 off = RestrictOffset();
        if (off.SqrLength() > 1e-6f) {
            // Springing back brakes any glide that pushes further out.
            if (off.x != 0) m_Velocity.x = 0;
            if (off.y != 0) m_Velocity.y = 0;
            float k = 1 - std::exp(-SpringRate * dt);
            Scroll(off.SqrLength() < 0.25f ? off : off * k);
        }
    }
}

} // namespace eng
