#pragma once
// A background cloud that drifts right and follows the camera: when it falls more than half its band
// behind or ahead of the camera it comes round on the other side at a new height, speed and size,
// and now and then stays away for a while before it drifts in again.
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Routine.h"

namespace eng {
class Renderer;
class Transform;
} // namespace eng

class CloudSmartMove : public eng::Component {
public:
    using Base = eng::Component;
    static constexpr const char* TypeName = "CloudSmartMove";
    static void Describe(eng::Fields<CloudSmartMove>& f);

    /// Seconds a cloud that hid on wrapping stays away.
    static constexpr float HideSeconds = 3.0f;

    /// Width of the band around the camera for a 4:3 screen, world units (widened at start for the
    /// camera's aspect).
    float _MoveWidth = 80;
    /// Drift speed range, world units per second.
    float _MinSpeed = 0.1f;
    float _MaxSpeed = 0.5f;

    /// Comes back on the left (right) edge of the band around the camera as it is now.
    void EnterLeft();
    void EnterRight();

    bool Hidden() const { return m_Hidden; }
    float DriftSpeed() const { return m_DriftSpeed; }
    float HeightOffset() const { return m_HeightOffset; }

    void Start() override;
    void FixedUpdate() override;

private:
    /// Puts the cloud on side `side` (-0.5 left, +0.5 right) of the camera with a new speed and size.
    void PlaceAtSide(float side);
    void Enter(float side);

    float m_DriftSpeed = 0;
    eng::Transform* m_Transform = nullptr;
    eng::Transform* m_CameraTransform = nullptr;
    float m_HeightOffset = 0;
    bool m_Hidden = false;
    eng::Renderer* m_Renderer = nullptr;
};
