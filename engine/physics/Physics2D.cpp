/*
 * Forwards the static 2D physics calls to the running Box2DWorld, which is looked up through
 * PhysicsWorld() on each call and not kept. Without a world, setters do nothing, and getters and
 * queries give a neutral answer such as a miss or an empty list. Only CollidersInChildren needs no
 * world, since it asks the object hierarchy.
 */
#include "engine/physics/Physics2D.h"

#include "engine/backend/box2d/Box2DWorld.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorldAccess.h"

namespace eng {

Vector2 Physics2D::Gravity() {
    Box2DWorld* w = PhysicsWorld();
    // The fallback equals the gravity that PhysicsSystem creates its world with.
    return w ? w->Gravity() : Vector2{0, -9.81f};
}

void Physics2D::SetGravity(Vector2 gravity) {
    if (Box2DWorld* w = PhysicsWorld()) w->SetGravity(gravity);
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, unsigned layerMask) {
    Box2DWorld* w = PhysicsWorld();
    return w ? w->Raycast(origin, direction, distance, layerMask) : RaycastHit2D{};
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance,
                                                unsigned layerMask) {
    Box2DWorld* w = PhysicsWorld();
    return w ? w->RaycastAll(origin, direction, distance, layerMask) : std::vector<RaycastHit2D>{};
}

RaycastHit2D Physics2D::Linecast(Vector2 start, Vector2 end, unsigned layerMask) {
    Vector2 d = end - start;
    float length = d.Length();
    // A segment without length has no direction to divide out, so it becomes a point test, and a
    // hit is reported at the start with distance and fraction 0.
    if (length <= 0) {
        Collider2D* inside = OverlapPoint(start, layerMask);
        return inside ? RaycastHit2D{inside, start, {}, 0, 0} : RaycastHit2D{};
    }
    // The ray gets a unit direction and the segment's length: from (0, 0) to (3, 4) it runs along
    // (0.6, 0.8) for 5 units.
    return Raycast(start, d / length, length, layerMask);
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, unsigned layerMask) {
    Box2DWorld* w = PhysicsWorld();
    if (!w) return nullptr;
    auto found = w->OverlapPoint(point, layerMask, true);
    // Just the first collider found is returned; OverlapPointAll hands over the whole list.
    return found.empty() ? nullptr : found[0];
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, unsigned layerMask) {
    Box2DWorld* w = PhysicsWorld();
    return w ? w->OverlapPoint(point, layerMask, false) : std::vector<Collider2D*>{};
}

bool Physics2D::QueriesHitTriggers() {
    Box2DWorld* w = PhysicsWorld();
    // Without a world the answer is true, the documented default.
    return !w || w->QueriesHitTriggers();
}

void Physics2D::SetQueriesHitTriggers(bool hit) {
    if (Box2DWorld* w = PhysicsWorld()) w->SetQueriesHitTriggers(hit);
}

void Physics2D::IgnoreCollision(Collider2D& a, Collider2D& b, bool ignore) {
    if (Box2DWorld* w = PhysicsWorld()) w->IgnoreCollision(a, b, ignore);
}

bool Physics2D::GetIgnoreCollision(const Collider2D& a, const Collider2D& b) {
    Box2DWorld* w = PhysicsWorld();
    // Without a world no pair counts as ignored.
    return w && w->GetIgnoreCollision(a, b);
}

void Physics2D::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (Box2DWorld* w = PhysicsWorld()) w->IgnoreLayerCollision(a, b, ignore);
}

bool Physics2D::GetIgnoreLayerCollision(int a, int b) {
    Box2DWorld* w = PhysicsWorld();
    return w && w->GetIgnoreLayerCollision(a, b);
}

std::vector<Collider2D*> Physics2D::CollidersInChildren(const Object& object, bool includeInactive) {
    std::vector<Collider2D*> out;
    object.GetComponentsInChildren(out, includeInactive);
    return out;
}

} // namespace eng
