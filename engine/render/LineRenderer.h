#pragma once
// A wide line through points (a rope drawn as one textured line, guides). The texture runs once
// along the whole line, times `_TextureScale.x` (so 3 repeats it three times).
#include "engine/core/Asset.h"
#include "engine/render/LineStrip.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

#include <vector>

namespace eng {

class LineRenderer : public Renderer {
public:
    using Base = Renderer;
    static constexpr const char* TypeName = "LineRenderer";
    static void Describe(Fields<LineRenderer>& f);

    std::vector<Vector3> _Points;
    /// Points in world units (true) or in the object's own space (false).
    bool _UseWorldSpace = true;
    /// Width in world units at the first and the last point (in between it blends).
    float _Width = 0.1f;
    float _EndWidth = -1; ///< below 0: same as `_Width`
    Color _Color = Color::White();
    Asset<Texture> _Texture;
    /// Repeats of the texture along the line (x) and its offset (y is kept for content, unused).
    Vector2 _TextureScale{1, 1};
    float _TextureOffset = 0;

    int PositionCount() const { return int(_Points.size()); }
    /// Resizes the point list (new points at the origin).
    void SetPositionCount(int n) { _Points.resize(size_t(n < 0 ? 0 : n)); }
    void SetPosition(int index, Vector3 p);
    Vector3 GetPosition(int index) const;
    void SetPositions(std::vector<Vector3> points) { _Points = std::move(points); }
    void SetTexture(std::shared_ptr<Texture> t) { _Texture = Asset<Texture>(std::move(t)); }

    Color GetColor() const override { return _Color; }
    void SetColor(Color c) override { _Color = c; }
    Rect WorldBounds() const override;
    void Draw(RenderContext& ctx) override;

private:
    Vector2 WorldPoint(size_t i, const Matrix4& m) const;
    std::vector<StripPoint> m_Strip; // reused every frame
};

} // namespace eng
