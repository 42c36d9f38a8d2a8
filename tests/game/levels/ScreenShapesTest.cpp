// Every screen fills every landscape shape a phone has, from 4:3 to 21:9: the real executable draws
// the level select, the levels and "Loading" at each shape, and the pictures are read back. Sky showing
// low in the view is a band that stops short or a seam between two of its tiles. Each check runs on the
// software renderer and on OpenGL ES 2 (the phone's path, off screen through EGL), and the two
// renderers' pictures of each screen must match within a small tolerance.
#include "engine/core/Files.h"
#include "engine/render/Texture.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

struct Shape {
    int width, height;
    const char* name;
};
constexpr Shape Shapes[] = {{1024, 768, "4:3"},
                            {1280, 720, "16:9"},
                            {1560, 720, "19.5:9"},
                            {1680, 720, "21:9"},
                            {2340, 1080, "2340x1080"}};

bool Near(eng::Color a, eng::Color b) {
    return std::abs(a.r - b.r) < 0.02f && std::abs(a.g - b.g) < 0.02f && std::abs(a.b - b.b) < 0.02f;
}

struct ScreenCase {
    std::string scene;
    std::string renderer; ///< "software" or "opengles2"
};

void PrintTo(const ScreenCase& c, std::ostream* os) {
    *os << c.scene << (c.renderer.empty() ? "" : " on ") << c.renderer;
}

class ScreenShapes : public ::testing::TestWithParam<ScreenCase> {
protected:
    void SetUp() override { scene = GetParam().scene; }

    /// The scene drawn at `shape` after a second of game time; nullptr when the run failed, or when GL
    /// could not be had (then `fellBack` is set and the test skips).
    std::shared_ptr<eng::Texture> Draw(const Shape& shape) { return Draw(shape, GetParam().renderer); }
    std::shared_ptr<eng::Texture> Draw(const Shape& shape, const std::string& renderer) {
        const std::string name =
            scene + "-" + renderer + "-" + std::to_string(shape.width) + "x" + std::to_string(shape.height);
        const std::string file = dir + "/" + name + ".png", log = dir + "/" + name + ".txt";
        // Mesa's software GL would take every core of a shared machine; two are plenty here.
        const std::string cmd = std::string("LP_NUM_THREADS=2 \"") + TOYCARS_EXE + "\" --headless --size " +
                                std::to_string(shape.width) + "x" + std::to_string(shape.height) +
                                " --renderer " + renderer + " --scene " + scene +
                                " --fixed-dt 0.05 --seconds 1.1 --data-dir \"" + dir + "/data\" --shot 1:\"" +
                                file + "\" > \"" + log + "\" 2>&1";
        if (std::system(cmd.c_str()) != 0) {
            ADD_FAILURE() << cmd << "\n" << eng::Files::Read(log).value_or("");
            return nullptr;
        }
        if (eng::Files::Read(log).value_or("").find("drawing with the software renderer") !=
            std::string::npos) {
            fellBack = true;
            return nullptr;
        }
        if (std::getenv("SHAPES_KEEP"))
            std::filesystem::copy_file(file, "/tmp/" + name + ".png",
                                       std::filesystem::copy_options::overwrite_existing);
        auto bytes = eng::Files::Read(file);
        return bytes ? eng::Texture::Decode(*bytes) : nullptr;
    }

    void TearDown() override { std::filesystem::remove_all(dir); }

    TestEngine engine; // installs the picture decoder
    std::string dir = TestEngine::MakeTempDir();
    std::string scene;
    bool fellBack = false;
};

#define DRAW_OR_SKIP(picture, ...)                                                                           \
    auto picture = Draw(__VA_ARGS__);                                                                        \
    if (fellBack) GTEST_SKIP() << "no OpenGL ES 2 off screen here (see the log line)";                       \
    ASSERT_TRUE(picture)

std::vector<ScreenCase> OnBothRenderers(std::initializer_list<const char*> scenes) {
    std::vector<ScreenCase> cases;
    for (const char* renderer : {"software", "opengles2"})
        for (const char* scene : scenes)
            cases.push_back({scene, renderer});
    return cases;
}

std::string CaseName(const ::testing::TestParamInfo<ScreenCase>& info) {
    return info.param.scene + "_" + info.param.renderer;
}

/// Pixels in the bottom `share` of `picture` that show `sky` (every second row), and the first one
/// found (pixel 0, 0 bottom-left).
struct SkyLow {
    int count = 0;
    int x = -1, y = -1;
};
SkyLow SkyPixelsLow(const eng::Texture& picture, eng::Color sky, float share) {
    SkyLow found;
    for (int y = 0; y < int(float(picture.Height()) * share); y += 2)
        for (int x = 0; x < picture.Width(); ++x)
            if (Near(picture.GetPixel(x, y), sky) && found.count++ == 0) found.x = x, found.y = y;
    return found;
}

using Backdrops = ScreenShapes;

