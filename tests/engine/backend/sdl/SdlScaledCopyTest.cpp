// Our scaled copies for the software renderer draw exactly what SDL's software renderer draws for the
// same copy: scaled up and down, blended or not, tinted in colour and alpha, on the target and
// across each of its edges; copies it cannot draw so are refused and left to SDL. Through the drawing
// backend, a stretched see-through sprite gives SDL's own picture too.
#include "engine/backend/sdl/SdlScaledCopy.h"
#include "engine/backend/sdl/SdlRenderBackend.h"
#include "engine/render/Texture.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace {

using eng::sdl::CopyTint;
using eng::sdl::PixelRect;
using eng::sdl::PixelView;

// Draws one copy twice over identical starting pixels, once with ScaledCopy into a byte vector and
// once through a real SDL software renderer, then compares the two buffers byte by byte. Seeded
// random pixels feed both sides, so a failing case fails the same way on the next run. DrawnBySdl
// is the reference for both the direct cases and the backend test, and Differences turns a
// mismatch into a readable place. These sizes are shared by the helpers, so a buffer passed to
// them must be tightly packed RGBA of exactly this size.
constexpr int TargetW = 160, TargetH = 120, TexelsW = 48, TexelsH = 40;

/// Random RGBA bytes; alpha, when `mixedAlpha`, is clear, opaque or in between in equal parts.
std::vector<uint8_t> RandomPixels(int w, int h, unsigned seed, bool mixedAlpha) {
    // The standard fixes the sequence mt19937 gives for a seed, so the pixels are the same on each
    // platform.
    std::mt19937 random(seed);
    std::vector<uint8_t> px(size_t(w) * size_t(h) * 4);
    for (size_t i = 0; i < px.size(); ++i)
        px[i] = uint8_t(random());
    // The remainder by 3 picks the kind: 9 becomes 0, 10 becomes 255 and 11 stays 11. Values left
    // alone have remainder 2, from 2 to 254, so they are truly in between. Without this step fully
    // clear and fully opaque texels would be rare, and those are the ends of the blend.
    if (mixedAlpha)
        for (size_t i = 3; i < px.size(); i += 4)
            px[i] = px[i] % 3 == 0 ? 0 : px[i] % 3 == 1 ? 255 : px[i];
    return px;
}

/// What SDL's software renderer draws for the copy, over `under`.
std::vector<uint8_t> DrawnBySdl(const std::vector<uint8_t>& texels, const std::vector<uint8_t>& under,
                                const PixelRect& from, const PixelRect& to, CopyTint tint, bool blend) {
    // RGBA32 means the bytes r, g, b, a in memory on either endianness, which matches the vectors.
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, TargetW, TargetH, 32, SDL_PIXELFORMAT_RGBA32);
    // One block copy is enough because a row of 160 pixels at 4 bytes takes 640 bytes, with no
    // padding between rows.
    std::memcpy(target->pixels, under.data(), under.size());
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, TexelsW, TexelsH);
    SDL_UpdateTexture(texture, nullptr, texels.data(), TexelsW * 4);
    // Set for both cases, since a new texture's own default depends on its format.
    SDL_SetTextureBlendMode(texture, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
    const SDL_Rect src{from.x, from.y, from.w, from.h}, dst{to.x, to.y, to.w, to.h};
    SDL_RenderCopy(renderer, texture, &src, &dst);
    // SDL may queue the copy, so it has to be flushed before the surface's bytes are read.
    SDL_RenderFlush(renderer);
    // The result is copied out while the surface still exists. The renderer draws into that
    // surface, so the surface is freed last.
    std::vector<uint8_t> drawn(static_cast<uint8_t*>(target->pixels),
                               static_cast<uint8_t*>(target->pixels) + under.size());
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
    return drawn;
}

/// How many bytes differ, and the first that does.
std::string Differences(const std::vector<uint8_t>& got, const std::vector<uint8_t>& want, int width) {
    size_t count = 0, first = 0;
    // The counter is only reached for a byte that differs, so `first` is set once, at the first
    // difference. `want` must be at least as long as `got`.
    for (size_t i = 0; i < got.size(); ++i)
        if (got[i] != want[i] && count++ == 0) first = i;
    if (count == 0) return "";
    // With a width of 160, byte 1286 is pixel 321, reported as 1,2 channel 2, which is blue.
    const size_t pixel = first / 4;
    return std::to_string(count) + " bytes differ, first at pixel " + std::to_string(pixel % size_t(width)) +
           "," + std::to_string(pixel / size_t(width)) + " channel " + std::to_string(first % 4) + ": " +
           std::to_string(got[first]) + " instead of " + std::to_string(want[first]);
}

