#include "game/levels/PageDrag.h"

#include "engine/core/Object.h"
#include "engine/input/Gestures.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/TweenPosition.h"

void PageDrag::OnEnable() {
    eng::Gestures::AddDrag(*this, &PageDrag::OnDrag);
}

void PageDrag::OnDisable() {
    eng::Gestures::RemoveAll(*this);
}

float PageDrag::WorldPerPixel() {
    eng::Camera* cam = eng::Camera::Main();
    const int h = eng::Screen::Height();
    return cam && h > 0 ? 2.0f * cam->_OrthographicSize / float(h) : 0.0f;
}

void PageDrag::OnDrag(const eng::DragEvent& e) {
    if (!IsActiveAndEnabled() || e.finger != 0) return;
    eng::Transform& t = GetTransform();
    if (e.phase == eng::DragPhase::Begin)
        // The finger takes the grid from a slide still running.
        if (auto* slide = GetObject().GetComponent<eng::TweenPosition>()) slide->SetEnabled(false);
    if (e.phase == eng::DragPhase::End) return;
    const float parentScale = t.Parent() ? t.Parent()->LossyScale().x : 1.0f;
    if (parentScale == 0) return;
    eng::Vector3 p = t.LocalPosition();
    p.x += e.delta.x * WorldPerPixel() / parentScale;
    t.SetLocalPosition(p);
}
