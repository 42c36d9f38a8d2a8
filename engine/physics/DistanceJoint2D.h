#pragma once
// Keeps the two anchors a set distance apart: a rigid rod, or a rope that only stops stretching. The
// other end is placed by hand: its anchor is not moved onto this one unless asked.
#include "engine/physics/Joint2D.h"

namespace eng {

class DistanceJoint2D : public Joint2D {
public:
    using Base = Joint2D;
    static constexpr const char* TypeName = "DistanceJoint2D";
    static void Describe(Fields<DistanceJoint2D>& f);

    DistanceJoint2D() : Joint2D(JointKind2D::Distance, false) {}

    /// World units.
    float Distance() const;
    /// Sets the length and stops taking it from the anchors.
    void SetDistance(float distance);
    /// Takes the distance between the anchors when the joint is made (and keeps it here).
    bool AutoConfigureDistance() const { return _AutoConfigureDistance; }
    void SetAutoConfigureDistance(bool automatic);
    /// Only stops the anchors from moving further apart.
    bool MaxDistanceOnly() const { return _MaxDistanceOnly; }
    void SetMaxDistanceOnly(bool maxOnly);

private:
    float _Distance = 1;
    bool _AutoConfigureDistance = true;
    bool _MaxDistanceOnly = false;
};

} // namespace eng
