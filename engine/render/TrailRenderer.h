#pragma once
// A fading ribbon behind a moving object: points are laid where the object goes and live `_Time`
// seconds of game time. `_Time` 0 shows no trail (points are dropped at once); setting it back
// starts a fresh trail from where the object is then.
#include "engine/core/Asset.h"
#include "engine/render/LineStrip.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

#include <deque>

namespace eng {

class TrailRenderer : public Renderer {
public:
    using Base = Renderer;
    static constexpr const char* TypeName = "TrailRenderer";
    static void Describe(Fields<TrailRenderer>& f);

    /// Seconds a point lives.
    float _Time = 0.5f;
    /// Width at the object and at the tail, in world units.
    float _StartWidth = 0.2f;
    float _EndWidth = 0;
    Color _StartColor = Color::White();
    Color _EndColor{1, 1, 1, 0};
    /// A new point is laid when the object has moved this far from the last one.
    float _MinVertexDistance = 0.1f;
    bool _Emitting = true;
    Asset<Texture> _Texture;

    /// Drops every point.
    void Clear() { m_Points.clear(); }
    int PointCount() const { return int(m_Points.size()); }

    Color GetColor() const override { return _StartColor; }
    void SetColor(Color c) override { _StartColor = c; }
    void OnEnable() override;
    void LateUpdate() override;
    Rect WorldBounds() const override;
    void Draw(RenderContext& ctx) override;

private:
    struct Point {
        Vector2 position;
        float born;
    };
    void DropOld();
    std::deque<Point> m_Points;
    std::vector<StripPoint> m_Strip; // reused every frame
};

} // namespace eng
