#pragma once
// Drives the sandbox car: a touch on the right half of the screen (or the right arrow) turns the
// wheel motors forward, the left half backward; with nothing held the wheels roll freely.
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

#include <vector>

namespace eng {
class WheelJoint2D;
}

class SandboxDriver : public eng::Component {
public:
    using Base = eng::Component;
    static constexpr const char* TypeName = "SandboxDriver";
    static void Describe(eng::Fields<SandboxDriver>& f);

    /// Wheel turning speed at full drive, degrees per second.
    float _WheelSpeed = 1000;
    /// Motor torque limit, the physics engine's units.
    float _MaxTorque = 400;

    /// -1 backward, 0 coasting, +1 forward, from touches and keys this frame.
    static int RequestedDirection();
    void Start() override;
    void FixedUpdate() override;

private:
    std::vector<eng::Ref<eng::WheelJoint2D>> m_Joints;
};
