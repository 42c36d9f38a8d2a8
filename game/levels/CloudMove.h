#pragma once
// A background cloud drifting right across a band of fixed width, starting again at its left edge.
#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace eng {
class Transform;
}

class CloudMove : public eng::Component {
public:
    using Base = eng::Component;
    static constexpr const char* TypeName = "CloudMove";
    static void Describe(eng::Fields<CloudMove>& f);

    /// Width of the band, local units; the cloud wraps at half of it.
    int _MoveWidth = 4096;
    /// Drift speed range, local units per second.
    float _MinSpeed = 0.01f;
    float _MaxSpeed = 0.05f;

    float DriftSpeed() const { return m_DriftSpeed; }

    void Start() override;
    void Update() override;

private:
    float m_DriftSpeed = 0;
    eng::Transform* m_Transform = nullptr;
};
