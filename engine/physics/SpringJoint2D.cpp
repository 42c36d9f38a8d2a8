#include "engine/physics/SpringJoint2D.h"

#include "engine/core/FieldCodecs.h"

namespace eng {

void SpringJoint2D::Describe(Fields<SpringJoint2D>& f) {
    f.Add("_Distance", &SpringJoint2D::_Distance)
        .Add("_AutoConfigureDistance", &SpringJoint2D::_AutoConfigureDistance)
        .Add("_DampingRatio", &SpringJoint2D::_DampingRatio)
        .Add("_Frequency", &SpringJoint2D::_Frequency);
}

void SpringJoint2D::SetDistance(float distance) {
    _Distance = distance;
    _AutoConfigureDistance = false;
    Apply();
}

void SpringJoint2D::SetAutoConfigureDistance(bool automatic) {
    _AutoConfigureDistance = automatic;
    Apply();
}

void SpringJoint2D::SetFrequency(float hertz) {
    _Frequency = hertz;
    Apply();
}

void SpringJoint2D::SetDampingRatio(float ratio) {
    _DampingRatio = ratio;
    Apply();
}

} // namespace eng
