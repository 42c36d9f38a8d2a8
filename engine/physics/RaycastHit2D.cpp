/*
 * Finds the body behind a hit through its collider; a miss gives nullptr.
 */
#include "engine/physics/RaycastHit2D.h"

#include "engine/physics/Collider2D.h"

namespace eng {

Rigidbody2D* RaycastHit2D::Rigidbody() const {
    return collider ? collider->AttachedRigidbody() : nullptr;
}

} // namespace eng
