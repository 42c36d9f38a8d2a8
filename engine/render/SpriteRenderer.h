#pragma once
// Draws a sprite (a whole picture or an atlas region) at its object, 100 pixels per world unit by
// default, tinted by `_Color`, optionally mirrored.
#include "engine/core/Asset.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

#include <memory>

namespace eng {

class SpriteRenderer : public Renderer {
public:
    using Base = Renderer;
    static constexpr const char* TypeName = "SpriteRenderer";
    static void Describe(Fields<SpriteRenderer>& f);

    /// "Textures/Sky" or "Textures/UI/Buttons#home".
    Asset<Sprite> _Sprite;
    Color _Color = Color::White();
    bool _FlipX = false;
    bool _FlipY = false;

    /// The sprite drawn; nullptr when none or when the named one is missing.
    std::shared_ptr<Sprite> GetSprite() const { return _Sprite.Get(); }
    void SetSprite(std::shared_ptr<Sprite> sprite);
    /// Loads the sprite named `path` (see Sprite::Load); a missing name leaves nothing drawn.
    void SetSprite(const std::string& path) { _Sprite = Asset<Sprite>(path); }

    Color GetColor() const override { return _Color; }
    void SetColor(Color c) override { _Color = c; }
    /// Sets only the colour's alpha.
    void SetAlpha(float a) { _Color.a = a; }

    Rect WorldBounds() const override;
    void Draw(RenderContext& ctx) override;
};

} // namespace eng
