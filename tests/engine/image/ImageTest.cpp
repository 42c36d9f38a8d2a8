// Pictures through real PNG files: exact round trip, and a clear log line for anything unreadable.
#include "engine/image/Image.h"
#include "engine/core/Files.h"
#include "engine/image/PngCodec.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>
#include <zlib.h>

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

/// A PNG signature and a header chunk for a `width` x `height` picture, with no pixels after it.
std::string PngHeaderOnly(std::uint32_t width, std::uint32_t height) {
    auto be32 = [](std::uint32_t v) {
        return std::string{char(v >> 24), char((v >> 16) & 0xff), char((v >> 8) & 0xff), char(v & 0xff)};
    };
    std::string chunk = "IHDR" + be32(width) + be32(height) + std::string("\x08\x06\x00\x00\x00", 5);
    auto crc = std::uint32_t(crc32(0, reinterpret_cast<const Bytef*>(chunk.data()), uInt(chunk.size())));
    return std::string("\x89PNG\r\n\x1a\n", 8) + be32(13) + chunk + be32(crc);
}

TEST(ImageTest, OnlyPngWithinTheSizeLimitIsEverRead) {
    TestEngine engine;
    // A body picture that is really a BMP asking for 16640 x 32768 pixels, and a PNG asking for as much.
    std::string bmp = "BM" + std::string(125, '\0');
    bmp[18] = 0x00, bmp[19] = 0x41, bmp[22] = 0x00, bmp[23] = char(0x80);
    struct Case {
        std::string bytes;
        const char* why;
    } cases[] = {
        {bmp, "is not a readable PNG"},
        {"GIF89a" + std::string(100, '\0'), "is not a readable PNG"},
        {"<svg xmlns='http://www.w3.org/2000/svg' width='99999' height='99999'/>", "is not a readable PNG"},
        {PngHeaderOnly(16640, 32768), "the picture is larger than 4096x4096"},
        {PngHeaderOnly(4097, 1), "the picture is larger than 4096x4096"},
    };
    std::string path = eng::Files::Join(engine.DataDir(), "Body20210305070809.png");
    for (const Case& c : cases) {
        engine.ClearTrace();
        eng::Files::WriteAtomic(path, c.bytes);
        EXPECT_FALSE(eng::Image::ReadPng(path)) << c.why;
        EXPECT_TRUE(engine.Traced("log", c.why)) << c.bytes.substr(0, 8);
    }
    // The largest picture allowed still goes both ways.
    eng::Image widest(eng::png::MaxSide, 2, 10, 20, 30, 40);
    auto png = widest.EncodePng();
    ASSERT_TRUE(png);
    EXPECT_EQ(eng::Image::DecodePng(*png), widest);
}

} // namespace
