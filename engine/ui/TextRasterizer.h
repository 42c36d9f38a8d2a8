#pragma once
// Turns text into a picture for labels. The platform backend provides one (SDL2_ttf with a Latin
// and a CJK font); without one, labels draw nothing.
#include "engine/core/Fields.h"

#include <future>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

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

/// One text to draw ahead, with the style it will be drawn in.
struct TextRequest {
    std::string text;
    TextStyle style;
};
/// The pictures of a batch of requests, in their order (nullptr where a text gives none).
using TextPictures = std::shared_future<std::vector<std::shared_ptr<Texture>>>;

class TextRasterizer {
public:
    virtual ~TextRasterizer() = default;
    /// The text (UTF-8, "\n" starts a line) as white glyphs on a transparent picture just large
    /// enough to hold it; nullptr for empty text or when no font could be loaded.
    virtual std::shared_ptr<Texture> Render(std::string_view utf8, const TextStyle& style) = 0;
    /// Draws the texts on a worker thread, with fonts of its own, so that pictures needed in the next
    /// frame cost the main thread nothing; each picture is what Render gives for the same text and
    /// style. An empty (invalid) result when this rasterizer has no worker.
    virtual TextPictures RenderAhead(std::vector<TextRequest> /*requests*/) { return {}; }

    /// The rasterizer labels use; nullptr when none is installed.
    static TextRasterizer* Current();
    /// Installs `r` (owned by the caller, who uninstalls it with nullptr before it dies).
    static void SetCurrent(TextRasterizer* r);
};

} // namespace eng
