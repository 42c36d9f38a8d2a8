#pragma once
// The event camera: finds what is under each touch and sends it the widget events.
//
// Every enabled camera with a UICamera takes part, the highest `_Depth` first; the main camera takes
// part as a world event camera even without one. A UI event camera hits widgets (by their
// rectangles) and 2D colliders on its layers; a world event camera hits 2D colliders. Among several
// hits the one drawn on top wins; a trigger collider counts only when something listens to it, so
// a level's trigger areas do not swallow touches. The first camera that hits anything takes the touch.
//
// Events go to the hit object, or to its nearest parent that listens (a UIEventListener, or a
// component that is a UIEventHandler): press (down, then up), drag start, drag (movement since the
// previous event), drag end, drag over / out (sent to what a dragging touch comes over), and click
// (released within the click distance, or back over the pressed object, unless the touch's click
// notification says otherwise). Scroll views above the pressed object get its press and drags too.
// Events are sent at the start of the frame, after the input is read and before the gestures.
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/UITouch.h"

namespace eng {

class Camera;
class Object;

enum class UIEventType { World, UI };
const EnumTable& EnumNames(UIEventType);

/// What a hit test found.
struct UIHit {
    Object* object = nullptr;
    /// The touch's point in the plane of the hit object, world units.
    Vector3 point;
    Camera* camera = nullptr;
    explicit operator bool() const { return object != nullptr; }
};

class UICamera : public Component {
public:
    using Base = Component;
    static constexpr const char* TypeName = "UICamera";
    static void Describe(Fields<UICamera>& f);

    UIEventType _EventType = UIEventType::World;
    /// Layers whose objects receive events, one bit per layer; -1: those the camera draws.
    int _EventMask = -1;

    /// The camera on the same object; nullptr when there is none.
    Camera* GetCamera() const;
    /// Layers hit by this event camera.
    unsigned EventMask() const;

    // ---- The event system, shared by all event cameras ----
    /// The camera that found the object of the event being sent (or of the last hit outside events).
    static Camera* CurrentCamera();
    /// Id of the touch whose event is being sent; -1 outside events.
    static int CurrentTouchId();
    /// The touch whose event is being sent; nullptr outside events. Handlers may change its click
    /// notification (a drag that should not end in a click sets BasedOnDelta).
    static UITouch* CurrentTouch();
    /// World point where the last press hit.
    static Vector3 LastWorldPosition();
    /// The object under the current touch during an event; outside events, the last object hit.
    static Object* HoveredObject();
    /// What was under finger `finger` at its last hit test this frame (it went down or moved);
    /// nullptr when nothing was or the finger is not on the screen.
    static Object* ObjectUnderTouch(int finger);
    /// Hit test at a screen point (pixels, y up).
    static UIHit Raycast(Vector2 screen);
    /// Pixels a touch may move and still click: 3% of the screen height (at least 10) unless set.
    static float ClickDistance();
    /// Negative restores the default.
    static void SetClickDistance(float pixels);
    /// Pixels a touch must move before its drag starts: 1% of the screen height (at least 4) unless set.
    static float DragThreshold();
    static void SetDragThreshold(float pixels);

    /// Reads this frame's touches and sends the events (the widget system calls this each frame).
    static void ProcessTouches();
    /// Forgets every touch and setting (a new engine).
    static void Reset();
};

} // namespace eng
