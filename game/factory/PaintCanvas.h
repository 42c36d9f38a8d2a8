#pragma once
// The pixels a finger paints on: RGBA bytes owned elsewhere (the body texture's), bottom row first.
// The picture's own alpha is the mask: fully transparent pixels never take paint, and painting
// never changes alpha. Remembers which rows changed so the upload can send only those.
#include <cstdint>

class PaintBrush;

class PaintCanvas {
public:
    /// Rows [first, first + count) changed since the last TakeChangedRows; count 0 when none did.
    struct Rows {
        int first = 0, count = 0;
    };

    PaintCanvas() = default;
    /// Paints on `pixels`: `width` x `height` RGBA pixels, 4 bytes each, bottom row first.
    PaintCanvas(uint8_t* pixels, int width, int height)
        : m_Pixels(pixels), m_Width(width), m_Height(height) {}

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }

    /// Blends `brush` once with its pivot on pixel (x, y): each colour channel moves from the
    /// picture's p toward the brush's b by min(1, alpha / 250), truncated. Brush pixels outside the
    /// picture are dropped (nothing wraps into a neighbouring row).
    void Stamp(const PaintBrush& brush, int x, int y);

    /// Whether a stamp touched the picture since the last TakeChangedRows.
    bool Changed() const { return m_ChangedEnd > m_ChangedBegin; }
    Rows TakeChangedRows();

private:
    void MarkRows(int first, int end);
    uint8_t* m_Pixels = nullptr;
    int m_Width = 0, m_Height = 0;
    int m_ChangedBegin = 0, m_ChangedEnd = 0;
};
