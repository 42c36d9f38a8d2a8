#pragma once
// A widget showing an atlas region ("Textures/UI/Hud#Home") or a whole picture, stretched over
// the widget's rectangle; at size 0 it is as many layout units as the region has pixels.
#include "engine/ui/UIWidget.h"

#include <memory>
#include <string>
#include <string_view>

namespace eng {

class Sprite;
class SpriteAtlas;

class UISprite : public UIWidget {
public:
    using Base = UIWidget;
    static constexpr const char* TypeName = "UISprite";
    static void Describe(Fields<UISprite>& f);

    /// "ATLAS#REGION" or "PICTURE".
    std::string _Sprite;
    bool _FlipX = false;
    bool _FlipY = false;

    /// The region drawn; nullptr when none is set or the name is missing (warned once).
    std::shared_ptr<Sprite> GetSprite() const;
    /// Shows another region or picture by its full name.
    void SetSprite(std::string path);
    /// Shows another region of the same atlas.
    void SetSpriteName(std::string_view region);
    /// The region's name (after "#"), or the picture's name.
    std::string SpriteName() const;
    /// The atlas part of the name ("Textures/UI/Hud"); empty for a whole picture.
    std::string AtlasPath() const;
    /// The atlas the region comes from; nullptr for a whole picture or a missing atlas.
    std::shared_ptr<SpriteAtlas> GetAtlas() const;
    /// Sets the size to the region's pixels.
    void MakePixelPerfect();

    Vector2 NaturalSize() const override;
    void Draw(RenderContext& ctx) override;

private:
    mutable std::string m_LoadedPath;
    mutable std::shared_ptr<Sprite> m_Loaded;
};

} // namespace eng