// `from` is in texels and `to` in target pixels, where it may reach past the edges. `what` also
// becomes the test's name, so it must be unique and made of letters, digits or underscores.
struct CopyCase {
    const char* what;
    PixelRect from, to;
    bool blend;
    CopyTint tint;
};

// GoogleTest finds this by argument type and prints the case's name instead of its raw bytes.
void PrintTo(const CopyCase& c, std::ostream* os) {
    *os << c.what;
}

class ScaledCopyTest : public ::testing::TestWithParam<CopyCase> {};

TEST_P(ScaledCopyTest, DrawsWhatSdlDraws) {
    const CopyCase& c = GetParam();
    const std::vector<uint8_t> texels = RandomPixels(TexelsW, TexelsH, 1, true);
    const std::vector<uint8_t> under = RandomPixels(TargetW, TargetH, 2, false);
    std::vector<uint8_t> ours = under;
    std::vector<int> columns;
    // PixelView serves for source and target alike and holds a writable pointer, hence the cast on
    // the constant texels.
    const PixelView source{const_cast<uint8_t*>(texels.data()), TexelsW * 4, TexelsW, TexelsH};
    const PixelView target{ours.data(), TargetW * 4, TargetW, TargetH};
    ASSERT_TRUE(eng::sdl::ScaledCopy(source, c.from, target, c.to, c.tint, c.blend, columns));
    // The whole target is compared, so a pixel changed outside the destination rectangle fails as
    // well.
    EXPECT_EQ(Differences(ours, DrawnBySdl(texels, under, c.from, c.to, c.tint, c.blend), TargetW), "");
}

// Part covers columns 7 to 36 and rows 5 to 25, clear of the picture's edges, so reading from the
// wrong origin shows.
constexpr PixelRect Whole{0, 0, TexelsW, TexelsH}, Part{7, 5, 30, 21};
constexpr CopyTint Plain{}, Coloured{200, 90, 30, 255}, Faded{255, 255, 255, 100}, Both{40, 180, 250, 170};

// The rectangles choose which edges are crossed: pastEveryEdge spans x -30 to 200 and y -20 to 150
// around the 160 x 120 target. offTheTarget starts at x 165, so nothing is drawn, yet the copy
// must still report success. The unblended cases use the plain tint, because an unblended coloured
// copy is one that gets refused.
INSTANTIATE_TEST_SUITE_P(
    Copies, ScaledCopyTest,
    ::testing::Values(CopyCase{"upOnTarget", Whole, {20, 15, 101, 77}, true, Plain},
                      CopyCase{"downOnTarget", Whole, {3, 4, 29, 23}, true, Plain},
                      CopyCase{"partStretchedOneWay", Part, {10, 10, 30, 60}, true, Plain},
                      CopyCase{"colouredOnTarget", Whole, {20, 15, 101, 77}, true, Coloured},
                      CopyCase{"fadedOnTarget", Part, {0, 0, TargetW, TargetH}, true, Faded},
                      CopyCase{"tintedAndFadedDown", Whole, {50, 30, 31, 17}, true, Both},
                      CopyCase{"acrossLeftAndTop", Whole, {-37, -21, 97, 70}, true, Plain},
                      CopyCase{"acrossRightAndBottom", Part, {100, 80, 95, 61}, true, Plain},
                      CopyCase{"pastEveryEdge", Part, {-30, -20, 230, 170}, true, Plain},
                      CopyCase{"tintedAcrossTheEdge", Whole, {-25, 60, 90, 90}, true, Both},
                      CopyCase{"fadedAcrossTheEdge", Part, {120, -10, 77, 40}, true, Faded},
                      CopyCase{"offTheTarget", Whole, {TargetW + 5, 0, 60, 60}, true, Plain},
                      CopyCase{"unblendedOnTarget", Whole, {20, 15, 101, 77}, false, Plain},
                      CopyCase{"unblendedAcrossEdges", Part, {-40, 70, 250, 66}, false, Plain}),
    [](const ::testing::TestParamInfo<CopyCase>& param) { return std::string(param.param.what); });

