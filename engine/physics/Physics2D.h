#pragma once
// World-wide 2D physics settings and queries. Queries see the world as it is now: moves made by code
// since the last step are taken into account.
#include "engine/core/Math.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/RaycastHit2D.h"

#include <limits>
#include <vector>

namespace eng {

class Collider2D;
class Object;

class Physics2D {
public:
    /// World units per second squared; (0, -9.81) unless content/Project.json says otherwise.
    static Vector2 Gravity();
    static void SetGravity(Vector2 gravity);

    /// Closest collider on the ray from `origin` along `direction` within `distance` world units,
    /// on a layer in `layerMask`. A ray that starts inside a collider hits it at its start.
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction,
                                float distance = std::numeric_limits<float>::infinity(),
                                unsigned layerMask = LayerMasks::DefaultRaycast);
    /// Every collider on the ray, nearest first.
    static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction,
                                                float distance = std::numeric_limits<float>::infinity(),
                                                unsigned layerMask = LayerMasks::DefaultRaycast);
    /// Closest collider on the segment from `start` to `end`.
    static RaycastHit2D Linecast(Vector2 start, Vector2 end, unsigned layerMask = LayerMasks::DefaultRaycast);
    /// A collider containing `point`, or nullptr.
    static Collider2D* OverlapPoint(Vector2 point, unsigned layerMask = LayerMasks::DefaultRaycast);
    static std::vector<Collider2D*> OverlapPointAll(Vector2 point,
                                                    unsigned layerMask = LayerMasks::DefaultRaycast);
    /// Whether queries report triggers (default true).
    static bool QueriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);

    /// Stops (or restores) contacts between two colliders; touching pairs get their exit.
    static void IgnoreCollision(Collider2D& a, Collider2D& b, bool ignore = true);
    static bool GetIgnoreCollision(const Collider2D& a, const Collider2D& b);
    /// The layer collision matrix: whether colliders on layers `a` and `b` meet.
    static void IgnoreLayerCollision(int a, int b, bool ignore = true);
    static bool GetIgnoreLayerCollision(int a, int b);

    /// The colliders on `object` and its descendants, in hierarchy order.
    static std::vector<Collider2D*> CollidersInChildren(const Object& object, bool includeInactive = false);
};

} // namespace eng
