#pragma once
// A brush of the paint surface: a small RGBA picture whose alpha weights the paint, and the pixel
// of it that lands on the stamped point. Brushes are tinted in advance, so a stamp is one blend a
// channel. Bytes run bottom row first, like a texture's.
#include "game/factory/Rgba8.h"

#include <cstdint>
#include <vector>

namespace eng {
class Texture;
}

class PaintBrush {
public:
    /// Brush alpha at and above which the paint replaces the picture's colour.
    static constexpr int FullWeight = 250;

    PaintBrush() = default;
    /// The pencil's tip: 2r x 2r pixels, pivot (r, r); `color` (with its own alpha) inside radius
    /// r - 1, alpha 50 on the rim up to r, transparent beyond. Empty for r < 1.
    static PaintBrush Round(Rgba8 color, int radius);
    /// The texture's pixels as they are (stickers keep their own colours); pivot at its centre.
    static PaintBrush FromTexture(const eng::Texture& texture);
    /// A brush over raw RGBA bytes (bottom row first), `width` x `height`, pivot (px, py).
    static PaintBrush FromPixels(int width, int height, std::vector<uint8_t> rgba, int pivotX, int pivotY);

    /// Sets R, G and B of every pixel to `color`'s; the alpha (the brush's shape) stays.
    void Tint(Rgba8 color);

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    int PivotX() const { return m_PivotX; }
    int PivotY() const { return m_PivotY; }
    bool Empty() const { return m_Width == 0 || m_Height == 0; }
    /// RGBA bytes, 4 a pixel, bottom row first.
    const std::vector<uint8_t>& Pixels() const { return m_Rgba; }
    /// Blend weight of every channel, 4 a pixel like the colours: the pixel's alpha capped at
    /// FullWeight for R, G and B, and 0 for alpha, which painting never changes.
    const std::vector<uint8_t>& ChannelWeights() const { return m_Weights; }
    /// Columns [first, end) of row `row` that carry paint (weight above 0); empty rows give first
    /// == end. Stamps skip the transparent ends of the rows.
    struct Span {
        int first = 0, end = 0;
    };
    Span RowSpan(int row) const { return m_Spans[size_t(row)]; }

private:
    void ComputeWeights();
    int m_Width = 0, m_Height = 0, m_PivotX = 0, m_PivotY = 0;
    std::vector<uint8_t> m_Rgba;
    std::vector<uint8_t> m_Weights;
    std::vector<Span> m_Spans;
};
