/*
 * Tests outlines for convexity and cuts them into triangles by clipping ears. The cutter works on
 * a ring of indices, so its result refers to the caller's points. The signed area settles the
 * winding first, and the ring is put in counter-clockwise order, so that a positive cross product
 * means a convex corner throughout.
 */
#include "engine/physics/PolygonTriangulator.h"

namespace eng {

namespace {
// Positive when o, a, b turn left: (0, 0), (1, 0), (0, 1) gives 1. Zero means the three lie on one
// line.
float Cross(Vector2 o, Vector2 a, Vector2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    // Counter-clockwise a, b, c; points on an edge count as inside so that no ear swallows a corner.
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}
} // namespace

float PolygonTriangulator::SignedArea2(std::span<const Vector2> points) {
    float area = 0;
    for (size_t i = 0, n = points.size(); i < n; ++i) {
        Vector2 a = points[i], b = points[(i + 1) % n];
        // Sums the cross product of each edge's ends; a counter-clockwise unit square gives 2.
        area += a.x * b.y - b.x * a.y;
    }
    return area;
}

bool PolygonTriangulator::IsConvex(std::span<const Vector2> points) {
    size_t n = points.size();
    if (n < 3) return false;
    float sign = 0;
    for (size_t i = 0; i < n; ++i) {
        float c = Cross(points[i], points[(i + 1) % n], points[(i + 2) % n]);
        // Flat corners have no say. If all are flat, sign stays 0 and the outline is not convex.
        if (c == 0) continue;
        if (sign == 0)
            sign = c;
        else if ((c > 0) != (sign > 0))
            return false;
    }
    return sign != 0;
}

// Ear clipping: fine for the few dozen corners a collider outline has.
std::vector<int> PolygonTriangulator::Triangulate(std::span<const Vector2> points) {
    std::vector<int> out;
    int n = int(points.size());
    if (n < 3) return out;
    std::vector<int> ring(static_cast<size_t>(n));
    bool ccw = SignedArea2(points) > 0;
    // A clockwise outline is walked backwards: four points give the ring 3, 2, 1, 0.
    for (int i = 0; i < n; ++i)
        ring[size_t(i)] = ccw ? i : n - 1 - i;
    auto P = [&](int ringIndex) { return points[size_t(ring[size_t(ringIndex)])]; };
    int guard = 0;
    // Each pass removes one corner or leaves the loop, so the guard is only a second bound on the
    // work.
    while (ring.size() > 3 && guard < n * n) {
        ++guard;
        int m = int(ring.size());
        bool clipped = false;
        for (int i = 0; i < m; ++i) {
            int ip = (i + m - 1) % m, in = (i + 1) % m;
            Vector2 a = P(ip), b = P(i), c = P(in);
            float turn = Cross(a, b, c);
            if (turn <= 0) continue; // reflex or flat corner
            bool ear = true;
            for (int k = 0; k < m && ear; ++k) {
                if (k == ip || k == i || k == in) continue;
                Vector2 q = P(k);
                // A point equal to one of the ear's corners would count as inside and block the
                // ear, so repeated points are passed over.
                if (q == a || q == b || q == c) continue;
                if (InTriangle(q, a, b, c)) ear = false;
            }
            if (!ear) continue;
            out.insert(out.end(), {ring[size_t(ip)], ring[size_t(i)], ring[size_t(in)]});
            ring.erase(ring.begin() + i);
            clipped = true;
            // The erase has shifted the ring positions, so the search starts again with a new m.
            break;
        }
        if (!clipped) {
            // Only flat corners or a crossing outline left: drop a flat corner, or give up.
            bool dropped = false;
            for (int i = 0; i < m; ++i) {
                int ip = (i + m - 1) % m, in = (i + 1) % m;
                if (Cross(P(ip), P(i), P(in)) == 0) {
                    // A flat corner spans no area, so it goes without a triangle and may free its
                    // neighbours for clipping.
                    ring.erase(ring.begin() + i);
                    dropped = true;
                    break;
                }
            }
            if (!dropped) break;
        }
    }
    // The last three corners count only if they span area. A counter-clockwise square yields 3, 0,
    // 1 in the loop and 1, 2, 3 here.
    if (ring.size() == 3 && Cross(P(0), P(1), P(2)) > 0) out.insert(out.end(), {ring[0], ring[1], ring[2]});
    return out;
}

} // namespace eng
