// The software renderer's blended fill (the scene fade) writes straight into its picture: at any screen
// size it blends exactly the pixels whose centre lies inside the rectangle, as a GPU fills them, for
// rectangles that reach past any edge, lie between pixels, run backwards or cover nothing; and the fade
// over the whole screen gives the picture SDL's own blended triangles give.
#include "engine/backend/sdl/SdlRenderBackend.h"
#include "engine/render/Texture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

/// Something under the fill: a dark clear and two opaque bands.
void DrawBackground(eng::sdl::SdlRenderBackend& backend) {
    const float w = float(backend.Width()), h = float(backend.Height());
    backend.Clear({0.1f, 0.2f, 0.3f, 1});
    backend.FillRect({0, 0, w / 2, h}, {0.9f, 0.4f, 0.1f, 1});
    backend.FillRect({0, h / 3, w, h / 3}, {0.2f, 0.8f, 0.5f, 1});
}

/// The pixel in column `x`, row `y` counted from the top (the read picture's rows run upward).
eng::Color At(const eng::Texture& picture, int x, int y) {
    return picture.GetPixel(x, picture.Height() - 1 - y);
}

int ByteDifference(eng::Color p, eng::Color q) {
    const float d =
        std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b), std::abs(p.a - q.a)});
    return int(std::lround(d * 255));
}

/// `colour` blended over `under` by its alpha.
eng::Color Blend(eng::Color under, eng::Color colour) {
    const float a = colour.a;
    return {colour.r * a + under.r * (1 - a), colour.g * a + under.g * (1 - a),
            colour.b * a + under.b * (1 - a), a + under.a * (1 - a)};
}

/// The largest byte difference between `got` and the model (`under` with the pixels whose centre lies
/// in `rect` blended), and where it is.
int LargestDifferenceFromModel(const eng::Texture& got, const eng::Texture& under, eng::Rect rect,
                               eng::Color colour, std::string& where) {
    const float x0 = std::min(rect.x, rect.x + rect.w), x1 = std::max(rect.x, rect.x + rect.w);
    const float y0 = std::min(rect.y, rect.y + rect.h), y1 = std::max(rect.y, rect.y + rect.h);
    int largest = 0;
    for (int y = 0; y < got.Height(); ++y)
        for (int x = 0; x < got.Width(); ++x) {
            const float cx = float(x) + 0.5f, cy = float(y) + 0.5f;
            const bool inside = cx >= x0 && cx < x1 && cy >= y0 && cy < y1;
            const eng::Color want = inside ? Blend(At(under, x, y), colour) : At(under, x, y);
            const int d = ByteDifference(At(got, x, y), want);
            if (d > largest) largest = d, where = std::to_string(x) + "," + std::to_string(y);
        }
    return largest;
}

struct Fill {
    const char* what;
    eng::Rect rect; // in hundredths of the screen's width and height, or in pixels where `pixels`
    eng::Color colour;
    bool pixels = false;
};

TEST(BlendedFill, BlendsThePixelsWhoseCentreIsInsideAtAnySizeAndEdge) {
    const std::pair<int, int> sizes[] = {{1280, 720}, {333, 777}, {1, 1}, {2340, 1080}};
    const Fill fills[] = {
        {"the whole screen, half white", {0, 0, 100, 100}, {1, 1, 1, 0.5f}},
        {"the whole screen, opaque", {0, 0, 100, 100}, {1, 1, 1, 1}},
        {"past every edge", {-50, -50, 200, 200}, {0.3f, 0.6f, 0.9f, 0.7f}},
        {"between pixels", {10.3f, 20.7f, 33.3f, 15.4f}, {1, 0, 0, 0.25f}},
        {"with edges on pixel centres", {0.5f, 0.5f, 30, 20}, {0, 0, 1, 0.6f}, true},
        {"off the left edge", {-30, 10, 40, 20}, {1, 1, 0, 0.9f}},
        {"off the bottom right", {90, 90, 40, 40}, {0, 1, 1, 0.4f}},
        {"wholly off screen", {120, 0, 10, 10}, {1, 1, 1, 1}},
        {"of no width", {40, 40, 0, 20}, {1, 1, 1, 1}},
        {"of a negative size", {40, 40, -10, -10}, {0.5f, 0, 1, 0.8f}},
        {"clear", {0, 0, 100, 100}, {1, 1, 1, 0}},
        {"barely there", {0, 0, 100, 100}, {1, 1, 1, 0.01f}},
    };
    for (const auto& [width, height] : sizes) {
        eng::sdl::SdlRenderBackend backend(width, height);
        ASSERT_TRUE(backend.Ok());
        for (const Fill& fill : fills) {
            DrawBackground(backend);
            const auto under = backend.ReadPixels();
            const float sx = fill.pixels ? 1 : float(width) / 100, sy = fill.pixels ? 1 : float(height) / 100;
            const eng::Rect rect{fill.rect.x * sx, fill.rect.y * sy, fill.rect.w * sx, fill.rect.h * sy};
            backend.FillRect(rect, fill.colour);
            const auto got = backend.ReadPixels();
            ASSERT_TRUE(under && got);
            std::string where = "nowhere";
            EXPECT_LE(LargestDifferenceFromModel(*got, *under, rect, fill.colour, where), 1)
                << width << "x" << height << ", " << fill.what << ": at " << where;
        }
    }
}

TEST(BlendedFill, TheFadeOverTheWholeScreenLooksAsSdlsBlendedTrianglesDrawIt) {
    for (float alpha : {0.1f, 0.5f, 0.93f}) {
        eng::sdl::SdlRenderBackend direct(333, 777), triangles(333, 777);
        DrawBackground(direct);
        DrawBackground(triangles);
        const eng::Rect screen{0, 0, 333, 777};
        direct.FillRect(screen, {1, 1, 1, alpha});
        triangles.eng::RenderBackend::FillRect(screen, {1, 1, 1, alpha});
        const auto got = direct.ReadPixels(), want = triangles.ReadPixels();
        ASSERT_TRUE(got && want);
        int largest = 0;
        for (int y = 0; y < got->Height(); ++y)
            for (int x = 0; x < got->Width(); ++x)
                largest = std::max(largest, ByteDifference(At(*got, x, y), At(*want, x, y)));
        // SDL's blending rounds down where the direct fill rounds to nearest.
        EXPECT_LE(largest, 1) << "alpha " << alpha;
    }
}

} // namespace