TEST_P(Backdrops, NoSkyShowsThroughTheBottomFifthAtAnyShape) {
    const eng::Color sky{0x7F / 255.0f, 0xC8 / 255.0f, 0xFA / 255.0f, 1};
    for (const Shape& shape : Shapes) {
        DRAW_OR_SKIP(picture, shape) << shape.name;
        EXPECT_EQ(picture->Width(), shape.width);
        const SkyLow low = SkyPixelsLow(*picture, sky, 0.2f);
        EXPECT_EQ(low.count, 0) << scene << " at " << shape.name << ", first at " << low.x << ", " << low.y;
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, Backdrops,
                         ::testing::ValuesIn(OnBothRenderers({"selectexp", "newcar", "selectcar", "exp1",
                                                              "exp2", "exp3"})),
                         CaseName);

using LoadingScreen = ScreenShapes;

TEST_P(LoadingScreen, ShowsThePictureOverTheFadeColourNeverBlack) {
    for (const Shape& shape : Shapes) {
        DRAW_OR_SKIP(picture, shape) << shape.name;
        const int w = picture->Width(), h = picture->Height();
        int black = 0;
        for (int y = 0; y < h; y += 4)
            for (int x = 0; x < w; x += 4)
                if (Near(picture->GetPixel(x, y), {0, 0, 0, 1})) ++black;
        EXPECT_LT(black, w * h / 16 / 100) << "hardly any black (the car's outlines) at " << shape.name;
        const eng::Color top = picture->GetPixel(w / 2, h - 2);
        EXPECT_GT(top.b, 0.9f) << "the picture's sky at the top middle at " << shape.name;
        EXPECT_LT(top.r, 0.7f) << shape.name;
        if (w * 3 > h * 4 + 8) {
            EXPECT_TRUE(Near(picture->GetPixel(1, h / 2), {1, 1, 1, 1}))
                << "the fade colour beside it at " << shape.name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, LoadingScreen, ::testing::ValuesIn(OnBothRenderers({"Loading"})), CaseName);

/// How far two pictures of the same size are apart: the share of pixels of `a` that have no pixel
/// within one step of them in `b` closer than `tolerance` (0..255) in every channel, and the mean
/// difference over all channels pixel by pixel. The neighbourhood allows for the renderers putting
/// an edge on neighbouring pixels (software rounds corners to pixels, GL samples pixel centres).
struct Difference {
    double share = 0, mean = 0;
};
Difference Compare(const eng::Texture& a, const eng::Texture& b, int tolerance) {
    const std::vector<uint8_t> pa = a.CopyPixels(eng::RowOrder::TopDown),
                               pb = b.CopyPixels(eng::RowOrder::TopDown);
    const int w = a.Width(), h = a.Height();
    auto distance = [&](size_t i, size_t j) {
        int worst = 0;
        for (size_t c = 0; c < 3; ++c)
            worst = std::max(worst, std::abs(int(pa[i + c]) - int(pb[j + c])));
        return worst;
    };
    long long off = 0, sum = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const size_t i = (size_t(y) * size_t(w) + size_t(x)) * 4;
            for (size_t c = 0; c < 3; ++c)
                sum += std::abs(int(pa[i + c]) - int(pb[i + c]));
            int nearest = 255;
            for (int dy = -1; dy <= 1 && nearest > tolerance; ++dy)
                for (int dx = -1; dx <= 1 && nearest > tolerance; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
                    nearest = std::min(nearest, distance(i, (size_t(ny) * size_t(w) + size_t(nx)) * 4));
                }
            if (nearest > tolerance) ++off;
        }
    const double pixels = double(w) * double(h);
    return {double(off) / pixels, double(sum) / (pixels * 3)};
}

using SameOnBoth = ScreenShapes;

// The two renderers rasterise edges a little differently (which pixel an edge's half-covered column
// falls to, which texel a scaled picture's edge samples), so outlines may move by a pixel: measured,
// under 0.8% of pixels with nothing alike next to them, all along outlines. A wrong texture, a
// missing band or a picture out of place moves far more.
TEST_P(SameOnBoth, SoftwareAndOpenGlesPicturesMatch) {
    for (const Shape& shape : {Shapes[1], Shapes[4]}) {
        auto soft = Draw(shape, "software");
        ASSERT_TRUE(soft) << shape.name;
        DRAW_OR_SKIP(gl, shape, "opengles2") << shape.name;
        ASSERT_EQ(gl->Width(), soft->Width());
        ASSERT_EQ(gl->Height(), soft->Height());
        const Difference d = Compare(*soft, *gl, 24);
        EXPECT_LT(d.share, 0.01) << scene << " at " << shape.name << ": " << d.share * 100
                                 << "% of pixels differ";
        EXPECT_LT(d.mean, 4) << scene << " at " << shape.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, SameOnBoth,
                         ::testing::Values(ScreenCase{"selectexp", ""}, ScreenCase{"newcar", ""},
                                           ScreenCase{"selectcar", ""}, ScreenCase{"exp1", ""},
                                           ScreenCase{"exp2", ""}, ScreenCase{"exp3", ""},
                                           ScreenCase{"Loading", ""}),
                         [](const auto& p) { return p.param.scene; });

} // namespace
