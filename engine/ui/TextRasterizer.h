#pragma once
// Turns text into a picture for labels. The platform backend provides one (SDL2_ttf with a Latin
// and a CJK font); without one, labels draw nothing.
#include "engine/core/Fields.h"

#include <memory>
#include <string_view>

namespace eng {

class Texture;

enum class TextAlignment { Left, Center, Right };
const EnumTable& EnumNames(TextAlignment);

struct TextStyle {
    /// Height of the font in pixels.
    float pixelSize = 32;
    /// Lines longer than this many pixels are wrapped between words (or between CJK characters); 0: never.
    int wrapWidth = 0;
    TextAlignment alignment = TextAlignment::Center;
};

class TextRasterizer {
public:
    virtual ~TextRasterizer() = default;
    /// The text (UTF-8, "\n" starts a line) as white glyphs on a transparent picture just large
    /// enough to hold it; nullptr for empty text or when no font could be loaded.
    virtual std::shared_ptr<Texture> Render(std::string_view utf8, const TextStyle& style) = 0;

    /// The rasterizer labels use; nullptr when none is installed.
    static TextRasterizer* Current();
    /// Installs `r` (owned by the caller, who uninstalls it with nullptr before it dies).
    static void SetCurrent(TextRasterizer* r);
};

} // namespace eng
