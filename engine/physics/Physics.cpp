/*
 * Keeps a list of the enabled mesh colliders and casts rays by testing the triangles of those on a
 * wanted layer. The ray is taken into the collider's local space, so vertices are transformed only
 * once a hit is found. That hit goes back to world space, where distances on differently scaled
 * objects can be compared. The list holds plain pointers, so a collider must be removed before it
 * is destroyed.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/MeshCollider.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace eng {

namespace {

std::vector<MeshCollider*>& Enabled() {
    static std::vector<MeshCollider*> list;
    return list;
}

struct TriangleHit {
    float t, u, v; // ray parameter and barycentric weights of the second and third corner
};

// Möller–Trumbore, both faces.
bool IntersectTriangle(Vector3 o, Vector3 d, Vector3 p0, Vector3 p1, Vector3 p2, TriangleHit& hit) {
    Vector3 e1 = p1 - p0, e2 = p2 - p0;
    Vector3 p = Vector3::Cross(d, e2);
    float det = Vector3::Dot(e1, p);
    // A determinant near zero means that the ray runs parallel to the triangle's plane or that the
    // triangle has almost no area; dividing by it would give useless weights.
    if (std::fabs(det) < 1e-12f) return false;
    float inv = 1.0f / det;
    Vector3 s = o - p0;
    float u = Vector3::Dot(s, p) * inv;
    if (u < 0 || u > 1) return false;
    Vector3 q = Vector3::Cross(s, e1);
    float v = Vector3::Dot(d, q) * inv;
    if (v < 0 || u + v > 1) return false;
    float t = Vector3::Dot(e2, q) * inv;
    if (t < 0) return false;
    hit = {t, u, v};
    return true;
}

} // namespace

void Physics::Add(MeshCollider& collider) {
    auto& list = Enabled();
    // Adding a collider twice leaves one entry, so a single Remove is enough.
    if (std::find(list.begin(), list.end(), &collider) == list.end()) list.push_back(&collider);
}

void Physics::Remove(MeshCollider& collider) {
    std::erase(Enabled(), &collider);
}

RaycastHit Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, unsigned layerMask) {
    RaycastHit best;
    Vector3 dir = direction.Normalized();
    // Written as a negated comparison so that a NaN distance also ends in a miss; infinity passes.
    if (dir.Length() == 0 || !(maxDistance >= 0)) return best;
    float bestDistance = maxDistance;
    for (MeshCollider* mc : Enabled()) {
        const Object& o = mc->GetObject();
        // The mask with 31 keeps the shift inside 32 bits. Layer 2, for example, tests the bit
        // with value 4.
        if (!(layerMask & (1u << (o.Layer() & 31)))) continue;
        const auto& verts = mc->_Vertices;
        const auto& tris = mc->_Triangles;
        const Transform& t = mc->GetTransform();
        Matrix4 toWorld = t.LocalToWorld();
        Matrix4 toLocal = toWorld.Inverse();
        Vector3 lo = toLocal.MultiplyPoint(origin);
        // Left unnormalised, so that h.t means the same step along the local and the world ray
        // even when the object is scaled.
        Vector3 ld = toLocal.MultiplyVector(dir);
        for (size_t i = 0; i + 2 < tris.size(); i += 3) {
            int i0 = tris[i], i1 = tris[i + 1], i2 = tris[i + 2];
            int n = int(verts.size());
            // A triangle with an index outside the vertex array is skipped instead of read.
            if (i0 < 0 || i1 < 0 || i2 < 0 || i0 >= n || i1 >= n || i2 >= n) continue;
            TriangleHit h;
            if (!IntersectTriangle(lo, ld, verts[size_t(i0)], verts[size_t(i1)], verts[size_t(i2)], h))
                continue;
            Vector3 world = toWorld.MultiplyPoint(lo + ld * h.t);
            float distance = Vector3::Distance(world, origin);
            // On equal distances the first hit found stays. The collider test lets a hit at
            // exactly maxDistance count while there is no other.
            if (distance > bestDistance || (best.collider && distance == bestDistance)) continue;
            bestDistance = distance;
            best.collider = mc;
            best.point = world;
            best.distance = distance;
            best.triangleIndex = int(i / 3);
            // The weights add up to 1: u = 0.25 and v = 0.5 leave 0.25 for the first corner.
            best.barycentric = {1 - h.u - h.v, h.u, h.v};
            // The normal is built from world corners because a non-uniform scale would tilt a
            // local normal that was merely transformed.
            Vector3 w0 = toWorld.MultiplyPoint(verts[size_t(i0)]);
            Vector3 w1 = toWorld.MultiplyPoint(verts[size_t(i1)]);
            Vector3 w2 = toWorld.MultiplyPoint(verts[size_t(i2)]);
            Vector3 normal = Vector3::Cross(w1 - w0, w2 - w0).Normalized();
            best.normal = Vector3::Dot(normal, dir) > 0 ? -normal : normal;
            const auto& uv = mc->_UV;
            if (uv.size() == verts.size())
                best.textureCoord = uv[size_t(i0)] * best.barycentric.x +
                                    uv[size_t(i1)] * best.barycentric.y + uv[size_t(i2)] * best.barycentric.z;
            else
                best.textureCoord = {};
        }
    }
    return best;
}

} // namespace eng
