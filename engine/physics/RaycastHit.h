#pragma once
// Result of a 3D ray cast against mesh colliders; false when nothing was hit.
#include "engine/core/Math.h"

namespace eng {

class MeshCollider;

struct RaycastHit {
    MeshCollider* collider = nullptr;
    Vector3 point;
    /// Unit normal of the hit triangle, facing the ray's start.
    Vector3 normal;
    float distance = 0;
    /// Interpolated texture coordinate at the hit point.
    Vector2 textureCoord;
    int triangleIndex = -1;
    /// Weights of the triangle's three vertices at the hit point.
    Vector3 barycentric;

    explicit operator bool() const { return collider != nullptr; }
};

} // namespace eng
