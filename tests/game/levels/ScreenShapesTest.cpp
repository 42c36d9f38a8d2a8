// Every screen fills every landscape shape a phone has, from 4:3 to 21:9: the real executable draws
// the level select, the levels and "Loading" at each shape, and the pictures are read back. Sky showing
// low in the view is a band that stops short or a seam between two of its tiles.
#include "engine/core/Files.h"
#include "engine/render/Texture.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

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

class ScreenShapes : public ::testing::TestWithParam<std::string> {
protected:
    /// The scene drawn at `shape` after a second of game time; nullptr when the run failed.
    std::shared_ptr<eng::Texture> Draw(const Shape& shape) {
        const std::string name =
            GetParam() + "-" + std::to_string(shape.width) + "x" + std::to_string(shape.height);
        const std::string file = dir + "/" + name + ".png", log = dir + "/" + name + ".txt";
        const std::string cmd = std::string("\"") + TOYCARS_EXE + "\" --headless --size " +
                                std::to_string(shape.width) + "x" + std::to_string(shape.height) +
                                " --scene " + GetParam() + " --fixed-dt 0.05 --seconds 1.1 --data-dir \"" +
                                dir + "/data\" --shot 1:\"" + file + "\" > \"" + log + "\" 2>&1";
        if (std::system(cmd.c_str()) != 0) {
            ADD_FAILURE() << cmd << "\n" << eng::Files::Read(log).value_or("");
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
};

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
        auto picture = Draw(shape);
        ASSERT_TRUE(picture) << shape.name;
        EXPECT_EQ(picture->Width(), shape.width);
        const SkyLow low = SkyPixelsLow(*picture, sky, 0.2f);
        EXPECT_EQ(low.count, 0) << GetParam() << " at " << shape.name << ", first at " << low.x << ", "
                                << low.y;
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, Backdrops,
                         ::testing::Values("selectexp", "newcar", "selectcar", "exp1", "exp2", "exp3"));

using LoadingScreen = ScreenShapes;

TEST_P(LoadingScreen, ShowsThePictureOverTheFadeColourNeverBlack) {
    for (const Shape& shape : Shapes) {
        auto picture = Draw(shape);
        ASSERT_TRUE(picture) << shape.name;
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

INSTANTIATE_TEST_SUITE_P(Screens, LoadingScreen, ::testing::Values("Loading"));

} // namespace
