#include "game/factory/PaintCanvas.h"

#include "game/factory/PaintBrush.h"

#include <algorithm>
#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

constexpr unsigned Full = PaintBrush::FullWeight;

// Four pixels at a time in 16-bit lanes: the blend of a channel is p * (250 - w) + b * w, at most
// 63750, and the division by 250 is floor(mulhi(v / 2, 33555) / 64), exact over that range. The
// channel weights are 0 for alpha, so alpha comes out as it went in, and a pixel outside the body
// (alpha 0) gets weight 0 for all its channels.
#if defined(__SSE2__)
struct Blender {
    const __m128i zero = _mm_setzero_si128(), full = _mm_set1_epi16(short(Full));
    const __m128i magic = _mm_set1_epi16(short(33555));

    __m128i Mix(__m128i p, __m128i b, __m128i w) const {
        const __m128i v = _mm_add_epi16(_mm_mullo_epi16(p, _mm_sub_epi16(full, w)), _mm_mullo_epi16(b, w));
        return _mm_srli_epi16(_mm_mulhi_epu16(_mm_srli_epi16(v, 1), magic), 6);
    }
    void Blend4(uint8_t* dst, const uint8_t* src, const uint8_t* weights) const {
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst));
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src));
        const __m128i outside = _mm_cmpeq_epi32(_mm_srli_epi32(d, 24), zero);
        const __m128i w =
            _mm_andnot_si128(outside, _mm_loadu_si128(reinterpret_cast<const __m128i*>(weights)));
        const __m128i low =
            Mix(_mm_unpacklo_epi8(d, zero), _mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(w, zero));
        const __m128i high =
            Mix(_mm_unpackhi_epi8(d, zero), _mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(w, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), _mm_packus_epi16(low, high));
    }
};
#else
// Phones: the compiler's vector types (NEON), the same arithmetic.
using Bytes16 = uint8_t __attribute__((vector_size(16)));
using Words8 = uint16_t __attribute__((vector_size(16)));
using Pixels4 = uint32_t __attribute__((vector_size(16)));
static_assert(std::endian::native == std::endian::little, "alpha is the high byte of a pixel word");

struct Blender {
    static Words8 Low(Bytes16 v) {
        return reinterpret_cast<Words8>(
            __builtin_shufflevector(v, Bytes16{}, 0, 16, 1, 16, 2, 16, 3, 16, 4, 16, 5, 16, 6, 16, 7, 16));
    }
    static Words8 High(Bytes16 v) {
        return reinterpret_cast<Words8>(__builtin_shufflevector(v, Bytes16{}, 8, 16, 9, 16, 10, 16, 11, 16,
                                                                12, 16, 13, 16, 14, 16, 15, 16));
    }
    static Words8 Mix(Words8 p, Words8 b, Words8 w) { return (p * (Full - w) + b * w) / Full; }
    void Blend4(uint8_t* dst, const uint8_t* src, const uint8_t* weights) const {
        Bytes16 d, s, w;
        std::memcpy(&d, dst, 16);
        std::memcpy(&s, src, 16);
        std::memcpy(&w, weights, 16);
        w &= reinterpret_cast<Bytes16>((reinterpret_cast<Pixels4>(d) >> 24) != 0);
        const Bytes16 low = reinterpret_cast<Bytes16>(Mix(Low(d), Low(s), Low(w)));
        const Bytes16 high = reinterpret_cast<Bytes16>(Mix(High(d), High(s), High(w)));
        const Bytes16 out =
            __builtin_shufflevector(low, high, 0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30);
        std::memcpy(dst, &out, 16);
    }
};
#endif

/// One pixel the plain way, for the ends of rows.
void Blend1(uint8_t* dst, const uint8_t* src, const uint8_t* weights) {
    if (dst[3] == 0) return; // outside the body's shape
    for (int c = 0; c < 3; ++c)
        dst[c] = uint8_t((dst[c] * (Full - weights[c]) + src[c] * weights[c]) / Full);
}

/// Blends `count` pixels; up to `room` pixels may be touched, those past `count` having weight 0
/// (the transparent end of the brush row), so a short row still goes in whole blocks.
inline void BlendRow(const Blender& blender, uint8_t* dst, const uint8_t* src, const uint8_t* weights,
                     int count, int room) {
    int j = 0;
    for (; j < count && j + 4 <= room; j += 4)
        blender.Blend4(dst + 4 * j, src + 4 * j, weights + 4 * j);
    for (; j < count; ++j)
        Blend1(dst + 4 * j, src + 4 * j, weights + 4 * j);
}

} // namespace

void PaintCanvas::Stamp(const PaintBrush& brush, int x, int y) {
    if (!m_Pixels || brush.Empty()) return;
    const int left = x - brush.PivotX(), bottom = y - brush.PivotY();
    const int j0 = std::max(0, -left), j1 = std::min(brush.Width(), m_Width - left);
    const int i0 = std::max(0, -bottom), i1 = std::min(brush.Height(), m_Height - bottom);
    if (j0 >= j1 || i0 >= i1) return;
    const uint8_t* rgba = brush.Pixels().data();
    const uint8_t* weights = brush.ChannelWeights().data();
    const Blender blender;
    for (int i = i0; i < i1; ++i) {
        const PaintBrush::Span span = brush.RowSpan(i);
        const int first = std::max(j0, span.first), end = std::min(j1, span.end);
        if (first >= end) continue;
        const size_t brushByte = (size_t(i) * size_t(brush.Width()) + size_t(first)) * 4;
        const size_t pictureByte = (size_t(bottom + i) * size_t(m_Width) + size_t(left + first)) * 4;
        BlendRow(blender, m_Pixels + pictureByte, rgba + brushByte, weights + brushByte, end - first,
                 j1 - first);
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
