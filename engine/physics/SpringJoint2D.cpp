/*
 * Holds a spring's settings and carries changes to the live joint when there is one. A change of
 * length, or between rod and spring, goes through Remake; other frequency and damping changes are
 * applied in place.
 */
#include "engine/physics/SpringJoint2D.h"

#include "engine/backend/box2d/Box2DWorld.h"
#include "engine/core/FieldCodecs.h"
#include "engine/physics/PhysicsWorldAccess.h"

namespace eng {

void SpringJoint2D::Describe(Fields<SpringJoint2D>& f) {
    f.Add("_Distance", &SpringJoint2D::_Distance)
        .Add("_AutoConfigureDistance", &SpringJoint2D::_AutoConfigureDistance)
        .Add("_DampingRatio", &SpringJoint2D::_DampingRatio)
        .Add("_Frequency", &SpringJoint2D::_Frequency);
}

float SpringJoint2D::Distance() const {
    return _AutoConfigureDistance ? MadeDistance(_Distance) : _Distance;
}

void SpringJoint2D::SetDistance(float distance) {
    _Distance = distance;
    _AutoConfigureDistance = false;
    Remake();
}

void SpringJoint2D::SetAutoConfigureDistance(bool automatic) {
    // Must run before the flag changes, because Distance() chooses its source by that flag.
    _Distance = Distance(); // turning it off keeps the length it found
    _AutoConfigureDistance = automatic;
    Remake();
}

void SpringJoint2D::SetFrequency(float hertz) {
    // Frequency 0 is a rigid rod, another kind of Box2D joint than a spring.
    if ((hertz > 0) != (_Frequency > 0)) {
        // Going from 2 to 0 lands here; going from 2 to 3 does not.
        _Frequency = hertz;
        Remake();
        return;
    }
    // A refused value leaves the old field standing; without a proxy the value is simply stored.
    if (Proxy() && !PhysicsWorld()->SetJointSpring(*Proxy(), hertz, _DampingRatio)) return;
    _Frequency = hertz;
}

void SpringJoint2D::SetDampingRatio(float ratio) {
    if (Proxy() && !PhysicsWorld()->SetJointSpring(*Proxy(), _Frequency, ratio)) return;
    _DampingRatio = ratio;
}

} // namespace eng
