/*
 * Turns finger drags into sideways shifts of this object's local position, listening only while
 * enabled. Each pixel delta is converted to world units and then to the parent's scale.
 * m_Following is cleared at every Begin and holds the movement back until the click distance is
 * passed.
 */
#include "game/levels/PageDrag.h"

#include "engine/core/Object.h"
#include "engine/input/Gestures.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/UICamera.h"

void PageDrag::OnEnable() {
    eng::Gestures::AddDrag(*this, &PageDrag::OnDrag);
}

void PageDrag::OnDisable() {
    eng::Gestures::RemoveAll(*this);
}

float PageDrag::WorldPerPixel() {
    eng::Camera* cam = eng::Camera::Main();
    const int h = eng::Screen::Height();
    // The orthographic size is half the view height: size 5 on 1000 pixels gives 2 * 5 / 1000 =
    // 0.01 units a pixel. Without a camera the result is 0 and a drag moves nothing.
    return cam && h > 0 ? 2.0f * cam->_OrthographicSize / float(h) : 0.0f;
}

void PageDrag::OnDrag(const eng::DragEvent& e) {
    if (!IsActiveAndEnabled() || e.finger != 0) return;
    eng::Transform& t = GetTransform();
    if (e.phase == eng::DragPhase::Begin)
        // The finger takes the grid from a slide still running.
        if (auto* slide = GetObject().GetComponent<eng::TweenPosition>()) slide->SetEnabled(false);
    if (e.phase == eng::DragPhase::Begin) m_Following = false;
    if (e.phase == eng::DragPhase::End) return;
    float dx = e.delta.x;
    if (!m_Following) {
        const float click = eng::UICamera::ClickDistance();
        if (e.TotalMove().SqrLength() <= click * click) return;
        // Catch up with the finger at once.
        m_Following = true;
        dx = e.TotalMove().x;
    }
    const float parentScale = t.Parent() ? t.Parent()->LossyScale().x : 1.0f;
    // Guards the division below; at parent scale 0.5, a shift of 0.1 world units needs 0.2 local
    // units.
    if (parentScale == 0) return;
    eng::Vector3 p = t.LocalPosition();
    p.x += dx * WorldPerPixel() / parentScale;
    t.SetLocalPosition(p);
}
