/*
 * Builds brushes for stamping. Round and FromTexture both go through FromPixels, which fixes the
 * buffer's size and has ComputeWeights derive the channel weights and row spans. These depend on
 * size and alpha alone, so Tint can recolour a brush without recomputing them.
 */
#include "game/factory/PaintBrush.h"

#include "engine/render/Texture.h"

#include <algorithm>

PaintBrush PaintBrush::Round(Rgba8 color, int radius) {
    if (radius < 1) return {};
    const int size = 2 * radius;
    std::vector<uint8_t> rgba(size_t(size) * size_t(size) * 4, 0);
    // Squared distances avoid a root. For radius 3, inner is 4 and outer 9: an offset of (1, 1)
    // gives 2 and full colour, (2, 0) gives 4 and the rim, (-3, 0) gives 9 and stays transparent.
    const int inner = (radius - 1) * (radius - 1), outer = radius * radius;
    for (int i = 0; i < size; ++i)
        for (int j = 0; j < size; ++j) {
            const int s = (i - radius) * (i - radius) + (j - radius) * (j - radius);
            if (s >= outer) continue;
            uint8_t* p = &rgba[(size_t(i) * size_t(size) + size_t(j)) * 4];
            p[0] = color.r;
            p[1] = color.g;
            p[2] = color.b;
            p[3] = s < inner ? color.a : 50; // a soft rim
        }
    return FromPixels(size, size, std::move(rgba), radius, radius);
}

PaintBrush PaintBrush::FromTexture(const eng::Texture& texture) {
    return FromPixels(texture.Width(), texture.Height(), texture.Pixels(), texture.Width() / 2,
                      texture.Height() / 2);
}

PaintBrush PaintBrush::FromPixels(int width, int height, std::vector<uint8_t> rgba, int pivotX, int pivotY) {
    PaintBrush brush;
    brush.m_Width = std::max(0, width);
    brush.m_Height = std::max(0, height);
    brush.m_PivotX = pivotX;
    brush.m_PivotY = pivotY;
    brush.m_Rgba = std::move(rgba);
    // Trims surplus bytes or pads with transparent ones, so that indexing by width and height
    // stays inside the buffer.
    brush.m_Rgba.resize(size_t(brush.m_Width) * size_t(brush.m_Height) * 4, 0);
    brush.ComputeWeights();
    return brush;
}

void PaintBrush::Tint(Rgba8 color) {
    for (size_t i = 0; i < m_Rgba.size(); i += 4) {
        m_Rgba[i] = color.r;
        m_Rgba[i + 1] = color.g;
        m_Rgba[i + 2] = color.b;
    }
}

void PaintBrush::ComputeWeights() {
    m_Weights.assign(m_Rgba.size(), 0);
    for (size_t i = 0; i < m_Rgba.size(); i += 4) {
        const auto w = uint8_t(std::min<int>(m_Rgba[i + 3], FullWeight));
        m_Weights[i] = m_Weights[i + 1] = m_Weights[i + 2] = w;
    }
    m_Spans.assign(size_t(m_Height), Span{});
    for (int row = 0; row < m_Height; ++row) {
        const uint8_t* w = &m_Weights[size_t(row) * size_t(m_Width) * 4];
        // A fully transparent row drives first up to m_Width and yields an empty span. Transparent
        // pixels between painted ones stay inside the span with weight 0.
        int first = 0, end = m_Width;
        while (first < end && w[first * 4] == 0)
            ++first;
        while (end > first && w[(end - 1) * 4] == 0)
            --end;
        m_Spans[size_t(row)] = {first, end};
    }
}
