#pragma once
// A spring between the two anchors that pulls and pushes towards its rest length. The other end is
// placed by hand: its anchor is not moved onto this one unless asked.
#include "engine/physics/Joint2D.h"

namespace eng {

class SpringJoint2D : public Joint2D {
public:
    using Base = Joint2D;
    static constexpr const char* TypeName = "SpringJoint2D";
    static void Describe(Fields<SpringJoint2D>& f);

    SpringJoint2D() : Joint2D(JointKind2D::Spring, false) {}

    /// Rest length, world units.
    float Distance() const;
    /// Sets the length and stops taking it from the anchors.
    void SetDistance(float distance);
    /// Takes the distance between the anchors when the joint is made (and keeps it here).
    bool AutoConfigureDistance() const { return _AutoConfigureDistance; }
    void SetAutoConfigureDistance(bool automatic);
    float DampingRatio() const { return _DampingRatio; }
    void SetDampingRatio(float ratio);
    /// Hertz; 0 makes the spring rigid.
    float Frequency() const { return _Frequency; }
    void SetFrequency(float hertz);

private:
    float _Distance = 1;
    bool _AutoConfigureDistance = true;
    float _DampingRatio = 0;
    float _Frequency = 1;
};

} // namespace eng
