#include "game/levels/AutoAnimatorEnable.h"

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/render/Renderer.h"

void AutoAnimatorEnable::Start() {
    m_Animator = GetObject().GetComponent<eng::Animator>();
    auto* renderer = GetObject().GetComponent<eng::Renderer>();
    if (!m_Animator || !renderer) return;
    // The visibility hooks only report changes: one that is already on screen would wait forever.
    m_Animator->SetEnabled(renderer->IsVisible());
}

void AutoAnimatorEnable::OnBecameVisible() {
    if (m_Animator) m_Animator->SetEnabled(true);
}

void AutoAnimatorEnable::OnBecameInvisible() {
    if (m_Animator) m_Animator->SetEnabled(false);
}
