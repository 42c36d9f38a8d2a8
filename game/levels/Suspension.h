#pragma once
// The two suspensions the track mechanisms switch the car's wheels between: stiff while the car
// clings to a loop or a magnet without gravity, the road setting once it drives normally again.
#include "engine/physics/PhysicsTypes.h"

class Car;

namespace Suspension {
inline constexpr eng::JointSuspension2D Stiff{0.7f, 15, 90};
inline constexpr eng::JointSuspension2D Road{0.7f, 7, 90};
/// Gives both wheel joints of `car` the suspension `s`.
void Set(Car& car, const eng::JointSuspension2D& s);
} // namespace Suspension
