/*
 * Describes a rectangle of a texture with a pivot and a scale, and loads such sprites by path. A
 * plain path yields the whole picture; a path with '#' asks an atlas for the region named after
 * it.
 */
#include "engine/render/Sprite.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/Texture.h"

namespace eng {

// A scale of zero or less becomes 100, so the stored value is positive and can be divided by.
Sprite::Sprite(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot, float pixelsPerUnit,
               std::string name)
    : m_Texture(std::move(texture)), m_Rect(rect), m_Pivot(pivot),
      m_PixelsPerUnit(pixelsPerUnit > 0 ? pixelsPerUnit : 100), m_Name(std::move(name)) {}

std::shared_ptr<Sprite> Sprite::FromTexture(std::shared_ptr<Texture> texture) {
    if (!texture) return nullptr;
    Rect r{0, 0, float(texture->Width()), float(texture->Height())};
    // Read before the call below moves the texture away.
    std::string name = texture->Name();
    return std::make_shared<Sprite>(std::move(texture), r, Vector2{0.5f, 0.5f}, 100.0f, std::move(name));
}

std::shared_ptr<Sprite> Sprite::Load(const std::string& path) {
    return Resources::Load<Sprite>(path);
}

Rect Sprite::LocalBounds() const {
    Vector2 size = Size();
    // The pivot is the local origin: a 2 x 1 sprite with pivot (0.5, 0.5) spans from (-1, -0.5) to
    // (1, 0.5).
    return {-m_Pivot.x * size.x, -m_Pivot.y * size.y, size.x, size.y};
}

Rect Sprite::UV() const {
    if (!m_Texture || m_Texture->Width() == 0 || m_Texture->Height() == 0) return {0, 0, 1, 1};
    float tw = float(m_Texture->Width()), th = float(m_Texture->Height());
    // A 32 x 32 rectangle at (64, 0) in a 128 x 64 texture gives {0.5, 0, 0.25, 0.5}.
    return {m_Rect.x / tw, m_Rect.y / th, m_Rect.w / tw, m_Rect.h / th};
}

void Sprite::RegisterLoader() {
    Resources::RegisterLoader<Sprite>([](const std::string& path) -> std::shared_ptr<Sprite> {
        auto hash = path.find('#');
        if (hash == std::string::npos) {
            auto tex = Resources::Load<Texture>(path);
            if (!tex) {
                Log::Warning("There is no picture " + path);
                return nullptr;
            }
            auto sprite = FromTexture(tex);
            sprite->m_Path = path;
            return sprite;
        }
        // Split at the first '#', so any later one belongs to the region name.
        std::string atlasPath = path.substr(0, hash), region = path.substr(hash + 1);
        auto atlas = Resources::Load<SpriteAtlas>(atlasPath);
        if (!atlas) return nullptr;
        auto sprite = atlas->Get(region);
        if (!sprite)
            Log::Warning("There is no region " + region + " in the atlas " + atlasPath);
        else if (sprite->m_Path.empty())
            sprite->m_Path = path;
        return sprite;
    });
}

} // namespace eng
