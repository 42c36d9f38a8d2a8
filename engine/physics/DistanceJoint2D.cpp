#include "engine/physics/DistanceJoint2D.h"

#include "engine/core/FieldCodecs.h"

namespace eng {

void DistanceJoint2D::Describe(Fields<DistanceJoint2D>& f) {
    f.Add("_Distance", &DistanceJoint2D::_Distance)
        .Add("_AutoConfigureDistance", &DistanceJoint2D::_AutoConfigureDistance)
        .Add("_MaxDistanceOnly", &DistanceJoint2D::_MaxDistanceOnly);
}

void DistanceJoint2D::SetDistance(float distance) {
    _Distance = distance;
    _AutoConfigureDistance = false;
    Apply();
}

void DistanceJoint2D::SetAutoConfigureDistance(bool automatic) {
    _AutoConfigureDistance = automatic;
    Apply();
}

void DistanceJoint2D::SetMaxDistanceOnly(bool maxOnly) {
    _MaxDistanceOnly = maxOnly;
    Apply();
}

} // namespace eng
