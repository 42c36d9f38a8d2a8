/*
 * Makes an object follow the one finger that picked it up. BasePress remembers that touch and lays
 * a plane through the touched point; DragOffset then meets the plane with the finger's ray on each
 * drag event and returns the movement since the last one. Derived parts can call these two
 * themselves and decide what to do with the result, but a press has to come before any offset.
 */
#include "game/factory/DragObject.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/ui/UICamera.h"

#include <cmath>

void DragObject::Describe(eng::Fields<DragObject>& f) {
    f.Add("_DragScale", &DragObject::_DragScale).Add("_CurrentPos", &DragObject::_CurrentPos);
}

bool DragObject::IsHoldingTouch() const {
    return m_Pressed && eng::UICamera::CurrentTouchId() == m_TouchId;
}

void DragObject::BasePress(bool pressed) {
    if (!pressed) {
        if (IsHoldingTouch()) m_Pressed = false;
        return;
    }
    if (m_Pressed) return;
    m_TouchId = eng::UICamera::CurrentTouchId();
    // Makes the next drag event only record its point, as m_LastPos still belongs to an earlier
    // drag.
    m_Started = false;
    m_Pressed = true;
    const eng::UITouch* touch = eng::UICamera::CurrentTouch();
    m_DragPlane.point = touch ? touch->worldPoint : eng::UICamera::LastWorldPosition();
    eng::Camera* camera = eng::UICamera::CurrentCamera();
    eng::Quaternion view = camera ? camera->GetTransform().Rotation() : eng::Quaternion::Identity();
    // The plane faces back towards the viewer; it stays as it was at the press even if the camera
    // turns later.
    m_DragPlane.normal = view * eng::Vector3{0, 0, -1};
}

void DragObject::OnPress(bool pressed) {
    BasePress(pressed);
}

void DragObject::OnDisable() {
    // If the part is switched on again while held, it does not jump by the distance the finger
    // went meanwhile.
    m_Started = false;
}

std::optional<eng::Vector3> DragObject::TouchOnPlane() const {
    const eng::UITouch* touch = eng::UICamera::CurrentTouch();
    eng::Camera* camera = eng::UICamera::CurrentCamera();
    if (!touch || !camera) return std::nullopt;
    const eng::Camera::Ray ray = camera->ScreenPointToRay(touch->position);
    float facing = eng::Vector3::Dot(ray.direction, m_DragPlane.normal);
    // A ray almost parallel to the plane has no usable meeting point, and the division below would
    // blow up.
    if (std::abs(facing) < 1e-6f) return std::nullopt;
    // From an origin at z -10 looking along +z at a plane at z 0 with normal (0, 0, -1), this is
    // -10 / -1 = 10. A negative result lies behind the ray's origin.
    float distance = eng::Vector3::Dot(m_DragPlane.point - ray.origin, m_DragPlane.normal) / facing;
    if (!std::isfinite(distance) || distance < 0) return std::nullopt;
    return ray.origin + ray.direction * distance;
}

std::optional<eng::Vector3> DragObject::DragOffset() {
    if (!IsHoldingTouch() || !IsActiveAndEnabled()) return std::nullopt;
    // A drag still clicks while it stays within the click distance; beyond it, it never does.
    if (eng::UITouch* touch = eng::UICamera::CurrentTouch())
        touch->clickNotification = eng::ClickNotification::BasedOnDelta;
    std::optional<eng::Vector3> hit = TouchOnPlane();
    if (!hit) return std::nullopt;
    _CurrentPos = *hit;
    eng::Vector3 offset = _CurrentPos - m_LastPos;
    m_LastPos = _CurrentPos;
    if (!m_Started) {
        m_Started = true;
        offset = {};
    }
    if (offset.x != 0 || offset.y != 0) {
        const eng::Transform& t = GetTransform();
        // Scaled in the object's own axes: with _DragScale (1, 0) and no rotation, (3, 2) becomes
        // (3, 0).
        eng::Vector3 own = t.InverseTransformDirection(offset);
        own = {own.x * _DragScale.x, own.y * _DragScale.y, 0};
        offset = t.TransformDirection(own);
    }
    return offset;
}

void DragObject::OnDrag(eng::Vector2) {
    if (std::optional<eng::Vector3> offset = DragOffset())
        GetTransform().SetPosition(GetTransform().Position() + *offset);
}
