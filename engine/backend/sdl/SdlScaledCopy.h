#pragma once
// A scaled copy of part of one 32-bit RGBA picture onto another, byte for byte what SDL's software
// renderer draws for an upright scaled copy, only quicker: SDL blends a scaled copy through its
// generic per-pixel blitter (several times slower than its plain blits), and the hills at the back
// of every level cover a third of the screen.
#include <cstdint>
#include <vector>

namespace eng::sdl {

/// Pixels in SDL_PIXELFORMAT_RGBA32 (bytes R, G, B, A), rows `pitch` bytes apart.
struct PixelView {
    uint8_t* pixels = nullptr;
    int pitch = 0;
    int width = 0, height = 0;
};

/// A rectangle of whole pixels.
struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
};

/// What a copy multiplies its picture's colour and alpha by, as SDL's texture colour and alpha mods.
struct CopyTint {
    uint8_t r = 255, g = 255, b = 255, a = 255;
};

/// Copies `from` of `source` scaled to `to` on `target`, each pixel taking the texel under its middle
/// (SDL's nearest sampling). `to` may reach past the target's edges: the part on it is drawn, sampled
/// as if the whole were drawn, as SDL does through a temporary picture the size of `to`.
///
/// Blended (`blend`), the picture is tinted and blended over the target, rounded as SDL rounds that
/// copy: its scaled blit's way on the target, its quick blitter's way (on x86) for an untinted copy
/// crossing the edge. Not blended, the texels are copied (no tint allowed). `columns` is scratch
/// space kept by the caller. False, drawing nothing, when the rectangles or tint do not allow it (the
/// caller then lets SDL draw).
bool ScaledCopy(const PixelView& source, const PixelRect& from, const PixelView& target, const PixelRect& to,
                CopyTint tint, bool blend, std::vector<int>& columns);

/// x / 255 rounded down, for x up to 255 * 255, without a division.
constexpr unsigned Div255(unsigned x) {
    return (x + 1 + (x >> 8)) >> 8;
}

} // namespace eng::sdl
