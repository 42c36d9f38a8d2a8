#pragma once
// Keeps the two anchors `_Distance` apart: a rigid rod, or a rope with `_MaxDistanceOnly`.
#include "engine/physics/Joint2D.h"

namespace eng {

class DistanceJoint2D : public Joint2D {
public:
    using Base = Joint2D;
    static constexpr const char* TypeName = "DistanceJoint2D";
    static void Describe(Fields<DistanceJoint2D>& f);

    /// World units.
    float _Distance = 1;
    /// Takes the distance between the anchors when the joint is made.
    bool _AutoConfigureDistance = true;
    /// Only stops the anchors from moving further apart.
    bool _MaxDistanceOnly = false;

    /// The other end is placed by hand: its anchor is not moved onto this one.
    DistanceJoint2D() : Joint2D(JointKind2D::Distance) { _AutoConfigureConnectedAnchor = false; }

    /// Sets the length and stops taking it from the anchors.
    void SetDistance(float distance);
};

} // namespace eng
