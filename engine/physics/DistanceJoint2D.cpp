/*
 * Keeps a distance joint's length settings; every setter stores its value and then asks for the
 * joint to be remade.
 */
#include "engine/physics/DistanceJoint2D.h"

#include "engine/core/FieldCodecs.h"

namespace eng {

void DistanceJoint2D::Describe(Fields<DistanceJoint2D>& f) {
    f.Add("_Distance", &DistanceJoint2D::_Distance)
        .Add("_AutoConfigureDistance", &DistanceJoint2D::_AutoConfigureDistance)
        .Add("_MaxDistanceOnly", &DistanceJoint2D::_MaxDistanceOnly);
}

float DistanceJoint2D::Distance() const {
    return _AutoConfigureDistance ? MadeDistance(_Distance) : _Distance;
}

void DistanceJoint2D::SetDistance(float distance) {
    _Distance = distance;
    _AutoConfigureDistance = false;
    Remake();
}

void DistanceJoint2D::SetAutoConfigureDistance(bool automatic) {
    // Must come before the flag changes, because Distance() looks at the made length only while
    // the flag is on. With 1 stored and a joint made at 3.5, switching off stores 3.5.
    _Distance = Distance(); // turning it off keeps the length it found
    _AutoConfigureDistance = automatic;
    Remake();
}

void DistanceJoint2D::SetMaxDistanceOnly(bool maxOnly) {
    _MaxDistanceOnly = maxOnly;
    Remake();
}

} // namespace eng
