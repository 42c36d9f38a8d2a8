/*
 * Applies one suspension setting to both wheel joints of a car, skipping a joint that is missing.
 */
#include "game/levels/Suspension.h"

#include "engine/physics/WheelJoint2D.h"
#include "game/car/Car.h"

void Suspension::Set(Car& car, const eng::JointSuspension2D& s) {
    for (eng::WheelJoint2D* joint : {car._LeftWheelJoint.Get(), car._RightWheelJoint.Get()})
        if (joint) joint->SetSuspension(s);
}
