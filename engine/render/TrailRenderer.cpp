/*
 * Leaves a trail of timed points behind a moving object and draws them as a strip whose width and
 * color change with age. LateUpdate expires old points before it lays a new one; WorldBounds and
 * Draw only read the points. New points go in at the back and old ones leave from the front, so
 * the deque stays ordered from oldest to newest.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Time.h"
#include "engine/render/Bounds.h"
#include "engine/render/LineStrip.h"

namespace eng {

void TrailRenderer::Describe(Fields<TrailRenderer>& f) {
    f.Add("_Time", &TrailRenderer::_Time)
        .Add("_StartWidth", &TrailRenderer::_StartWidth)
        .Add("_EndWidth", &TrailRenderer::_EndWidth)
        .Add("_StartColor", &TrailRenderer::_StartColor)
        .Add("_EndColor", &TrailRenderer::_EndColor)
        .Add("_MinVertexDistance", &TrailRenderer::_MinVertexDistance)
        .Add("_Emitting", &TrailRenderer::_Emitting)
        .Add("_Texture", &TrailRenderer::_Texture);
}

void TrailRenderer::OnEnable() {
    Renderer::OnEnable();
    m_Points.clear();
}

void TrailRenderer::DropOld() {
    float now = Time::TimeSinceStart();
    if (_Time <= 0) {
        m_Points.clear();
        return;
    }
    // The front is the oldest point, so the loop can stop at the first one still young enough.
    while (!m_Points.empty() && now - m_Points.front().born > _Time)
        m_Points.pop_front();
}

void TrailRenderer::LateUpdate() {
    DropOld();
    if (!_Emitting || _Time <= 0) return;
    Vector2 here = GetTransform().Position().XY();
    // The distance is taken from the last laid point, not the last frame, so slow movement adds
    // up: at 0.04 a frame and a minimum of 0.1, a point is laid on the third frame.
    if (m_Points.empty() || Vector2::Distance(m_Points.back().position, here) >= _MinVertexDistance)
        m_Points.push_back({here, Time::TimeSinceStart()});
}

Rect TrailRenderer::WorldBounds() const {
    BoundsBuilder b;
    for (const Point& p : m_Points)
        b.Add(p.position);
    // Draw may add a head at the object's position, which lies outside the laid points while the
    // object moves.
    if (!m_Points.empty()) b.Add(GetTransform().Position().XY());
    return b.Get(std::max(_StartWidth, _EndWidth) * 0.5f, GetTransform().Position().XY());
}

void TrailRenderer::Draw(RenderContext& ctx) {
    if (m_Points.empty() || _Time <= 0) return;
    float now = Time::TimeSinceStart();
    std::vector<StripPoint>& pts = m_Strip;
    pts.clear();
    // Tail first; the head follows the object itself, between laid points.
    for (const Point& p : m_Points) {
        // A point born 0.2 s ago with _Time 0.5 gets age 0.4, so a width going from 0.2 to 0 is
        // 0.12 there.
        float age = Clamp01((now - p.born) / _Time); // 0 at the object, 1 at the tail
        pts.push_back(
            {p.position, Lerp(_StartWidth, _EndWidth, age), Color::Lerp(_StartColor, _EndColor, age), age});
    }
    if (_Emitting) pts.push_back({GetTransform().Position().XY(), _StartWidth, _StartColor, 0});
    auto tex = _Texture.Get();
    DrawStrip(ctx, pts, tex.get());
}

} // namespace eng
