#include "engine/render/TerrainRenderer.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Object.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <cmath>

namespace eng {

void TerrainRenderer::Describe(Fields<TerrainRenderer>& f) {
    f.Add("_Points", &TerrainRenderer::_Points)
        .Add("_Depth", &TerrainRenderer::_Depth)
        .Add("_TopColor", &TerrainRenderer::_TopColor)
        .Add("_BottomColor", &TerrainRenderer::_BottomColor)
        .Add("_TopTexture", &TerrainRenderer::_TopTexture)
        .Add("_TopWidth", &TerrainRenderer::_TopWidth)
        .Add("_TopTileLength", &TerrainRenderer::_TopTileLength)
        .Add("_SortingLayer", &TerrainRenderer::_SortingLayer)
        .Add("_SortingOrder", &TerrainRenderer::_SortingOrder);
}

void TerrainRenderer::Awake() {
    Build();
}

void TerrainRenderer::SetPoints(std::vector<Vector2> points) {
    _Points = std::move(points);
    Build();
}

namespace {
// How far into the ground the band's middle line sits, in band widths: enough that the grass, not
// the picture's see-through top, covers the fill's edge, and the wheels roll in the grass.
constexpr float BandSink = 0.15f;
// Sharp corners would push the band's middle line far out; the mitre is held to this many sinks.
constexpr float MaxSinkMiter = 4.0f;
} // namespace

std::shared_ptr<Texture> TerrainRenderer::DepthGradient(float span) const {
    // Tall enough that neighbouring rows differ by less than one colour step; wide enough that a
    // texel stays smaller than the screen margin the renderer cuts pictures at. The colour reaches
    // `_TopColor` `_Depth` + 4 units above the bottom and stays there up to `span`.
    constexpr int Rows = 256, Columns = 64;
    const float fullAt = std::max(1e-3f, _Depth + 4.0f);
    auto texture = std::make_shared<Texture>(Columns, Rows);
    for (int y = 0; y < Rows; ++y) {
        const float above = span * (float(y) + 0.5f) / float(Rows);
        const Color c = Color::Lerp(_BottomColor, _TopColor, std::min(1.0f, above / fullAt));
        for (int x = 0; x < Columns; ++x)
            texture->SetPixel(x, y, c);
    }
    texture->SetName("Ground depth of " + GetObject().Name());
    return texture;
}

std::vector<Vector2> TerrainRenderer::SourcePoints() const {
    if (!_Points.empty()) return _Points;
    if (auto* edge = GetObject().GetComponent<EdgeCollider2D>()) return edge->Points();
    return {};
}

void TerrainRenderer::Build() {
    std::vector<Vector2> points = SourcePoints();
    if (points.size() < 2) return;
    BuildFill(points);
    if (_TopTexture) BuildBand(points);
}

void TerrainRenderer::BuildFill(const std::vector<Vector2>& points) {
    float lowest = points[0].y, highest = points[0].y;
    for (Vector2 p : points) {
        lowest = std::min(lowest, p.y);
        highest = std::max(highest, p.y);
    }
    const float bottom = lowest - _Depth;

    // The colour follows depth so hills read as solid: a vertical gradient, kept in a picture that
    // every part of the fill samples by height, from the bottom up to the highest point (so a deep dip
    // samples it exactly as the ground beside it does). Each segment is an upright strip from its
    // lower end down to the bottom (which the software renderer draws as a plain copy) and the sliver
    // of triangle above it. Nothing in it is see-through, so it is drawn without blending.
    const float span = std::max({1e-3f, _Depth + 4.0f, highest - bottom});
    auto height = [&](float y) { return std::clamp((y - bottom) / span, 0.0f, 1.0f); };
    std::vector<Vector3> vertices;
    std::vector<Vector2> uvs;
    std::vector<int> triangles;
    auto corner = [&](float x, float y, float u) {
        vertices.push_back({x, y, 0});
        uvs.push_back({u, height(y)});
        return int(vertices.size()) - 1;
    };
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const Vector2 a = points[i], b = points[i + 1];
        const float low = std::min(a.y, b.y);
        const int bl = corner(a.x, bottom, 0), br = corner(b.x, bottom, 1), tr = corner(b.x, low, 1),
                  tl = corner(a.x, low, 0);
        triangles.insert(triangles.end(), {bl, br, tr, bl, tr, tl});
        if (a.y == b.y) continue;
        const int top = a.y > b.y ? corner(a.x, a.y, 0) : corner(b.x, b.y, 1);
        triangles.insert(triangles.end(), {tl, tr, top});
    }
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices(std::move(vertices));
    mesh->SetUVs(std::move(uvs));
    mesh->SetTriangles(std::move(triangles));
    if (!m_Fill) m_Fill = GetObject().AddComponent<MeshRenderer>();
    m_Fill->SetMesh(mesh);
    m_Fill->SetTexture(DepthGradient(span));
    m_Fill->_SortingLayer = _SortingLayer;
    m_Fill->_SortingOrder = _SortingOrder;
}

std::vector<Vector3> TerrainRenderer::SunkenLine(const std::vector<Vector2>& points, float sink) {
    // Each point moves into the ground across the surface (mitred at corners), so a wall's band sits
    // as far into the ground as the flat's does, rather than half out in the air beside it.
    std::vector<Vector3> line;
    line.reserve(points.size());
    auto down = [](Vector2 from, Vector2 to) {
        Vector2 d = (to - from).Normalized();
        return Vector2{d.y, -d.x};
    };
    for (size_t i = 0; i < points.size(); ++i) {
        const bool first = i == 0, last = i + 1 == points.size();
        const Vector2 in = first ? down(points[i], points[i + 1]) : down(points[i - 1], points[i]);
        const Vector2 out = last ? in : down(points[i], points[i + 1]);
        Vector2 m = (in + out).Normalized();
        float cosHalf = Vector2::Dot(m, in);
        if (m.SqrLength() < 1e-8f || cosHalf < 1.0f / MaxSinkMiter) m = out, cosHalf = 1;
        const Vector2 p = points[i] + m * (sink / cosHalf);
        line.push_back({p.x, p.y, 0});
    }
    return line;
}

void TerrainRenderer::BuildBand(const std::vector<Vector2>& points) {
    if (!m_Band) m_Band = Object::Create("Top Band", &GetObject())->AddComponent<LineRenderer>();
    float length = 0;
    for (size_t i = 1; i < points.size(); ++i)
        length += (points[i] - points[i - 1]).Length();
    m_Band->_UseWorldSpace = false;
    m_Band->SetPositions(SunkenLine(points, _TopWidth * BandSink));
    m_Band->_Width = _TopWidth;
    m_Band->SetTexture(_TopTexture.Get());
    m_Band->_TextureScale = {std::max(1.0f, length / std::max(0.1f, _TopTileLength)), 1};
    m_Band->_SortingLayer = _SortingLayer;
    m_Band->_SortingOrder = _SortingOrder + 1;
}

} // namespace eng
