/*
 * Turns a list of points into strip points carrying position, width, colour and texture
 * coordinate, then hands them to DrawStrip, which makes the triangles. WorldPoint alone applies
 * the choice between world and object space, so the bounds and the drawing agree on where the line
 * lies. Both work in the XY plane, with z dropped after the transform.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/FieldCodecs.h"
#include "engine/render/Bounds.h"
#include "engine/render/LineStrip.h"

namespace eng {

void LineRenderer::Describe(Fields<LineRenderer>& f) {
    f.Add("_Points", &LineRenderer::_Points)
        .Add("_UseWorldSpace", &LineRenderer::_UseWorldSpace)
        .Add("_Width", &LineRenderer::_Width)
        .Add("_EndWidth", &LineRenderer::_EndWidth)
        .Add("_Color", &LineRenderer::_Color)
        .Add("_Texture", &LineRenderer::_Texture)
        .Add("_TextureScale", &LineRenderer::_TextureScale)
        .Add("_TextureOffset", &LineRenderer::_TextureOffset);
}

// An index outside the list is ignored rather than growing it, so SetPositionCount has to come
// first.
void LineRenderer::SetPosition(int index, Vector3 p) {
    if (index >= 0 && size_t(index) < _Points.size()) _Points[size_t(index)] = p;
}

Vector3 LineRenderer::GetPosition(int index) const {
    return index >= 0 && size_t(index) < _Points.size() ? _Points[size_t(index)] : Vector3{};
}

Vector2 LineRenderer::WorldPoint(size_t i, const Matrix4& m) const {
    return _UseWorldSpace ? _Points[i].XY() : m.MultiplyPoint(_Points[i]).XY();
}

Rect LineRenderer::WorldBounds() const {
    Matrix4 m = GetTransform().LocalToWorld();
    BoundsBuilder b;
    for (size_t i = 0; i < _Points.size(); ++i)
        b.Add(WorldPoint(i, m));
    // A negative `_EndWidth` loses to `_Width` here, so it needs no case of its own.
    float w = std::max(_Width, _EndWidth);
    return b.Get(w * 0.5f, GetTransform().Position().XY());
}

void LineRenderer::Draw(RenderContext& ctx) {
    if (_Points.size() < 2 || _Color.a <= 0) return;
    Matrix4 m = GetTransform().LocalToWorld();
    std::vector<StripPoint>& pts = m_Strip;
    pts.resize(_Points.size());
    float length = 0;
    for (size_t i = 0; i < _Points.size(); ++i) {
        pts[i].position = WorldPoint(i, m);
        if (i > 0) length += Vector2::Distance(pts[i].position, pts[i - 1].position);
    }
    float endWidth = _EndWidth < 0 ? _Width : _EndWidth;
    float along = 0;
    for (size_t i = 0; i < pts.size(); ++i) {
        if (i > 0) along += Vector2::Distance(pts[i].position, pts[i - 1].position);
        // Points at x = 0, 1 and 4 give t = 0, 0.25 and 1; with a texture scale of 3 and no
        // offset, u is 0, 0.75 and 3. When the points coincide, t stays 0 instead of dividing by
        // zero.
        float t = length > 0 ? along / length : 0;
        pts[i].width = Lerp(_Width, endWidth, t);
        pts[i].color = _Color;
        pts[i].u = t * _TextureScale.x + _TextureOffset;
    }
    auto tex = _Texture.Get();
    DrawStrip(ctx, pts, tex.get());
}

} // namespace eng
