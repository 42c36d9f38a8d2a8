#include "game/frontend/NumLockView.h"

#include "engine/core/Object.h"

void NumLockView::SetCallbacks(std::function<void()> onPassed, std::function<void()> onCancel) {
    m_OnPassed = std::move(onPassed);
    m_OnCancel = std::move(onCancel);
}

void NumLockView::Pass() {
    if (m_OnPassed) m_OnPassed();
}

void NumLockView::Close() {
    if (m_OnCancel) m_OnCancel();
    eng::Destroy(&GetObject());
}
