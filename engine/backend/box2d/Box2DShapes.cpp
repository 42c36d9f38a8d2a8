/*
 * Turns a collider component into Box2D fixtures on a body. CreateFixtures checks the settings,
 * fills one fixture definition and maps the shape's points through the given transform; the points
 * are range-checked before a fixture is made from them. Boxes go straight to AddPolygon, while
 * outlines pass through AddOutline, which keeps small convex ones whole and cuts the rest into
 * triangles. Edges become a pair of chains and circles a single fixture. Points that nearly
 * coincide are welded on the way, and pieces too small for Box2D are left out.
 */
#include "engine/backend/box2d/Box2DShapes.h"

#include "engine/backend/box2d/Box2DConvert.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PhysicsLimits.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/PolygonTriangulator.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <span>

namespace eng {

namespace {

// Box2D welds points closer than half a slop and needs some area to find a centroid.
constexpr float WeldDistance = 0.5f * b2_linearSlop;
constexpr float MinArea = 1e-5f;

/// Writes `in` to `out` without points that coincide with the one before (nor the last with the first
/// when `closed`); the count written. `out` has room for all of `in` and may be on the stack.
size_t WeldInto(std::span<const Vector2> in, float distance, bool closed, Vector2* out) {
    size_t count = 0;
    // Each point is compared with the last one kept, not with its neighbour in the input: at a
    // distance of 0.01, x values 0, 0.006 and 0.012 keep 0 and 0.012.
    for (Vector2 p : in)
        if (count == 0 || Vector2::Distance(out[count - 1], p) > distance) out[count++] = p;
    // Closing drops points from the end, so the first point stays and at least one is left.
    if (closed)
        while (count > 1 && Vector2::Distance(out[0], out[count - 1]) <= distance)
            --count;
    return count;
}

std::vector<Vector2> Welded(std::span<const Vector2> in, float distance, bool closed) {
    std::vector<Vector2> out(in.size());
    // Sized for the whole input first, because WeldInto writes without checking for room, then cut
    // to the count.
    out.resize(WeldInto(in, distance, closed, out.data()));
    return out;
}

// Parts that move on their body are made again inside a step, so a piece stays on the stack. Every
// caller hands over at most b2_maxPolygonVertices points.
b2Fixture* AddPolygon(b2Body& body, const b2FixtureDef& base, std::span<const Vector2> points) {
    // The stack arrays below hold no more than this many points.
    if (points.size() > b2_maxPolygonVertices) return nullptr;
    Vector2 pts[b2_maxPolygonVertices];
    // Welding at twice Box2D's own distance leaves no points for Box2D to merge, so the count
    // checked next still holds inside Set.
    const size_t count = WeldInto(points, WeldDistance * 2, true, pts);
    if (count < 3) return nullptr;
    // SignedArea2 is twice the area and its sign depends on the winding, hence the half and the
    // fabs. Either winding is accepted, as Set builds the hull itself.
    if (std::fabs(PolygonTriangulator::SignedArea2({pts, count})) * 0.5f < MinArea) return nullptr;
    b2Vec2 v[b2_maxPolygonVertices];
    for (size_t i = 0; i < count; ++i)
        v[i] = ToB2(pts[i]);
    b2PolygonShape shape;
    shape.Set(v, int32(count));
    // A copy, so that the caller's definition does not keep a pointer to this local shape.
    // CreateFixture clones the shape, which may therefore live on the stack.
    b2FixtureDef def = base;
    def.shape = &shape;
    return body.CreateFixture(&def);
}

void AddOutline(b2Body& body, const b2FixtureDef& base, std::span<const Vector2> points,
                std::vector<b2Fixture*>& out) {
    // A small outline is welded on the stack: a convex one then needs no heap block at all.
    Vector2 small[b2_maxPolygonVertices];
    std::vector<Vector2> large;
    std::span<const Vector2> pts;
    if (points.size() <= b2_maxPolygonVertices) {
        pts = {small, WeldInto(points, WeldDistance * 2, true, small)};
    } else {
        large = Welded(points, WeldDistance * 2, true);
        pts = large;
    }
    if (pts.size() < 3) return;
    // A convex outline with too many corners for one Box2D polygon is cut into triangles as well.
    if (pts.size() <= b2_maxPolygonVertices && PolygonTriangulator::IsConvex(pts)) {
        if (b2Fixture* f = AddPolygon(body, base, pts)) out.push_back(f);
        return;
    }
    std::vector<int> tris = PolygonTriangulator::Triangulate(pts);
    // Every three indices into pts are one triangle. A simple L of six corners splits into four,
    // so one collider can own several fixtures; slivers that AddPolygon refuses are skipped.
    for (size_t i = 0; i + 2 < tris.size(); i += 3) {
        const Vector2 tri[3]{pts[size_t(tris[i])], pts[size_t(tris[i + 1])], pts[size_t(tris[i + 2])]};
        if (b2Fixture* f = AddPolygon(body, base, tri)) out.push_back(f);
    }
}

// A chain is solid from one side only, so an edge is two chains running opposite ways; the chain's
// ghost ends keep bodies from catching on the joins between segments.
void AddEdge(b2Body& body, const b2FixtureDef& base, const std::vector<Vector2>& points,
             std::vector<b2Fixture*>& out) {
    // Box2D wants chain points more than one slop apart; the extra hundredth leaves room for
    // rounding. The line is open, so its two ends may coincide.
    std::vector<Vector2> pts = Welded(points, b2_linearSlop * 1.01f, false);
    if (pts.size() < 2) return;
    for (int pass = 0; pass < 2; ++pass) {
        std::vector<b2Vec2> v(pts.size());
        for (size_t i = 0; i < pts.size(); ++i)
            v[i] = ToB2(pass == 0 ? pts[i] : pts[pts.size() - 1 - i]);
        // Each ghost point continues the end segment straight on: a chain starting (0,0), (1,0)
        // gets (-1,0) before it.
        b2Vec2 prev = v[0] + (v[0] - v[1]);
        b2Vec2 next = v.back() + (v.back() - v[v.size() - 2]);
        b2ChainShape chain;
        chain.CreateChain(v.data(), int32(v.size()), prev, next);
        b2FixtureDef def = base;
        def.shape = &chain;
        out.push_back(body.CreateFixture(&def));
    }
}

std::vector<Vector2> Mapped(const std::vector<Vector2>& local, Vector2 offset, const Affine2& m) {
    std::vector<Vector2> out;
    out.reserve(local.size());
    for (Vector2 p : local)
        out.push_back(m.Apply(p + offset));
    return out;
}

bool AllSane(std::span<const Vector2> points) {
    return std::all_of(points.begin(), points.end(),
                       [](Vector2 p) { return PhysicsLimits::Within(p, PhysicsLimits::MaxCoordinate); });
}

} // namespace

// False means a setting or point was out of range, and nothing has been added to `out`. True does
// not promise a fixture: shapes that are too small or have too few points add none.
bool CreateFixtures(b2Body& body, const Collider2D& collider, const Affine2& m, uintptr_t userData,
                    std::vector<b2Fixture*>& out) {
    using PhysicsLimits::MaxSetting;
    using PhysicsLimits::Within;
    if (!Within(collider.Friction(), MaxSetting) || !Within(collider.Bounciness(), MaxSetting) ||
        !Within(collider.Density(), MaxSetting))
        return false;
    b2FixtureDef def;
    def.friction = std::max(collider.Friction(), 0.0f);
    def.restitution = std::max(collider.Bounciness(), 0.0f);
    // Triggers get no density and so add no mass to their body.
    def.density = collider.IsTrigger() ? 0.0f : std::max(collider.Density(), 0.0f);
    def.isSensor = collider.IsTrigger();
    // ColliderOf reads this value back as a ColliderProxy pointer, so callers must pass one or 0.
    def.userData.pointer = userData;
    Vector2 offset = collider.Offset();

    switch (collider.Shape()) {
    case ColliderShape2D::Box: {
        Vector2 h = static_cast<const BoxCollider2D&>(collider).Size() * 0.5f;
        const Vector2 corners[4]{m.Apply(Vector2{-h.x, -h.y} + offset), m.Apply(Vector2{h.x, -h.y} + offset),
                                 m.Apply(Vector2{h.x, h.y} + offset), m.Apply(Vector2{-h.x, h.y} + offset)};
        if (!AllSane(corners)) return false;
        if (b2Fixture* f = AddPolygon(body, def, corners)) out.push_back(f);
        break;
    }
    case ColliderShape2D::Circle: {
        // A circle stays a circle under uneven scale and takes the larger one: a = 2 and d = 3
        // with b = c = 0 give 3.
        float scale = std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d));
        float radius = std::fabs(static_cast<const CircleCollider2D&>(collider).Radius()) * scale;
        Vector2 centre = m.Apply(offset);
        if (!Within(radius, PhysicsLimits::MaxCoordinate) || !AllSane({&centre, 1})) return false;
        // Too small to be a useful circle: no fixture is made, but the call still succeeds.
        if (radius < b2_linearSlop) break;
        b2CircleShape circle;
        circle.m_p = ToB2(centre);
        circle.m_radius = radius;
        def.shape = &circle;
        out.push_back(body.CreateFixture(&def));
        break;
    }
    case ColliderShape2D::Polygon: {
        const std::vector<Vector2>& local = static_cast<const PolygonCollider2D&>(collider).Points();
        Vector2 small[b2_maxPolygonVertices];
        std::vector<Vector2> large;
        std::span<const Vector2> points;
        // Small outlines are mapped on the stack, to spare a heap block when moving parts are made
        // again inside a step.
        if (local.size() <= b2_maxPolygonVertices) {
            for (size_t i = 0; i < local.size(); ++i)
                small[i] = m.Apply(local[i] + offset);
            points = {small, local.size()};
        } else {
            large = Mapped(local, offset, m);
            points = large;
        }
        if (!AllSane(points)) return false;
        AddOutline(body, def, points, out);
        break;
    }
    case ColliderShape2D::Edge: {
        std::vector<Vector2> points =
            Mapped(static_cast<const EdgeCollider2D&>(collider).Points(), offset, m);
        if (!AllSane(points)) return false;
        AddEdge(body, def, points, out);
        break;
    }
    }
    return true;
}

} // namespace eng
