#include "engine/render/LineStrip.h"

#include "engine/render/RenderContext.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
// Sharp corners would shoot far out; the mitre is held to this many half-widths.
constexpr float MaxMiter = 4.0f;
// Pixels each quad of an opaque strip reaches into the next: the software rasterizer can leave a
// one-pixel column uncovered between two quads that share an edge (a seam along a grass band).
constexpr float SeamOverlap = 0.5f;

struct Edge {
    Vector2 left, right;
    Color color;
    float u;
};

Edge Lerp(const Edge& a, const Edge& b, float t) {
    return {Vector2::Lerp(a.left, b.left, t), Vector2::Lerp(a.right, b.right, t),
            Color::Lerp(a.color, b.color, t), a.u + (b.u - a.u) * t};
}
} // namespace

void DrawStrip(RenderContext& ctx, const std::vector<StripPoint>& in, const Texture* texture) {
    // Drop repeated points: they have no direction.
    // Kept between calls: lines and trails are drawn every frame.
    static std::vector<StripPoint> pts;
    static std::vector<Edge> edges;
    pts.clear();
    for (const StripPoint& p : in)
        if (pts.empty() || (p.position - pts.back().position).SqrLength() > 1e-10f) pts.push_back(p);
    if (pts.size() < 2) return;

    edges.resize(pts.size());
    for (size_t i = 0; i < pts.size(); ++i) {
        Vector2 dIn = i > 0 ? (pts[i].position - pts[i - 1].position).Normalized() : Vector2{};
        Vector2 dOut = i + 1 < pts.size() ? (pts[i + 1].position - pts[i].position).Normalized() : Vector2{};
        Vector2 nIn{-dIn.y, dIn.x}, nOut{-dOut.y, dOut.x};
        Vector2 offset;
        float half = pts[i].width * 0.5f;
        if (i == 0)
            offset = nOut * half;
        else if (i + 1 == pts.size())
            offset = nIn * half;
        else {
            Vector2 m = (nIn + nOut).Normalized();
            float cosHalf = Vector2::Dot(m, nIn);
            if (m.SqrLength() < 1e-8f || cosHalf < 1.0f / MaxMiter)
                m = nOut, cosHalf = 1; // folds back on itself
            offset = m * (half / cosHalf);
        }
        edges[i] = {pts[i].position + offset, pts[i].position - offset, pts[i].color, pts[i].u};
    }

    const Affine2& view = ctx.WorldToPixels();
    auto& verts = ctx.Vertices();
    auto& idx = ctx.Indices();
    verts.clear();
    idx.clear();
    auto quad = [&](const Edge& a, const Edge& b, float shift) {
        int base = int(verts.size());
        const Edge* e[2] = {&a, &b};
        // Along the strip in pixels, to push each end out by the overlap. A see-through strip would
        // show the doubled column, so it keeps its exact ends.
        Vector2 along;
        if (a.color.a >= 1 && b.color.a >= 1) {
            along = view.Apply((b.left + b.right) * 0.5f) - view.Apply((a.left + a.right) * 0.5f);
            along = along.SqrLength() > 1e-6f ? along.Normalized() * SeamOverlap : Vector2{};
        }
        for (const Edge* edge : e) {
            const Vector2 out = edge == &a ? -along : along;
            for (int side = 0; side < 2; ++side) {
                RenderVertex v;
                Vector2 p = view.Apply(side == 0 ? edge->left : edge->right) + out;
                v.x = p.x;
                v.y = p.y;
                // The texture is clamped at its edges, and the renderer refuses a whole draw with a
                // coordinate outside 0..1 (every rope sharing the picture would vanish for the frame).
                v.u = std::clamp(edge->u - shift, 0.0f, 1.0f);
                v.v = side == 0 ? 1.0f : 0.0f;
                RenderContext::SetColor(v, edge->color);
                verts.push_back(v);
            }
        }
        int q[6] = {base, base + 1, base + 3, base, base + 3, base + 2};
        idx.insert(idx.end(), q, q + 6);
    };
    for (size_t i = 0; i + 1 < edges.size(); ++i) {
        const Edge& a = edges[i];
        const Edge& b = edges[i + 1];
        if (!texture) {
            quad(a, b, 0);
            continue;
        }
        // Cut the segment wherever the texture coordinate crosses a whole number.
        float lo = std::min(a.u, b.u), hi = std::max(a.u, b.u);
        Edge from = a;
        if (hi - lo > 1e-6f) {
            float dir = b.u > a.u ? 1.0f : -1.0f;
            float next = dir > 0 ? std::floor(a.u) + 1 : std::ceil(a.u) - 1;
            while ((dir > 0 && next < b.u - 1e-6f) || (dir < 0 && next > b.u + 1e-6f)) {
                float t = (next - a.u) / (b.u - a.u);
                Edge to = Lerp(a, b, t);
                to.u = next; // exactly on the wrap, or rounding puts a piece's end just outside 0..1
                quad(from, to, std::floor((from.u + to.u) * 0.5f));
                from = to;
                next += dir;
            }
        }
        quad(from, b, std::floor((from.u + b.u) * 0.5f));
    }
    ctx.Submit(texture, verts.data(), int(verts.size()), idx.data(), int(idx.size()));
}

} // namespace eng
