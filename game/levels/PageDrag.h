#pragma once
// Moves a paged grid sideways with a dragging finger, so the pages follow the swipe; the grid on the
// same object decides at the end of the drag which page to settle on. The pages stay put until the
// finger has gone beyond the widget toolkit's click distance: a wobbling tap on a card is a click
// and leaves the page alone, and a touch that moved the page is never a click.
#include "engine/core/Component.h"
#include "engine/input/GestureEvents.h"

class PageDrag : public eng::Component {
public:
    using Base = eng::Component;
    static constexpr const char* TypeName = "PageDrag";

    /// Listens to drags while enabled.
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnDrag(const eng::DragEvent& e);
    /// World units per screen pixel of the main camera.
    static float WorldPerPixel();

    /// The drag went beyond the click distance: the pages follow it.
    bool m_Following = false;
};
