#pragma once
// A draggable object held inside an area derived from the camera's view: an object `_MoveRange`
// wide and high can be dragged only as far as the view leaves uncovered, so it never shows its
// edge. Narrower than the view it cannot move sideways at all; lower than the view, not up or down.
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "game/factory/DragObject.h"
#include "game/factory/RangeSide.h"

class DragRangeObject : public DragObject {
public:
    using Base = DragObject;
    static constexpr const char* TypeName = "DragRangeObject";
    static void Describe(eng::Fields<DragRangeObject>& f);

    /// Where an object wider than the view starts.
    RangeSide _Side = RangeSide::Center;
    /// Width and height of the area the object spans, world units.
    eng::Vector2 _MoveRange;
    /// Offset of the area's centre from the object's authored position.
    eng::Vector2 _FixCenter;
    /// Centre of the area: the authored world position plus `_FixCenter`, taken when first enabled.
    eng::Vector3 _CenterPos;

    /// Works out the allowed ranges from the main camera. The first time, an object wider than the
    /// view is also moved so that its `_Side` edge meets the view's; later enables keep it where it
    /// is (the move is not made twice).
    void OnEnable() override;
    /// Back to the local position it had when enabled.
    void ResetPosition();
    /// Follows the finger, held inside the ranges.
    void OnDrag(eng::Vector2 delta) override;

    eng::Vector2 RangeX() const { return m_RangeX; }
    eng::Vector2 RangeY() const { return m_RangeY; }

private:
    void ComputeRange();

    eng::Vector2 m_RangeX;
    eng::Vector2 m_RangeY;
    eng::Vector3 m_Position;
    eng::Vector3 m_StartLocalPos;
    bool m_Placed = false;
};
