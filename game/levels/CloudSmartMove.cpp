/*
 * Keeps a cloud drifting around the main camera. FixedUpdate moves it, compares its world x with
 * the camera's and, once it is more than half a band away, has PlaceAtSide put it on the opposite
 * edge. A random draw above 0.7 also hides it, and a delayed call later brings it back through
 * EnterLeft or EnterRight, which clear the flag that holds FixedUpdate still.
 */
#include "game/levels/CloudSmartMove.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "game/core/App.h"
#include "game/core/MgrTool.h"

void CloudSmartMove::Describe(eng::Fields<CloudSmartMove>& f) {
    f.Add("_MoveWidth", &CloudSmartMove::_MoveWidth)
        .Add("_MinSpeed", &CloudSmartMove::_MinSpeed)
        .Add("_MaxSpeed", &CloudSmartMove::_MaxSpeed);
}

void CloudSmartMove::Start() {
    m_Transform = &GetTransform();
    m_Renderer = GetObject().GetComponent<eng::Renderer>();
    eng::Camera* cam = eng::Camera::Main();
    // The camera is looked up once, here. If there is none, the pointer stays null and both
    // FixedUpdate and Enter return at once.
    m_CameraTransform = cam ? &cam->GetTransform() : nullptr;
    m_DriftSpeed = eng::Random::Range(_MinSpeed, _MaxSpeed);
    m_HeightOffset = eng::Random::Range(-6.0f, 11.0f);
    // The band is laid out for 4:3 and widened for wider screens.
    _MoveWidth = _MoveWidth / 1.3333334f * (cam ? cam->Aspect() : 4.0f / 3.0f);
}

void CloudSmartMove::FixedUpdate() {
    if (m_Hidden || !m_Transform || !m_CameraTransform) return;
    m_Transform->Translate(m_Transform->TransformDirection({m_DriftSpeed * eng::Time::DeltaTime(), 0, 0}));
    const eng::Vector3 c = m_CameraTransform->Position();
    const float x = m_Transform->Position().x;
    float side;
    // Start has already scaled the width: 80 on a 16:9 camera becomes about 106.7, so a cloud 54
    // units to the right gets side -0.5 and lands about 53.3 to the left.
    if (x - c.x > _MoveWidth * 0.5f)
        side = -0.5f;
    else if (c.x - x > _MoveWidth * 0.5f)
        side = 0.5f;
    else
        return;
    PlaceAtSide(side);
    if (eng::Random::Value() > 0.7f) {
        m_Hidden = true;
        if (m_Renderer) m_Renderer->SetEnabled(false);
        // The cloud may be destroyed before the delay runs out, so the callback holds a Ref and
        // tests it first.
        eng::Ref<CloudSmartMove> self(this);
        if (MgrTool* tool = App::Tool())
            tool->DelayCall(HideSeconds, [self, side] {
                if (!self) return;
                if (side < 0)
                    self->EnterLeft();
                else
                    self->EnterRight();
            });
    }
}

void CloudSmartMove::PlaceAtSide(float side) {
    const eng::Vector3 c = m_CameraTransform->Position();
    // The offset is drawn once in Start; the height changes between wraps only as the camera's y
    // does.
    m_Transform->SetPosition({c.x + _MoveWidth * side, c.y + m_HeightOffset, m_Transform->Position().z});
    m_DriftSpeed = eng::Random::Range(_MinSpeed, _MaxSpeed);
    const float s = eng::Random::Range(0.8f, 1.2f);
    m_Transform->SetLocalScale({s, s, s});
}

void CloudSmartMove::Enter(float side) {
    if (!m_Transform || !m_CameraTransform) return;
    m_Hidden = false;
    if (m_Renderer) m_Renderer->SetEnabled(true);
    PlaceAtSide(side);
}

void CloudSmartMove::EnterLeft() {
    Enter(-0.5f);
}

void CloudSmartMove::EnterRight() {
    Enter(0.5f);
}
