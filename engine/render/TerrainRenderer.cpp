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

std::vector<Vector2> TerrainRenderer::SourcePoints() const {
    if (!_Points.empty()) return _Points;
    if (auto* edge = GetObject().GetComponent<EdgeCollider2D>()) return edge->Points();
    return {};
}

void TerrainRenderer::Build() {
    std::vector<Vector2> points = SourcePoints();
    if (points.size() < 2) return;
    float lowest = points[0].y;
    for (Vector2 p : points)
        lowest = std::min(lowest, p.y);
    float bottom = lowest - _Depth;

    // One quad per segment down to the bottom; the colour follows depth so hills read as solid.
    std::vector<Vector3> vertices;
    std::vector<Color> colors;
    std::vector<int> triangles;
    float span = std::max(1e-3f, _Depth + 4.0f);
    auto shade = [&](float y) {
        return Color::Lerp(_BottomColor, _TopColor, std::clamp((y - bottom) / span, 0.0f, 1.0f));
    };
    for (Vector2 p : points) {
        vertices.push_back({p.x, p.y, 0});
        colors.push_back(shade(p.y));
        vertices.push_back({p.x, bottom, 0});
        colors.push_back(_BottomColor);
    }
    for (int i = 0; i + 1 < int(points.size()); ++i) {
        int top = 2 * i, low = 2 * i + 1, nextTop = 2 * i + 2, nextLow = 2 * i + 3;
        triangles.insert(triangles.end(), {top, nextTop, low, low, nextTop, nextLow});
    }
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices(std::move(vertices));
    mesh->SetColors(std::move(colors));
    mesh->SetTriangles(std::move(triangles));
    if (!m_Fill) m_Fill = GetObject().AddComponent<MeshRenderer>();
    m_Fill->SetMesh(mesh);
    m_Fill->_SortingLayer = _SortingLayer;
    m_Fill->_SortingOrder = _SortingOrder;

    if (!_TopTexture) return;
    if (!m_Band) m_Band = Object::Create("Top Band", &GetObject())->AddComponent<LineRenderer>();
    std::vector<Vector3> band;
    float length = 0;
    // The band sits a little below the surface so wheels roll on the grass, not above it.
    for (size_t i = 0; i < points.size(); ++i) {
        if (i) length += (points[i] - points[i - 1]).Length();
        band.push_back({points[i].x, points[i].y - _TopWidth * 0.3f, 0});
    }
    m_Band->_UseWorldSpace = false;
    m_Band->SetPositions(std::move(band));
    m_Band->_Width = _TopWidth;
    m_Band->SetTexture(_TopTexture.Get());
    m_Band->_TextureScale = {std::max(1.0f, length / std::max(0.1f, _TopTileLength)), 1};
    m_Band->_SortingLayer = _SortingLayer;
    m_Band->_SortingOrder = _SortingOrder + 1;
}

} // namespace eng
