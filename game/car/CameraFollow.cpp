/*
 * Awake settles once whether bounds apply and fits them to the aspect; LateUpdate then moves the
 * camera towards the target each frame, clamps it and keeps its depth. Without a target the camera
 * stays put.
 */
#include "game/car/CameraFollow.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

#include <algorithm>

void CameraFollow::Describe(eng::Fields<CameraFollow>& f) {
    f.Add("_DefaultResolution", &CameraFollow::_DefaultResolution)
        .Add("_XSmooth", &CameraFollow::_XSmooth)
        .Add("_YSmooth", &CameraFollow::_YSmooth)
        .Add("_MaxXAndY", &CameraFollow::_MaxXAndY)
        .Add("_MinXAndY", &CameraFollow::_MinXAndY)
        .Add("_Target", &CameraFollow::_Target)
        .Add("_XOffset", &CameraFollow::_XOffset)
        .Add("_YOffset", &CameraFollow::_YOffset);
}

void CameraFollow::Awake() {
    const eng::Vector2 zero{0, 0};
    m_UseBounds = !(_MaxXAndY.x == zero.x && _MaxXAndY.y == zero.y) ||
                  !(_MinXAndY.x == zero.x && _MinXAndY.y == zero.y);
    if (!m_UseBounds) return;
    auto* cam = GetObject().GetComponent<eng::Camera>();
    float a = cam ? cam->Aspect() : eng::Screen::Aspect();
    float d = _DefaultResolution.y != 0 ? _DefaultResolution.x / _DefaultResolution.y : 4.0f / 3.0f;
    float h = cam ? cam->_OrthographicSize : 5.0f;
    // At 16:9 with a 4:3 design and a half-height of 5, each side gives up (1.778 - 1.333) * 5 =
    // 2.22 units, the extra half-width in view.
    _MaxXAndY.x -= (a - d) * h;
    _MinXAndY.x += (a - d) * h;
}

void CameraFollow::LateUpdate() {
    eng::Object* target = _Target.Get();
    if (!target) return;
    float t = eng::Time::TimeSinceStart();
    eng::Vector3 cam = GetTransform().Position();
    eng::Vector3 goal = target->GetTransform().Position();
    // The share grows with time since the start, not with the frame: factor 1 gives 0.5 after half
    // a second, and from one second on the camera stands on the target plus offset.
    float x = cam.x + (goal.x - cam.x) * std::clamp(t * _XSmooth, 0.0f, 1.0f) + _XOffset;
    float y = cam.y + (goal.y - cam.y) * std::clamp(t * _YSmooth, 0.0f, 1.0f) + _YOffset;
    if (m_UseBounds) {
        // The lower bound wins when the bounds cross.
        x = std::max(std::min(x, _MaxXAndY.x), _MinXAndY.x);
        y = std::max(std::min(y, _MaxXAndY.y), _MinXAndY.y);
    }
    GetTransform().SetPosition({x, y, cam.z});
}
