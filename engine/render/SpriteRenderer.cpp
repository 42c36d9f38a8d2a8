/*
 * Draws a sprite as one textured rectangle of four vertices and two triangles. Draw and
 * WorldBounds both start from the sprite's local bounds and the object's transform, so the
 * reported area matches the drawn one.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/FieldCodecs.h"
#include "engine/render/Bounds.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

#include <utility>

namespace eng {

void SpriteRenderer::Describe(Fields<SpriteRenderer>& f) {
    f.Add("_Sprite", &SpriteRenderer::_Sprite)
        .Add("_Color", &SpriteRenderer::_Color)
        .Add("_FlipX", &SpriteRenderer::_FlipX)
        .Add("_FlipY", &SpriteRenderer::_FlipY);
}

void SpriteRenderer::SetSprite(std::shared_ptr<Sprite> sprite) {
    // A sprite loaded by name keeps that name, so copies of the object load it again.
    static const std::string NoPath;
    // The static empty string gives the reference something lasting to bind to when there is no
    // sprite.
    const std::string& path = sprite ? sprite->Path() : NoPath;
    _Sprite.Set(std::move(sprite), path);
}

Rect SpriteRenderer::WorldBounds() const {
    auto sprite = _Sprite.Get();
    Matrix4 m = GetTransform().LocalToWorld();
    // Without a sprite the bounds shrink to a point at the object's origin.
    if (!sprite) return TransformRect(m, {0, 0, 0, 0});
    return TransformRect(m, sprite->LocalBounds());
}

void SpriteRenderer::Draw(RenderContext& ctx) {
    auto sprite = _Sprite.Get();
    if (!sprite || !sprite->GetTexture() || _Color.a <= 0) return;
    Affine2 toPx = ctx.ObjectToPixels(GetTransform().LocalToWorld());
    Rect lb = sprite->LocalBounds();
    Rect uv = sprite->UV();
    float u0 = uv.x, u1 = uv.x + uv.w, v0 = uv.y, v1 = uv.y + uv.h;
    // Swapping texture coordinates mirrors the picture inside its rectangle and leaves corners and
    // bounds alone, even with an off-centre pivot. With u from 0.25 to 0.5, the left edge then
    // samples 0.5.
    if (_FlipX) std::swap(u0, u1);
    if (_FlipY) std::swap(v0, v1);
    // Corners run bottom-left, bottom-right, top-right, top-left; `us` and `vs` must keep that
    // order.
    Vector2 corners[4] = {{lb.x, lb.y}, {lb.x + lb.w, lb.y}, {lb.x + lb.w, lb.y + lb.h}, {lb.x, lb.y + lb.h}};
    float us[4] = {u0, u1, u1, u0}, vs[4] = {v0, v0, v1, v1};
    RenderVertex v[4];
    for (int i = 0; i < 4; ++i) {
        Vector2 p = toPx.Apply(corners[i]);
        v[i].x = p.x;
        v[i].y = p.y;
        v[i].u = us[i];
        v[i].v = vs[i];
        RenderContext::SetColor(v[i], _Color);
    }
    // Both triangles share the diagonal from corner 0 to corner 2.
    static const int idx[6] = {0, 1, 2, 0, 2, 3};
    ctx.Submit(sprite->GetTexture().get(), v, 4, idx, 6);
}

} // namespace eng
