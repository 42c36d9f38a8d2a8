#include "engine/ui/UILabel.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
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
    if (PictureFits(pixelsPerUnit)) return;
    const float wrapWidth = _Wrap ? _Width : 0;
    m_Drawn = true;
    m_DrawnText = _Text;
    m_DrawnFontSize = _FontSize;
    m_DrawnAlignment = _Alignment;
    m_DrawnScale = pixelsPerUnit;
    m_DrawnWrap = wrapWidth;
    m_Texture.reset();
    TextRasterizer* r = TextRasterizer::Current();
    if (!r || _Text.empty() || _FontSize <= 0) return;
    const TextStyle style = StyleAt(pixelsPerUnit);
    m_Texture = AheadPicture(style);
    if (!m_Texture) m_Texture = r->Render(_Text, style);
}

bool UILabel::PictureFits(float pixelsPerUnit) const {
    const float wrapWidth = _Wrap ? _Width : 0;
    return m_Drawn && m_DrawnText == _Text && m_DrawnFontSize == _FontSize &&
           m_DrawnAlignment == _Alignment && m_DrawnWrap == wrapWidth &&
           std::fabs(pixelsPerUnit - m_DrawnScale) <= RescaleShare * m_DrawnScale;
}

TextStyle UILabel::StyleAt(float pixelsPerUnit) const {
    const float wrapWidth = _Wrap ? _Width : 0;
    TextStyle style;
    style.pixelSize = _FontSize * pixelsPerUnit;
    style.wrapWidth = wrapWidth > 0 ? int(std::lround(wrapWidth * pixelsPerUnit)) : 0;
    style.alignment = _Alignment;
    return style;
}

std::shared_ptr<Texture> UILabel::AheadPicture(const TextStyle& style) const {
    if (!m_Ahead.pictures.valid()) return nullptr;
    for (const auto& [index, asked] : m_Ahead.asked) {
        // Only the very same request: the picture must be what drawing it now would give.
        if (asked.text != _Text || asked.style.pixelSize != style.pixelSize ||
            asked.style.wrapWidth != style.wrapWidth || asked.style.alignment != style.alignment)
            continue;
        const auto& pictures = m_Ahead.pictures.get(); // done by now, or nearly
        return index < pictures.size() ? pictures[index] : nullptr;
    }
    return nullptr;
}

float UILabel::GuessedScale() const {
    // Before the first drawing, the scale of a full-screen 1024-unit layout is the best guess.
    return m_DrawnScale > 0 ? m_DrawnScale : float(std::max(1, Screen::Width())) / 1024.0f;
}

bool UILabel::AskAhead(std::vector<TextRequest>& requests) {
    m_Ahead = {};
    if (_Text.empty() || _FontSize <= 0 || !TextRasterizer::Current()) return false;
    auto ask = [&](float pixelsPerUnit) {
        m_Ahead.asked.emplace_back(requests.size(), TextRequest{_Text, StyleAt(pixelsPerUnit)});
        requests.push_back(m_Ahead.asked.back().second);
    };
    // The first camera that draws the label's layer draws it first, at this scale.
    for (Camera* cam : Camera::AllEnabled()) {
        if (!cam->DrawsLayer(GetObject().Layer())) continue;
        const Affine2 toPx = cam->WorldToPixels(Screen::Width(), Screen::Height()) *
                             Affine2::FromMatrix(GetTransform().LocalToWorld());
        const float pixelsPerUnit = std::max(toPx.ApplyVector({0, 1}).Length(), 0.01f);
        if (PictureFits(pixelsPerUnit)) return false;
        ask(pixelsPerUnit);
        break;
    }
    if (m_Ahead.asked.empty()) return false;
    // A layout in Start may ask for the natural size before the first drawing.
    if (!m_Drawn && StyleAt(GuessedScale()).pixelSize != m_Ahead.asked[0].second.style.pixelSize)
        ask(GuessedScale());
    return true;
}

void UILabel::SetAhead(TextPictures pictures) {
    m_Ahead.pictures = std::move(pictures);
}

Vector2 UILabel::NaturalSize() const {
    if (!m_Drawn || m_DrawnText != _Text || m_DrawnFontSize != _FontSize) Prepare(GuessedScale());
    if (!m_Texture) return {0, 0};
    return {float(m_Texture->Width()) / m_DrawnScale, float(m_Texture->Height()) / m_DrawnScale};
}

void UILabel::Draw(RenderContext& ctx) {
    Affine2 toPx = ctx.ObjectToPixels(GetTransform().LocalToWorld());
    Vector2 up = toPx.ApplyVector({0, 1});
    Prepare(up.Length());
    m_Ahead = {};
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
