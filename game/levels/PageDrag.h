#pragma once
// Moves a paged grid sideways with a dragging finger, so the pages follow the swipe; the grid on the
// same object decides at the end of the drag which page to settle on.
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
};
