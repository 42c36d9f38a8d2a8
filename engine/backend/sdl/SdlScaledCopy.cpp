#include "engine/backend/sdl/SdlScaledCopy.h"

#include <algorithm>
#include <cstring>

namespace eng::sdl {

namespace {

/// SDL's blend of one tinted texel over a pixel: the texel's colour tinted and multiplied by its
/// (tinted) alpha, plus what the alpha leaves of the pixel, each product rounded down.
inline void BlendTinted(const uint8_t* texel, uint8_t* pixel, const CopyTint& tint) {
    const unsigned a = Div255(unsigned(texel[3]) * tint.a);
    if (a == 0) return;
    const unsigned keep = 255 - a;
    const unsigned tints[3] = {tint.r, tint.g, tint.b};
    for (int c = 0; c < 3; ++c)
        pixel[c] = uint8_t(Div255(Div255(unsigned(texel[c]) * tints[c]) * a) + Div255(keep * pixel[c]));
    pixel[3] = uint8_t(a + Div255(keep * pixel[3]));
}

/// How SDL rounds an untinted blend: its scaled blit divides each product by 255 rounding down; the
/// quick blitter it uses (on x86) for the temporary picture of a copy crossing the target's edge
/// shifts each down by 8 instead, which keeps the alpha byte at 255 / 256 of the texel's.
enum class Rounding { Exact, Quick };

/// The blend for an untinted texel: opaque ones are copied, clear ones leave the pixel as it is.
template <Rounding R> inline void Blend(const uint8_t* texel, uint8_t* pixel) {
    const unsigned a = texel[3];
    if (a == 255) {
        std::memcpy(pixel, texel, 4);
        return;
    }
    if (a == 0) return;
    const unsigned keep = 255 - a;
    auto mix = [a, keep](unsigned from, unsigned under) {
        return uint8_t(R == Rounding::Exact ? Div255(from * a) + Div255(keep * under)
                                            : ((from * a) >> 8) + ((keep * under) >> 8));
    };
    for (int c = 0; c < 3; ++c)
        pixel[c] = mix(texel[c], pixel[c]);
    pixel[3] = mix(255, pixel[3]);
}

/// The texel SDL takes for output pixel `i` of `count`, from `first` of a run of `texels`: fixed
/// point with 16 fraction bits, starting half a step in.
inline int Sample(int first, int texels, int count, long long i) {
    const long long step = (static_cast<long long>(texels) << 16) / count;
    return first + int((step / 2 + i * step) >> 16);
}

} // namespace

bool ScaledCopy(const PixelView& source, const PixelRect& from, const PixelView& target, const PixelRect& to,
                CopyTint tint, bool blend, std::vector<int>& columns) {
    if (!source.pixels || !target.pixels || from.w <= 0 || from.h <= 0 || to.w <= 0 || to.h <= 0)
        return false;
    if (from.x < 0 || from.y < 0 || from.x + from.w > source.width || from.y + from.h > source.height)
        return false;
    // SDL's steps are 16.16 fixed point in an int: the same sizes are left to SDL itself.
    if (from.w > 32767 || from.h > 32767) return false;
    const bool onTarget =
        to.x >= 0 && to.y >= 0 && to.x + to.w <= target.width && to.y + to.h <= target.height;
    const bool tinted = (tint.r & tint.g & tint.b & tint.a) != 255;
    if (!blend && tinted) return false;
    const int x0 = std::max(to.x, 0), x1 = std::min(to.x + to.w, target.width);
    const int y0 = std::max(to.y, 0), y1 = std::min(to.y + to.h, target.height);
    if (x0 >= x1 || y0 >= y1) return true;
    columns.resize(size_t(x1 - x0));
    for (int x = x0; x < x1; ++x)
        columns[size_t(x - x0)] = Sample(from.x, from.w, to.w, x - to.x) * 4;
    const int width = x1 - x0;
    int lastRow = -1;
    for (int y = y0; y < y1; ++y) {
        const int texelRow = Sample(from.y, from.h, to.h, y - to.y);
        const uint8_t* row = source.pixels + size_t(texelRow) * size_t(source.pitch);
        uint8_t* out = target.pixels + size_t(y) * size_t(target.pitch) + size_t(x0) * 4;
        if (!blend && texelRow == lastRow) // stretched down: the row above is this one
            std::memcpy(out, out - target.pitch, size_t(width) * 4);
        else if (!blend)
            for (int i = 0; i < width; ++i)
                std::memcpy(out + size_t(i) * 4, row + columns[size_t(i)], 4);
        else if (tinted)
            for (int i = 0; i < width; ++i)
                BlendTinted(row + columns[size_t(i)], out + size_t(i) * 4, tint);
        else if (onTarget)
            for (int i = 0; i < width; ++i)
                Blend<Rounding::Exact>(row + columns[size_t(i)], out + size_t(i) * 4);
        else
            for (int i = 0; i < width; ++i)
                Blend<Rounding::Quick>(row + columns[size_t(i)], out + size_t(i) * 4);
        lastRow = texelRow;
    }
    return true;
}

} // namespace eng::sdl
