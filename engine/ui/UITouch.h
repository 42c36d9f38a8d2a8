#pragma once
// What the event camera knows about one finger while it is on the screen.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {

class Camera;
class Object;

/// Whether releasing a touch may still count as a click.
enum class ClickNotification {
    None,        ///< never (a drag took the touch over)
    Always,      ///< released over the pressed object, or having stayed within the click distance
    BasedOnDelta ///< only when the touch never went beyond the click distance of where it went down
};

struct UITouch {
    int id = -1;
    /// Screen pixels, y up.
    Vector2 position;
    Vector2 pressPosition;
    /// Movement in pixels since the previous event of this touch, and since it went down.
    Vector2 delta;
    Vector2 totalDelta;
    /// The object that took the press (the hit object or the first parent that listens).
    Ref<Object> pressed;
    /// The object found under the touch at its last hit test.
    Ref<Object> current;
    /// The listener that was last told a drag came over it.
    Ref<Object> dragOver;
    /// The camera that found the pressed object.
    Ref<Camera> camera;
    /// World point of the hit at the press.
    Vector3 worldPoint;
    bool dragStarted = false;
    /// The touch went beyond the click distance from where it went down at some point.
    bool movedFar = false;
    ClickNotification clickNotification = ClickNotification::Always;
};

} // namespace eng
