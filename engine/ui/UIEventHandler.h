#pragma once
// Widget events received by a component of the touched object itself. A component that wants them
// derives from this as well as from Component:
//   class DragObject : public eng::Component, public eng::UIEventHandler { void OnPress(bool) override; };
// Events come whether or not the component is enabled (check Enabled() where that matters); while
// one runs, UICamera::CurrentTouch() and UICamera::CurrentCamera() describe the touch.
#include "engine/core/Math.h"

namespace eng {

class Object;

class UIEventHandler {
public:
    virtual ~UIEventHandler() = default;
    /// The touch went down on the object (true) or came up after pressing it (false).
    virtual void OnPress(bool /*pressed*/) {}
    /// Pressed and released without moving beyond the click distance (or back over the object).
    virtual void OnClick() {}
    /// The pressing touch moved beyond the drag threshold for the first time.
    virtual void OnDragStart() {}
    /// The pressing touch moved by `delta` screen pixels (y up) since the previous event.
    virtual void OnDrag(Vector2 /*delta*/) {}
    /// The pressing touch came up after dragging.
    virtual void OnDragEnd() {}
    /// A drag of `dragged` came over this object / left it.
    virtual void OnDragOver(Object* /*dragged*/) {}
    virtual void OnDragOut(Object* /*dragged*/) {}
};

} // namespace eng
