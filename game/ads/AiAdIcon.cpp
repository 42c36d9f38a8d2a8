/*
 * Shows one app's icon and plays its shake on request.
 */
#include "game/ads/AiAdIcon.h"

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "game/ads/AdAddress.h"

eng::Routine AiAdIcon::Setup(AdUnitMessage unit) {
    m_Unit = std::move(unit);
    m_HasEntry = true;
    co_await LoadPicture(AdAddress::AdUrl(), m_Unit.iconName, ".png", PictureSize);
}

void AiAdIcon::Start() {
    m_Animator = GetObject().GetComponent<eng::Animator>();
}

void AiAdIcon::Shake() {
    // A placeholder still standing means the picture has not come, so there is nothing to shake
    // yet.
    if (_Empty || !m_Animator) return;
    m_Animator->Play("Rotetion", 0);
}
