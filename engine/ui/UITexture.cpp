#include "engine/ui/UITexture.h"

#include "engine/core/FieldCodecs.h"
#include "engine/render/Texture.h"

#include <utility>

namespace eng {

void UITexture::Describe(Fields<UITexture>& f) {
    f.Add("_Texture", &UITexture::_Texture).Add("_UVRect", &UITexture::_UVRect);
}

void UITexture::SetTexture(std::shared_ptr<Texture> texture) {
    // Pictures made by code (downloads, photos) have no resource path for copies to load again.
    _Texture = Asset<Texture>(std::move(texture));
}

void UITexture::MakePixelPerfect() {
    if (auto t = GetTexture()) SetSize(float(t->Width()), float(t->Height()));
}

Vector2 UITexture::NaturalSize() const {
    auto t = GetTexture();
    return t ? Vector2{float(t->Width()), float(t->Height())} : Vector2{};
}

void UITexture::Draw(RenderContext& ctx) {
    auto t = GetTexture();
    if (!t) return;
    DrawRect(ctx, t.get(), LocalRect(), _UVRect);
}

} // namespace eng
