/*
 * Keeps one overlay object whose opacity is stepped once a frame and painted by a drawer
 * registered while the component is enabled.
 */
#include "game/core/FadeScene.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/render/Overlay.h"

#include <algorithm>

namespace {
eng::Ref<FadeScene> s_Instance;
}

FadeScene* FadeScene::Instance() {
    if (FadeScene* live = s_Instance.Get()) return live;
    s_Instance = eng::Object::Create("Fade Scene")->AddComponent<FadeScene>();
    return s_Instance.Get();
}

void FadeScene::FadeOut() {
    Instance()->Begin(0, +1);
}
void FadeScene::FadeIn() {
    Instance()->Begin(1, -1);
}

void FadeScene::Begin(float startAlpha, float direction) {
    eng::Engine::Get().Scenes().DontDestroyOnLoad(GetObject());
    m_Alpha = std::clamp(startAlpha, 0.0f, 1.0f);
    m_Direction = direction;
}

void FadeScene::OverlayPass(float scaledDelta) {
    // A 0.1 s frame while covering moves the opacity by 1 x 3 x 0.1 = 0.3, so 0.9 ends at 1 and
    // not 1.2.
    m_Alpha = std::clamp(m_Alpha + m_Direction * Speed * scaledDelta, 0.0f, 1.0f);
}

void FadeScene::LateUpdate() {
    OverlayPass(eng::Time::DeltaTime());
}

void FadeScene::OnEnable() {
    m_Drawer = eng::Overlay::AddDrawer(*this, [this] {
        if (m_Alpha > 0) eng::Overlay::FillScreen(Color());
    });
}

void FadeScene::OnDisable() {
    // The drawer captured `this`, so it must go before the component does.
    eng::Overlay::RemoveDrawer(m_Drawer);
    m_Drawer = 0;
}
