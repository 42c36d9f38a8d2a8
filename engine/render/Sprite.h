#pragma once
// A drawable piece of a texture: a rectangle of its pixels, a pivot and a pixel density. Content
// names a whole picture as "Textures/Sky" and an atlas region as "Textures/UI/Buttons#home".
#include "engine/core/Math.h"

#include <memory>
#include <string>

namespace eng {

class Texture;

class Sprite {
public:
    /// `rect` in texture pixels (x, y of the bottom-left corner, y up); `pivot` as fractions of the
    /// rectangle from its bottom-left corner; `pixelsPerUnit` texture pixels per world unit.
    Sprite(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot = {0.5f, 0.5f},
           float pixelsPerUnit = 100, std::string name = {});
    /// The whole texture, pivot at its centre, 100 pixels per unit.
    static std::shared_ptr<Sprite> FromTexture(std::shared_ptr<Texture> texture);
    /// Loads "PICTURE" or "ATLAS#REGION" (cached); nullptr and a warning when missing.
    static std::shared_ptr<Sprite> Load(const std::string& path);

    const std::shared_ptr<Texture>& GetTexture() const { return m_Texture; }
    const Rect& TextureRect() const { return m_Rect; }
    Vector2 Pivot() const { return m_Pivot; }
    float PixelsPerUnit() const { return m_PixelsPerUnit; }
    const std::string& Name() const { return m_Name; }
    /// Resource path it was loaded by ("Textures/UI/Buttons#home"); empty for sprites made by code.
    const std::string& Path() const { return m_Path; }
    /// Size in world units (before the object's scale).
    Vector2 Size() const { return {m_Rect.w / m_PixelsPerUnit, m_Rect.h / m_PixelsPerUnit}; }
    /// Local rectangle the sprite covers around its pivot, in world units.
    Rect LocalBounds() const;
    /// Texture coordinates of the rectangle (u0, v0, width, height in 0..1).
    Rect UV() const;

    /// Registers the loader behind Resources::Load<Sprite>.
    static void RegisterLoader();

private:
    std::shared_ptr<Texture> m_Texture;
    Rect m_Rect;
    Vector2 m_Pivot;
    float m_PixelsPerUnit;
    std::string m_Name;
    std::string m_Path;
};

} // namespace eng
