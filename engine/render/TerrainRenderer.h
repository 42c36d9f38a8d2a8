#pragma once
// Draws a stretch of ground under a polyline: a filled body that darkens with depth and a textured
// band (grass) along its top. The polyline is the object's own `_Points`, or, when those are empty,
// the points of an EdgeCollider2D on the same object, so the drawn ground is the ground you drive on.
#include "engine/core/Asset.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"

#include <memory>
#include <vector>

namespace eng {

class LineRenderer;
class MeshRenderer;
class Texture;

class TerrainRenderer : public Component {
public:
    using Base = Component;
    static constexpr const char* TypeName = "TerrainRenderer";
    static void Describe(Fields<TerrainRenderer>& f);

    /// Object-space points, left to right.
    std::vector<Vector2> _Points;
    /// How far below the lowest point the fill reaches, world units.
    float _Depth = 6;
    Color _TopColor = Color{0.55f, 0.36f, 0.2f, 1};
    Color _BottomColor = Color{0.36f, 0.22f, 0.12f, 1};
    /// The band along the top; none draws no band.
    Asset<Texture> _TopTexture;
    float _TopWidth = 0.6f;
    /// World units one repeat of the band's picture covers along the ground.
    float _TopTileLength = 2.56f;
    std::string _SortingLayer = "Default";
    int _SortingOrder = 0;

    void Awake() override;
    /// Rebuilds the drawing from new points (object space).
    void SetPoints(std::vector<Vector2> points);

private:
    void Build();
    void BuildFill(const std::vector<Vector2>& points);
    void BuildBand(const std::vector<Vector2>& points);
    std::vector<Vector2> SourcePoints() const;
    /// The fill's colours from the bottom (v = 0) up to `span` units above it (v = 1).
    std::shared_ptr<Texture> DepthGradient(float span) const;
    /// The points moved `sink` world units into the ground, across the surface.
    static std::vector<Vector3> SunkenLine(const std::vector<Vector2>& points, float sink);
    MeshRenderer* m_Fill = nullptr;
    LineRenderer* m_Band = nullptr;
};

} // namespace eng
