#pragma once
// A widget showing a whole picture (from content, or made by code such as a downloaded picture),
// stretched over the widget's rectangle; at size 0 it is as many layout units as the picture has pixels.
#include "engine/core/Asset.h"
#include "engine/ui/UIWidget.h"

#include <memory>

namespace eng {

class Texture;

class UITexture : public UIWidget {
public:
    using Base = UIWidget;
    static constexpr const char* TypeName = "UITexture";
    static void Describe(Fields<UITexture>& f);

    /// "Textures/UI/Loading".
    Asset<Texture> _Texture;
    /// Part of the picture shown, in texture coordinates (v up).
    Rect _UVRect{0, 0, 1, 1};

    std::shared_ptr<Texture> GetTexture() const { return _Texture.Get(); }
    void SetTexture(std::shared_ptr<Texture> texture);
    /// Sets the size to the picture's pixels.
    void MakePixelPerfect();

    Vector2 NaturalSize() const override;
    void Draw(RenderContext& ctx) override;
};

} // namespace eng
