// The ground as drawn: its fill stays whole and shaded by height over deep dips, and its grass band
// sits the same way on walls as on the flat.
#include "engine/render/TerrainRenderer.h"
#include "tests/engine/render/RenderFixture.h"

#include <algorithm>
#include <cmath>
#include <vector>

using namespace rendertest;

namespace {

class TerrainTest : public RenderTest {
protected:
    eng::TerrainRenderer* Ground(const std::vector<eng::Vector2>& points, float depth) {
        auto* terrain = eng::Object::Create("Ground")->AddComponent<eng::TerrainRenderer>();
        terrain->_Depth = depth;
        terrain->_TopColor = {0.9f, 0.6f, 0.3f, 1};
        terrain->_BottomColor = {0.1f, 0.05f, 0.02f, 1};
        terrain->SetPoints(points);
        return terrain;
    }
};

TEST_F(TerrainTest, GroundBesideADeepDipIsShadedByHeightAlone) {
    // A high shelf, a dip far deeper than the fill reaches below it, and a lower shelf: at one height,
    // the ground under both shelves has one colour.
    Ground({{-7, 1.2f}, {-1, 1.2f}, {-0.5f, -3.4f}, {0.5f, -3.4f}, {1, 0}, {7, 0}}, 0.1f);
    auto picture = engine.RenderPicture();
    for (float y : {-1.0f, -2.5f})
        EXPECT_TRUE(SameColor(At(picture, -4, y), At(picture, 4, y))) << "at height " << y;
    EXPECT_GT(At(picture, -4, 1).r, At(picture, -4, -3).r + 0.3f) << "and still darkens with depth";
}

TEST_F(TerrainTest, RollingGroundShowsNothingBehindItBelowItsLine) {
    // Many short sloped segments at odd pixel positions: each is a strip and a sliver above it, which
    // must meet each other and their neighbours without a row or column of the background between.
    auto line = [](float x) { return 1.5f * std::sin(x * 0.9f) + 0.3f * std::sin(x * 3.1f); };
    std::vector<eng::Vector2> points;
    for (int i = 0; i <= 60; ++i) {
        const float x = -6.7f + 0.2237f * float(i);
        points.push_back({x, line(x)});
    }
    Ground(points, 2);
    auto picture = engine.RenderPicture();
    auto drawnLine = [&](float x) { // between the points, straight
        size_t i = std::min(points.size() - 2, size_t(std::max(0.0f, (x - points[0].x) / 0.2237f)));
        const float t = (x - points[i].x) / (points[i + 1].x - points[i].x);
        return points[i].y + (points[i + 1].y - points[i].y) * t;
    };
    int holes = 0;
    for (int px = 0; px < picture->Width(); ++px) {
        const float x = (float(px) - 640) / 100;
        // Three pixels under the line, past the edge's own rounding, down to the bottom of the screen.
        const int top = int(360 + 100 * drawnLine(x)) - 3;
        for (int py = 0; py < std::min(top, picture->Height()); ++py)
            if (SameColor(picture->GetPixel(px, py), Background)) ++holes;
    }
    EXPECT_EQ(holes, 0);
}

TEST_F(TerrainTest, TheGrassStandsAsFarOutOfAWallAsOutOfTheFlat) {
    // A shelf at y = 1 that drops to y = -2 at x = 0: the band along the wall reaches as far into the
    // air to its right as the band on the shelf reaches above it.
    auto* terrain = Ground({{-7, 1}, {0, 1}, {0, -2}, {7, -2}}, 1);
    terrain->_TopTexture = std::make_shared<eng::Texture>(8, 8, Green);
    terrain->_TopWidth = 0.5f;
    terrain->SetPoints({{-7, 1}, {0, 1}, {0, -2}, {7, -2}});
    auto picture = engine.RenderPicture();
    auto green = [&](int px, int py) { return SameColor(picture->GetPixel(px, py), Green); };
    int aboveShelf = 0, outOfWall = 0;
    while (green(340, 460 + aboveShelf)) // x = -3, from the shelf's line up
        ++aboveShelf;
    while (green(640 + outOfWall, 310)) // y = -0.5, from the wall's line to the right
        ++outOfWall;
    EXPECT_GT(aboveShelf, 5);
    EXPECT_NEAR(outOfWall, aboveShelf, 2);
}

} // namespace
