/*
 * Draws the picture named by _Sprite, where a "#" parts the atlas from the region. The setters
 * only change that string; GetSprite resolves it at the next use, and both sizing and drawing go
 * through it.
 */
#include "engine/ui/UISprite.h"

#include "engine/core/FieldCodecs.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/Texture.h"

#include <utility>

namespace eng {

void UISprite::Describe(Fields<UISprite>& f) {
    f.Add("_Sprite", &UISprite::_Sprite).Add("_FlipX", &UISprite::_FlipX).Add("_FlipY", &UISprite::_FlipY);
}

std::shared_ptr<Sprite> UISprite::GetSprite() const {
    // Looked up again only when the name changed, so a missing name is warned about once.
    if (m_LoadedPath != _Sprite) {
        m_LoadedPath = _Sprite;
        // An empty name drops the held sprite without trying to load anything.
        m_Loaded = _Sprite.empty() ? nullptr : Sprite::Load(_Sprite);
    }
    return m_Loaded;
}

void UISprite::SetSprite(std::string path) {
    _Sprite = std::move(path);
}

void UISprite::SetSpriteName(std::string_view region) {
    std::string atlas = AtlasPath();
    // From "Textures/UI/Hud#Home", the region "Back" gives "Textures/UI/Hud#Back". With no atlas
    // part, the region becomes the whole name.
    _Sprite = atlas.empty() ? std::string(region) : atlas + "#" + std::string(region);
}

std::string UISprite::SpriteName() const {
    size_t hash = _Sprite.find('#');
    return hash == std::string::npos ? _Sprite : _Sprite.substr(hash + 1);
}

std::string UISprite::AtlasPath() const {
    size_t hash = _Sprite.find('#');
    return hash == std::string::npos ? std::string() : _Sprite.substr(0, hash);
}

std::shared_ptr<SpriteAtlas> UISprite::GetAtlas() const {
    std::string atlas = AtlasPath();
    return atlas.empty() ? nullptr : SpriteAtlas::Load(atlas);
}

void UISprite::MakePixelPerfect() {
    if (auto s = GetSprite()) SetSize(s->TextureRect().w, s->TextureRect().h);
}

Vector2 UISprite::NaturalSize() const {
    auto s = GetSprite();
    return s ? Vector2{s->TextureRect().w, s->TextureRect().h} : Vector2{};
}

void UISprite::Draw(RenderContext& ctx) {
    auto s = GetSprite();
    if (!s || !s->GetTexture()) return;
    Rect uv = s->UV();
    // A flip starts at the far edge and runs backwards: x 0.25 with width 0.5 becomes x 0.75 with
    // width -0.5, covering the same texels mirrored.
    if (_FlipX) {
        uv.x += uv.w;
        uv.w = -uv.w;
    }
    if (_FlipY) {
        uv.y += uv.h;
        uv.h = -uv.h;
    }
    DrawRect(ctx, s->GetTexture().get(), LocalRect(), uv);
}

} // namespace eng
