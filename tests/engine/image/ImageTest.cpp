// Pictures through real PNG files: exact round trip, and a clear log line for anything unreadable.
#include "engine/image/Image.h"
#include "engine/core/Files.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

namespace {

TEST(ImageTest, PngFilesRoundTripEveryPixelAndChannel) {
    TestEngine engine;
    eng::Image image(37, 5);
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x) {
            std::uint8_t* p = image.PixelAt(x, y);
            p[0] = std::uint8_t(x * 7);
            p[1] = std::uint8_t(y * 50);
            p[2] = std::uint8_t(x ^ y);
            p[3] = std::uint8_t(255 - x);
        }
    std::string path = eng::Files::Join(engine.DataDir(), "pic.png");
    ASSERT_TRUE(image.WritePng(path));
    auto back = eng::Image::ReadPng(path);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, image);
    EXPECT_FALSE(eng::Files::Exists(path + ".tmp"));
}

TEST(ImageTest, MissingOrUndecodablePicturesGiveNothingAndALogLine) {
    TestEngine engine;
    std::string missing = eng::Files::Join(engine.DataDir(), "none.png");
    EXPECT_FALSE(eng::Image::ReadPng(missing));
    EXPECT_TRUE(engine.Traced("log", "warning Could not read the picture"));

    eng::Image red(4, 4, 255, 0, 0, 255);
    std::string png = red.EncodePng().value();
    std::string bad = eng::Files::Join(engine.DataDir(), "bad.png");
    for (std::string bytes : {std::string(), std::string("not a picture"), png.substr(0, png.size() / 2)}) {
        engine.ClearTrace();
        eng::Files::WriteAtomic(bad, bytes);
        EXPECT_FALSE(eng::Image::ReadPng(bad)) << bytes.size();
        EXPECT_TRUE(engine.Traced("log", "is not a readable PNG")) << bytes.size();
    }
    EXPECT_FALSE(eng::Image().WritePng(bad));
}

} // namespace
