/*
 * Sizes the clip region of its object's panel once, at wake-up.
 */
#include "game/ads/FixAdView.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Object.h"
#include "engine/render/Screen.h"
#include "engine/ui/UIPanel.h"

void FixAdView::Describe(eng::Fields<FixAdView>& f) {
    f.Add("m_TitleHeight", &FixAdView::m_TitleHeight);
}

void FixAdView::Awake() {
    eng::UIPanel* panel = GetObject().GetComponent<eng::UIPanel>();
    if (!panel || eng::Screen::Width() <= 0) return;
    // The screen's height in a 1024-unit-wide layout.
    const float height = float(eng::Screen::Height()) * 1024.0f / float(eng::Screen::Width());
    panel->_Clipping = true;
    // With height 768 and a title of 60 the centre is -414 and the size 708, so the area spans -60
    // to -768.
    panel->_ClipCenter = {0, -height / 2 - m_TitleHeight / 2};
    panel->_ClipSize = {AreaWidth, height - m_TitleHeight};
}
