#pragma once
// A widget showing text, `_FontSize` layout units high, tinted by its colour. Latin text uses DejaVu
// Sans and Chinese text WenQuanYi Micro Hei (mixed within one line as needed). The text is drawn
// into a picture at the screen's resolution and again only when the text, size or screen scale
// changes. At size 0 the widget is as large as its text; with `_Width` set and `_Wrap` on, long
// lines wrap at that width. The labels of a scene just built are drawn into their pictures on the
// text worker (UISystem), so that the scene's first drawn frame only picks them up.
#include "engine/ui/TextRasterizer.h"
#include "engine/ui/UIWidget.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace eng {

class Texture;

class UILabel : public UIWidget {
public:
    using Base = UIWidget;
    static constexpr const char* TypeName = "UILabel";
    static void Describe(Fields<UILabel>& f);

    std::string _Text;
    /// Height of a line's font in layout units.
    float _FontSize = 32;
    TextAlignment _Alignment = TextAlignment::Center;
    bool _Wrap = false;

    UILabel();

    const std::string& Text() const { return _Text; }
    void SetText(std::string text) { _Text = std::move(text); }
    /// The size the text takes, in layout units.
    Vector2 NaturalSize() const override;
    /// The picture of the text as last drawn (for tests and tools).
    const std::shared_ptr<Texture>& GetTexture() const { return m_Texture; }

    void Draw(RenderContext& ctx) override;

    /// Adds to `requests` the pictures this label will draw first: at the scale its first camera shows
    /// it at now and, before its first drawing, at the scale NaturalSize guesses. False when it has
    /// nothing to draw or its picture serves already.
    bool AskAhead(std::vector<TextRequest>& requests);
    /// The pictures asked for are being drawn into `pictures`; each is taken when a redraw needs the
    /// same text and style, and those left are dropped at the first drawing.
    void SetAhead(TextPictures pictures);

private:
    /// Draws the text again when it changed or `pixelsPerUnit` moved far from the last picture's.
    void Prepare(float pixelsPerUnit) const;
    mutable std::shared_ptr<Texture> m_Texture;
    mutable std::string m_DrawnText;
    mutable float m_DrawnFontSize = 0;
    mutable float m_DrawnScale = 0; // pixels per layout unit of the picture
    mutable float m_DrawnWrap = 0;
    mutable TextAlignment m_DrawnAlignment = TextAlignment::Center;
    mutable bool m_Drawn = false;
    /// The picture drawn last serves at `pixelsPerUnit`.
    bool PictureFits(float pixelsPerUnit) const;
    /// The style of the picture at `pixelsPerUnit`.
    TextStyle StyleAt(float pixelsPerUnit) const;
    /// The picture drawn ahead, if it was drawn for `style` and the text now shown.
    std::shared_ptr<Texture> AheadPicture(const TextStyle& style) const;
    /// The scale NaturalSize draws at before the label was drawn.
    float GuessedScale() const;
    struct Ahead {
        TextPictures pictures;
        std::vector<std::pair<std::size_t, TextRequest>> asked; // index into the pictures, request
    };
    Ahead m_Ahead;
};

} // namespace eng
