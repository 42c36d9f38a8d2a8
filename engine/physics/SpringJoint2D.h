#pragma once
// A spring between the two anchors that pulls and pushes towards `_Distance`.
#include "engine/physics/Joint2D.h"

namespace eng {

class SpringJoint2D : public Joint2D {
public:
    using Base = Joint2D;
    static constexpr const char* TypeName = "SpringJoint2D";
    static void Describe(Fields<SpringJoint2D>& f);

    /// Rest length, world units.
    float _Distance = 1;
    /// Takes the distance between the anchors when the joint is made.
    bool _AutoConfigureDistance = true;
    float _DampingRatio = 0;
    /// Hertz; 0 makes the spring rigid.
    float _Frequency = 1;

    /// The other end is placed by hand: its anchor is not moved onto this one.
    SpringJoint2D() : Joint2D(JointKind2D::Spring) { _AutoConfigureConnectedAnchor = false; }

    /// Sets the length and stops taking it from the anchors.
    void SetDistance(float distance);
    void SetFrequency(float hertz);
    void SetDampingRatio(float ratio);
};

} // namespace eng
