/*
 * Turns the held touch or the horizontal axis into one motor setting for all the car's wheel
 * joints, read afresh on each physics step.
 */
#include "game/car/SandboxDriver.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/physics/WheelJoint2D.h"

void SandboxDriver::Describe(eng::Fields<SandboxDriver>& f) {
    f.Add("_WheelSpeed", &SandboxDriver::_WheelSpeed).Add("_MaxTorque", &SandboxDriver::_MaxTorque);
}

int SandboxDriver::RequestedDirection() {
    float half = eng::Input::ScreenSize().x * 0.5f;
    // The first touch still down decides, even over the keys; later touches are ignored. With a
    // screen 1000 wide, x = 500 gives 1 and x = 499 gives -1.
    for (const eng::Touch& t : eng::Input::Touches()) {
        if (t.phase == eng::TouchPhase::Ended || t.phase == eng::TouchPhase::Canceled) continue;
        return t.position.x >= half ? 1 : -1;
    }
    float axis = eng::Input::GetAxisRaw("Horizontal");
    return axis > 0 ? 1 : axis < 0 ? -1 : 0;
}

// The car's joints come with its template; looked up once rather than every step.
void SandboxDriver::Start() {
    std::vector<eng::WheelJoint2D*> joints;
    GetObject().GetComponents(joints);
    m_Joints.assign(joints.begin(), joints.end());
}

void SandboxDriver::FixedUpdate() {
    int direction = RequestedDirection();
    for (const eng::Ref<eng::WheelJoint2D>& held : m_Joints) {
        eng::WheelJoint2D* joint = held.Get();
        if (!joint) continue;
        // At direction 0 the motor is off; left on at speed 0 it would brake the wheels.
        joint->SetUseMotor(direction != 0);
        // Turning clockwise (negative degrees) rolls the car to the right.
        joint->SetMotor({-direction * _WheelSpeed, _MaxTorque});
    }
}
