#include "engine/ui/UILabel.h"

#include "engine/core/FieldCodecs.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"

#include <cmath>

namespace eng {

namespace {
// The picture is drawn again once the on-screen scale differs by more than this share, so a label
// that pops in size is not redrawn every frame of the pop.
constexpr float RescaleShare = 0.2f;
} // namespace

void UILabel::Describe(Fields<UILabel>& f) {
    f.Add("_Text", &UILabel::_Text)
        .Add("_FontSize", &UILabel::_FontSize)
        .Add("_Alignment", &UILabel::_Alignment)
        .Add("_Wrap", &UILabel::_Wrap);
}

UILabel::UILabel() {
    _RaycastTarget = false;
}

void UILabel::Prepare(float pixelsPerUnit) const {
    pixelsPerUnit = std::max(pixelsPerUnit, 0.01f);
    float wrapWidth = _Wrap ? _Width : 0;
    bool same = m_Drawn && m_DrawnText == _Text && m_DrawnFontSize == _FontSize &&
                m_DrawnAlignment == _Alignment && m_DrawnWrap == wrapWidth &&
                std::fabs(pixelsPerUnit - m_DrawnScale) <= RescaleShare * m_DrawnScale;
    if (same) return;
    m_Drawn = true;
    m_DrawnText = _Text;
    m_DrawnFontSize = _FontSize;
    m_DrawnAlignment = _Alignment;
    m_DrawnScale = pixelsPerUnit;
    m_DrawnWrap = wrapWidth;
    m_Texture.reset();
    TextRasterizer* r = TextRasterizer::Current();
    if (!r || _Text.empty() || _FontSize <= 0) return;
    TextStyle style;
    style.pixelSize = _FontSize * pixelsPerUnit;
    style.wrapWidth = wrapWidth > 0 ? int(std::lround(wrapWidth * pixelsPerUnit)) : 0;
    style.alignment = _Alignment;
    m_Texture = r->Render(_Text, style);
}

Vector2 UILabel::NaturalSize() const {
    // Before the first drawing, the scale of a full-screen 1024-unit layout is the best guess.
    if (!m_Drawn || m_DrawnText != _Text || m_DrawnFontSize != _FontSize)
        Prepare(m_DrawnScale > 0 ? m_DrawnScale : float(std::max(1, Screen::Width())) / 1024.0f);
    if (!m_Texture) return {0, 0};
    return {float(m_Texture->Width()) / m_DrawnScale, float(m_Texture->Height()) / m_DrawnScale};
}

void UILabel::Draw(RenderContext& ctx) {
    Affine2 toPx = ctx.ObjectToPixels(GetTransform().LocalToWorld());
    Vector2 up = toPx.ApplyVector({0, 1});
    Prepare(up.Length());
    if (!m_Texture) return;
    Rect box = LocalRect();
    Vector2 text = NaturalSize();
    // The text sits in the widget's box by its alignment across, and in the middle up and down.
    float x = box.x;
    if (_Alignment == TextAlignment::Center) x = box.x + (box.w - text.x) * 0.5f;
    if (_Alignment == TextAlignment::Right) x = box.x + box.w - text.x;
    float y = box.y + (box.h - text.y) * 0.5f;
    DrawRect(ctx, m_Texture.get(), {x, y, text.x, text.y}, {0, 0, 1, 1});
}

} // namespace eng
