/*
 * Turns the main camera's view into a lower and an upper bound for each axis and clamps dragged
 * positions to them. OnEnable runs ComputeRange, which has to come before the first OnDrag because
 * dragging only reads the stored bounds. In each range pair x is the lower bound and y the upper
 * one.
 */
#include "game/factory/DragRangeObject.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"

#include <algorithm>

void DragRangeObject::Describe(eng::Fields<DragRangeObject>& f) {
    f.Add("_Side", &DragRangeObject::_Side)
        .Add("_MoveRange", &DragRangeObject::_MoveRange)
        .Add("_FixCenter", &DragRangeObject::_FixCenter);
}

void DragRangeObject::OnEnable() {
    DragObject::OnEnable();
    ComputeRange();
}

void DragRangeObject::ComputeRange() {
    eng::Camera* camera = eng::Camera::Main();
    if (!camera) {
        eng::Log::Warning("DragRangeObject: there is no main camera for " + GetObject().Name());
        return;
    }
    if (!camera->_Orthographic) eng::Log::Warning("Main camera is not orthographic camera!");
    eng::Transform& t = GetTransform();
    if (!m_Placed) _CenterPos = t.Position() + eng::Vector3(_FixCenter);
    const float viewHeight = 2 * camera->_OrthographicSize;
    const float viewWidth = camera->Aspect() * camera->_OrthographicSize * 2;

    m_RangeX = {_CenterPos.x, _CenterPos.x};
    if (_MoveRange.x >= viewWidth) {
        // Half of the width the view leaves uncovered: an object 30 wide under a view 20 wide
        // gives h = 5, so its centre may travel 5 units either way.
        float h = (_MoveRange.x - viewWidth) / 2;
        if (!m_Placed) {
            eng::Vector3 p = t.Position();
            if (_Side == RangeSide::Right) t.SetPosition({p.x - h, p.y, 0});
            if (_Side == RangeSide::Left) t.SetPosition({p.x + h, p.y, 0});
        }
        m_RangeX = {_CenterPos.x - h, _CenterPos.x + h};
    }
    m_RangeY = {_CenterPos.y, _CenterPos.y};
    if (viewHeight <= _MoveRange.y) {
        float k = (_MoveRange.y - viewHeight) / 2;
        m_RangeY = {_CenterPos.y - k, _CenterPos.y + k};
    }
    m_Placed = true;
    m_Position = t.Position();
    // Read after the first-time shift and again at each enable that finds a camera, so
    // ResetPosition returns to the place of the latest enable.
    m_StartLocalPos = t.LocalPosition();
}

void DragRangeObject::ResetPosition() {
    GetTransform().SetLocalPosition(m_StartLocalPos);
}

void DragRangeObject::OnDrag(eng::Vector2) {
    std::optional<eng::Vector3> offset = DragOffset();
    if (!offset) return;
    eng::Vector3 p = GetTransform().Position() + *offset;
    p.x = std::clamp(p.x, m_RangeX.x, m_RangeX.y);
    p.y = std::clamp(p.y, m_RangeY.x, m_RangeY.y);
    m_Position = p;
    GetTransform().SetPosition(m_Position);
}