// A refusal has to come before the first pixel is written, since the caller then lets SDL draw the
// same copy over this target.
TEST(ScaledCopyRefusalTest, CopiesItCannotDrawAsSdlDoesAreRefusedUntouched) {
    const std::vector<uint8_t> texels = RandomPixels(TexelsW, TexelsH, 3, true);
    std::vector<uint8_t> pixels = RandomPixels(TargetW, TargetH, 4, false);
    const std::vector<uint8_t> before = pixels;
    std::vector<int> columns;
    const PixelView source{const_cast<uint8_t*>(texels.data()), TexelsW * 4, TexelsW, TexelsH};
    const PixelView target{pixels.data(), TargetW * 4, TargetW, TargetH};
    EXPECT_FALSE(eng::sdl::ScaledCopy(source, Whole, target, {0, 0, 90, 90}, Coloured, false, columns));
    // Columns 40 to 59 run past the 48 the picture has; the next call starts a row above it.
    EXPECT_FALSE(eng::sdl::ScaledCopy(source, {40, 0, 20, 10}, target, {0, 0, 90, 90}, Plain, true, columns));
    EXPECT_FALSE(eng::sdl::ScaledCopy(source, {0, -1, 10, 10}, target, {0, 0, 90, 90}, Plain, true, columns));
    // A destination with no width is refused, unlike one that merely lies off the target.
    EXPECT_FALSE(eng::sdl::ScaledCopy(source, Whole, target, {0, 0, 0, 90}, Plain, true, columns));
    EXPECT_EQ(pixels, before);
}

TEST(ScaledCopyRefusalTest, DividesBy255RoundingDownForEveryProductOfTwoBytes) {
    // 255 * 255 = 65025 is the largest product of two bytes, so the loop covers the full range
    // blending and tinting can ask for.
    for (unsigned x = 0; x <= 255 * 255; ++x)
        ASSERT_EQ(eng::sdl::Div255(x), x / 255) << x;
}

// The backend's copy of a stretched, tinted, see-through sprite, on the screen and across its edge,
// against SDL's software renderer drawing the same picture with the same copy.
TEST(ScaledCopyBackendTest, AStretchedSeeThroughSpriteLooksAsSdlDrawsIt) {
    const std::vector<uint8_t> texels = RandomPixels(TexelsW, TexelsH, 5, true);
    eng::Texture texture(TexelsW, TexelsH, texels, eng::RowOrder::TopDown);
    // The second rectangle crosses the left edge at -20 and the bottom one, as 70 + 64 = 134 is
    // past 120.
    for (const PixelRect& to : {PixelRect{12, 9, 111, 83}, PixelRect{-20, 70, 90, 64}}) {
        SCOPED_TRACE(std::to_string(to.x) + "," + std::to_string(to.y));
        eng::sdl::SdlRenderBackend backend(TargetW, TargetH);
        ASSERT_TRUE(backend.Ok());
        backend.Clear({0.2f, 0.4f, 0.6f, 1});
        // Corners from the bottom left, v up, as a sprite renderer gives them.
        const float x0 = float(to.x), y0 = float(to.y), x1 = float(to.x + to.w), y1 = float(to.y + to.h);
        const uint8_t r = 230, g = 160, b = 90, a = 200;
        // Screen y grows downwards, so y1 is the bottom and carries v 0. The four corners share
        // one colour, which is what lets a single CopyTint describe the same picture to SDL.
        const eng::RenderVertex corners[4] = {{x0, y1, r, g, b, a, 0, 0},
                                              {x1, y1, r, g, b, a, 1, 0},
                                              {x1, y0, r, g, b, a, 1, 1},
                                              {x0, y0, r, g, b, a, 0, 1}};
        // Two triangles sharing the diagonal from corner 0 to corner 2 make up the rectangle.
        const int indices[6] = {0, 1, 2, 0, 2, 3};
        backend.DrawTriangles(&texture, corners, 4, indices, 6);
        auto shot = backend.ReadPixels();
        ASSERT_NE(shot, nullptr);

        // The clear colour in bytes: 0.2, 0.4 and 0.6 times 255 are 51, 102 and 153.
        const uint8_t clear[4] = {51, 102, 153, 255};
        std::vector<uint8_t> cleared(size_t(TargetW) * TargetH * 4);
        for (size_t i = 0; i < cleared.size(); i += 4)
            std::memcpy(&cleared[i], clear, 4);
        // The corners' u and v run from 0 to 1, so the matching source rectangle is the whole
        // picture.
        const auto want = DrawnBySdl(texels, cleared, Whole, to, {r, g, b, a}, true);
        EXPECT_EQ(Differences(shot->CopyPixels(eng::RowOrder::TopDown), want, TargetW), "");
    }
}

} // namespace
