#pragma once
// Base of every part the child picks up in the factory: while pressed, the object follows the finger
// in a plane facing the camera through the point where the finger touched it. Only the finger that
// picked the part up moves it and lets it go; a second finger on a held part is ignored, and so are
// its drags and its release (the parts built on this check IsFreeToPress / IsHoldingTouch before
// acting on a press).
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/ui/UIEventHandler.h"

#include <optional>

class DragObject : public eng::Component, public eng::UIEventHandler {
public:
    using Base = eng::Component;
    static constexpr const char* TypeName = "DragObject";
    static void Describe(eng::Fields<DragObject>& f);

    /// Per-axis factor on the movement, in the object's own axes (0 holds an axis still).
    eng::Vector2 _DragScale{1, 1};
    /// The finger's last point on the drag plane, world units.
    eng::Vector3 _CurrentPos;

    /// Touch down: taken when no finger holds the part. Touch up: lets go on the holding finger's.
    void OnPress(bool pressed) override;
    /// The holding finger moved: the part follows it.
    void OnDrag(eng::Vector2 delta) override;
    void OnDisable() override;

    /// A finger holds the part.
    bool IsPressed() const { return m_Pressed; }
    /// Id of the finger holding the part (valid while pressed).
    int TouchId() const { return m_TouchId; }

protected:
    /// No finger holds the part, so the touch going down now would pick it up.
    bool IsFreeToPress() const { return !m_Pressed; }
    /// The touch whose event is being sent is the one holding the part.
    bool IsHoldingTouch() const;
    /// Picks the part up with the current touch (down) or lets go (the holding touch's up).
    void BasePress(bool pressed);
    /// The movement this drag event asks for, in world units, after `_DragScale`; nothing when the
    /// event is not the holding finger's, the part is switched off or the finger's ray misses the
    /// plane. The first event after a press never moves the part, however far the finger went.
    std::optional<eng::Vector3> DragOffset();

private:
    struct Plane {
        eng::Vector3 point;
        eng::Vector3 normal{0, 0, -1};
    };
    /// Where the current touch's line of sight meets the drag plane.
    std::optional<eng::Vector3> TouchOnPlane() const;

    Plane m_DragPlane;
    bool m_Started = false;
    bool m_Pressed = false;
    eng::Vector3 m_LastPos;
    int m_TouchId = -1;
};
