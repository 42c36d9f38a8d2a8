// The query part of Box2DWorld: rays, lines, points and bounds. Every query filters its fixtures
// through `QueryTarget`, so layers and triggers mean the same in all of them.
#include "engine/backend/box2d/Box2DConvert.h"
#include "engine/backend/box2d/Box2DWorld.h"

#include <algorithm>

namespace eng {

namespace {
// Rays of "unlimited" length stop this far away.
constexpr float LongestRay = 100000.0f;
} // namespace

const ColliderProxy* Box2DWorld::QueryTarget(const b2Fixture& f, unsigned mask) const {
    const ColliderProxy* c = ColliderOf(&f);
    // The layer is cut to 0..31 to keep the shift in range: layer 33 tests bit 1. A mask of 0
    // matches nothing, and a fixture without a proxy is passed over.
    if (!c || !(mask & (1u << (c->layer & 31)))) return nullptr;
    if (f.IsSensor() && !m_QueriesHitTriggers) return nullptr;
    return c;
}

// A point in one fixture is enough. Box2D's chains contain no points, so an edge collider gives
// false.
bool Box2DWorld::TestPoint(const ColliderProxy& c, Vector2 point) const {
    for (b2Fixture* f : c.fixtures)
        if (f->TestPoint(ToB2(point))) return true;
    return false;
}

Rect Box2DWorld::Bounds(const ColliderProxy& c) const {
    if (c.fixtures.empty()) return {};
    b2AABB box;
    box.lowerBound.SetZero();
    box.upperBound.SetZero();
    // The first box replaces the zeroed one; combining with it would stretch the bounds to the
    // origin. Boxes (2,2)-(3,3) and (4,1)-(5,2) give x 2, y 1, width 3, height 2. A chain has one
    // child for each segment.
    bool first = true;
    for (b2Fixture* f : c.fixtures)
        for (int32 i = 0; i < f->GetShape()->GetChildCount(); ++i) {
            const b2AABB& a = f->GetAABB(i);
            if (first)
                box = a;
            else
                box.Combine(a);
            first = false;
        }
    return {box.lowerBound.x, box.lowerBound.y, box.upperBound.x - box.lowerBound.x,
            box.upperBound.y - box.lowerBound.y};
}

std::vector<Collider2D*> Box2DWorld::OverlapPoint(Vector2 point, unsigned mask, bool firstOnly) {
    std::vector<Collider2D*> found;
    if (!IsSaneCoordinate(point)) return found;
    Sync();
    struct Query : b2QueryCallback {
        const Box2DWorld* world;
        b2Vec2 p;
        unsigned mask;
        bool firstOnly;
        std::vector<Collider2D*>* found;
        bool ReportFixture(b2Fixture* f) override {
            const ColliderProxy* c = world->QueryTarget(*f, mask);
            // A collider of several fixtures is listed once. Returning true goes on with the
            // search.
            if (!c || std::find(found->begin(), found->end(), c->collider) != found->end()) return true;
            if (!f->TestPoint(p)) return true;
            found->push_back(c->collider);
            // Returning false ends the search, so firstOnly gives whichever collider the tree
            // reports first.
            return !firstOnly;
        }
    } q;
    q.world = this;
    q.p = ToB2(point);
    q.mask = mask;
    q.firstOnly = firstOnly;
    q.found = &found;
    b2AABB box;
    // The query compares bounding boxes only, so this small box just gathers candidates; TestPoint
    // in the callback decides.
    box.lowerBound = q.p - b2Vec2(0.001f, 0.001f);
    box.upperBound = q.p + b2Vec2(0.001f, 0.001f);
    m_World->QueryAABB(&q, box);
    return found;
}

std::vector<RaycastHit2D> Box2DWorld::RaycastAll(Vector2 origin, Vector2 direction, float distance,
                                                 unsigned mask) {
    std::vector<RaycastHit2D> hits;
    Vector2 dir = direction.Normalized();
    if (!IsSaneRay(origin, dir, distance)) return hits;
    float length = std::min(distance, LongestRay);
    // A ray that starts inside a collider meets it right there.
    for (Collider2D* c : OverlapPoint(origin, mask, false))
        hits.push_back({c, origin, -dir, 0, 0});
    if (length <= 0) return hits;
    struct Cast : b2RayCastCallback {
        const Box2DWorld* world;
        unsigned mask;
        float length;
        std::vector<RaycastHit2D>* hits;
        float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float fraction) override {
            const ColliderProxy* c = world->QueryTarget(*f, mask);
            // -1 makes Box2D ignore the fixture and go on with the ray as it was.
            if (!c) return -1;
            RaycastHit2D hit{c->collider, FromB2(p), FromB2(n), fraction * length, fraction};
            for (RaycastHit2D& h : *hits)
                if (h.collider == c->collider) {
                    // Fixtures are not reported in order of distance, so the nearest hit of each
                    // collider is kept: 0.6 followed by 0.4 leaves 0.4. Hits from the start point
                    // have fraction 0 and are not replaced.
                    if (fraction < h.fraction) h = hit;
                    // 1 keeps the full ray, so colliders further along are still found.
                    return 1;
                }
            hits->push_back(hit);
            return 1;
        }
    } cast;
    cast.world = this;
    cast.mask = mask;
    cast.length = length;
    cast.hits = &hits;
    m_World->RayCast(&cast, ToB2(origin), ToB2(origin + dir * length));
    // Colliders around the origin come first with their fraction of 0; equal fractions keep the
    // order they were found in.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.fraction < b.fraction; });
    return hits;
}

RaycastHit2D Box2DWorld::Raycast(Vector2 origin, Vector2 direction, float distance, unsigned mask) {
    Vector2 dir = direction.Normalized();
    if (!IsSaneRay(origin, dir, distance)) return {};
    // OverlapPoint also makes the Sync call, which this method does not make itself, so it has to
    // come before the ray cast.
    auto inside = OverlapPoint(origin, mask, true);
    if (!inside.empty()) return {inside[0], origin, -dir, 0, 0};
    // Fractions refer to this shortened length, not to the distance asked for.
    float length = std::min(distance, LongestRay);
    if (length <= 0) return {};
    struct Closest : b2RayCastCallback {
        const Box2DWorld* world;
        unsigned mask;
        float length;
        RaycastHit2D hit;
        float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float fraction) override {
            const ColliderProxy* c = world->QueryTarget(*f, mask);
            if (!c) return -1;
            hit = {c->collider, FromB2(p), FromB2(n), fraction * length, fraction};
            // Returning the fraction cuts the ray there, so later reports can only be as near or
            // nearer and the last one stored is the closest. On a ray of 10, hits at 0.6 and then
            // 0.25 leave a distance of 2.5.
            return fraction;
        }
    } cast;
    cast.world = this;
    cast.mask = mask;
    cast.length = length;
    m_World->RayCast(&cast, ToB2(origin), ToB2(origin + dir * length));
    return cast.hit;
}

} // namespace eng
