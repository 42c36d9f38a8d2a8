#pragma once
// 3D ray casts against mesh colliders (the painting surface is hit this way through the camera).
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/RaycastHit.h"

#include <limits>

namespace eng {

class Physics {
public:
    /// Closest mesh collider on the ray from `origin` along `direction` within `maxDistance` world
    /// units, on a layer in `layerMask`. Triangles are hit from either side.
    static RaycastHit Raycast(Vector3 origin, Vector3 direction,
                              float maxDistance = std::numeric_limits<float>::infinity(),
                              unsigned layerMask = LayerMasks::DefaultRaycast);

private:
    friend class MeshCollider;
    static void Add(MeshCollider& collider);
    static void Remove(MeshCollider& collider);
};

} // namespace eng
