#pragma once
// Calls the contact hooks of the components on the objects of two colliders: each collider's own
// object and, when different, the object of the body it moves with. Only enabled components on
// active objects are called.
#include "engine/core/Math.h"

namespace eng {

class Collider2D;

enum class ContactPhase { Enter, Stay, Exit };

class ContactDispatcher {
public:
    /// `velocityA` and `velocityB` are the two bodies' velocities for the relative velocity.
    static void Deliver(ContactPhase phase, bool trigger, Collider2D& a, Collider2D& b, Vector2 velocityA,
                        Vector2 velocityB);
};

} // namespace eng
