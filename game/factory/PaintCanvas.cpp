#include "game/factory/PaintCanvas.h"

#include "game/factory/PaintBrush.h"

#include <algorithm>

namespace {

/// One row of the stamp. Weight 0 leaves a pixel as it is, so masking by the picture's alpha is a
/// select rather than a branch and the loop stays free of jumps.
void BlendRow(uint8_t* dst, const uint8_t* src, const uint8_t* weights, int count) {
    constexpr unsigned full = PaintBrush::FullWeight;
    for (int j = 0; j < count; ++j, dst += 4, src += 4) {
        const unsigned w = dst[3] != 0 ? weights[j] : 0u;
        const unsigned keep = full - w;
        dst[0] = uint8_t((dst[0] * keep + src[0] * w) / full);
        dst[1] = uint8_t((dst[1] * keep + src[1] * w) / full);
        dst[2] = uint8_t((dst[2] * keep + src[2] * w) / full);
    }
}

} // namespace

void PaintCanvas::Stamp(const PaintBrush& brush, int x, int y) {
    if (!m_Pixels || brush.Empty()) return;
    const int left = x - brush.PivotX(), bottom = y - brush.PivotY();
    const int j0 = std::max(0, -left), j1 = std::min(brush.Width(), m_Width - left);
    const int i0 = std::max(0, -bottom), i1 = std::min(brush.Height(), m_Height - bottom);
    if (j0 >= j1 || i0 >= i1) return;
    const uint8_t* rgba = brush.Pixels().data();
    const uint8_t* weights = brush.Weights().data();
    for (int i = i0; i < i1; ++i) {
        const size_t brushPixel = size_t(i) * size_t(brush.Width()) + size_t(j0);
        const size_t picturePixel = size_t(bottom + i) * size_t(m_Width) + size_t(left + j0);
        BlendRow(m_Pixels + picturePixel * 4, rgba + brushPixel * 4, weights + brushPixel, j1 - j0);
    }
    MarkRows(bottom + i0, bottom + i1);
}

void PaintCanvas::MarkRows(int first, int end) {
    if (!Changed()) {
        m_ChangedBegin = first;
        m_ChangedEnd = end;
        return;
    }
    m_ChangedBegin = std::min(m_ChangedBegin, first);
    m_ChangedEnd = std::max(m_ChangedEnd, end);
}

PaintCanvas::Rows PaintCanvas::TakeChangedRows() {
    Rows rows{m_ChangedBegin, m_ChangedEnd - m_ChangedBegin};
    m_ChangedBegin = m_ChangedEnd = 0;
    return rows;
}
