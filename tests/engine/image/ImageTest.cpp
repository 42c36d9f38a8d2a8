// Pictures through real PNG files: exact round trip, and a clear log line for anything unreadable.
#include "engine/image/Image.h"
#include "engine/core/Files.h"
#include "engine/core/Resources.h"
#include "engine/image/PngCodec.h"
#include "engine/render/Texture.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <filesystem>

namespace {

// Width and height differ and each channel has its own pattern, so swapped channels, flipped rows
// or a mixed-up stride would show. The largest values, 36 * 7 = 252 and 4 * 50 = 200, still fit a
// byte, and alpha runs from 255 down to 219.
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
    // Once the write has succeeded, nothing may be left under the temporary name beside the
    // target.
    EXPECT_FALSE(eng::Files::Exists(path + ".tmp"));
}

// A missing file and an unreadable one both give an empty result, but with different log lines, so
// a maintainer changing either message has to look here.
TEST(ImageTest, MissingOrUndecodablePicturesGiveNothingAndALogLine) {
    TestEngine engine;
    std::string missing = eng::Files::Join(engine.DataDir(), "none.png");
    EXPECT_FALSE(eng::Image::ReadPng(missing));
    EXPECT_TRUE(engine.Traced("log", "warning Could not read the picture"));

    eng::Image red(4, 4, 255, 0, 0, 255);
    std::string png = red.EncodePng().value();
    std::string bad = eng::Files::Join(engine.DataDir(), "bad.png");
    // Nothing at all, plain text, and the first half of a valid PNG, which has a good signature
    // but breaks off too early.
    for (std::string bytes : {std::string(), std::string("not a picture"), png.substr(0, png.size() / 2)}) {
        // Clears the line logged by the case before, which would otherwise satisfy this one.
        engine.ClearTrace();
        eng::Files::WriteAtomic(bad, bytes);
        EXPECT_FALSE(eng::Image::ReadPng(bad)) << bytes.size();
        EXPECT_TRUE(engine.Traced("log", "is not a readable PNG")) << bytes.size();
    }
    // An image without pixels has nothing to encode, so writing it has to report failure.
    EXPECT_FALSE(eng::Image().WritePng(bad));
}

// PNG stores its integers with the highest byte first: 100000, which is 0x000186A0, becomes the
// bytes 00 01 86 A0.
std::string BigEndian32(std::uint32_t v) {
    return std::string{char(v >> 24), char((v >> 16) & 0xff), char((v >> 8) & 0xff), char(v & 0xff)};
}

/// One PNG chunk: length, type and data, checksum.
std::string Chunk(const std::string& type, const std::string& data) {
    // The checksum covers the type and the data but not the length, so these two are joined first
    // and the length is put in front afterwards.
    std::string body = type + data;
    auto crc = std::uint32_t(crc32(0, reinterpret_cast<const Bytef*>(body.data()), uInt(body.size())));
    return BigEndian32(std::uint32_t(data.size())) + body + BigEndian32(crc);
}

// Stored bytes have to come back as they were, so a decoder that applied the gamma while reading
// would fail the comparison.
TEST(ImageTest, GammaAndColourChunksNeverChangeTheStoredColours) {
    eng::Image image(5, 3);
    for (std::size_t i = 0; i < image.SizeInBytes(); ++i)
        image.Data()[i] = std::uint8_t(i * 13);
    // The header chunk is 4 bytes of length, 4 of type, 13 of data and 4 of checksum. With the
    // 8-byte signature in front that makes 33, the place where the extra chunks go in, ahead of
    // the pixel data as PNG demands for gAMA.
    std::string png = image.EncodePng().value();
    // After the signature and the 25-byte header chunk: a gamma of 1/1.0 and an sRGB intent.
    std::string tagged =
        png.substr(0, 33) + Chunk("gAMA", BigEndian32(100000)) + Chunk("sRGB", "\x00") + png.substr(33);
    auto back = eng::Image::DecodePng(tagged);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, image);
}

/// A PNG signature and a header chunk for a `width` x `height` picture, with no pixels after it.
std::string PngHeaderOnly(std::uint32_t width, std::uint32_t height) {
    auto be32 = [](std::uint32_t v) {
        return std::string{char(v >> 24), char((v >> 16) & 0xff), char((v >> 8) & 0xff), char(v & 0xff)};
    };
    // The explicit length of 5 keeps the zero bytes, at which a plain C string would end. Two
    // sizes of 4 bytes and these 5 make up the 13 given as the chunk length below.
    std::string chunk = "IHDR" + be32(width) + be32(height) + std::string("\x08\x06\x00\x00\x00", 5);
    // The checksum is correct, so a refusal comes from the size in the header and not from a
    // damaged chunk.
    auto crc = std::uint32_t(crc32(0, reinterpret_cast<const Bytef*>(chunk.data()), uInt(chunk.size())));
    return std::string("\x89PNG\r\n\x1a\n", 8) + be32(13) + chunk + be32(crc);
}

TEST(ImageTest, OnlyPngWithinTheSizeLimitIsEverRead) {
    TestEngine engine;
    // A body picture that is really a BMP asking for 16640 x 32768 pixels, and a PNG asking for as much.
    std::string bmp = "BM" + std::string(125, '\0');
    // BMP stores its numbers lowest byte first: 00 41 at offset 18 is a width of 0x4100 = 16640,
    // and 00 80 at offset 22 is a height of 0x8000 = 32768.
    bmp[18] = 0x00, bmp[19] = 0x41, bmp[22] = 0x00, bmp[23] = char(0x80);
    // The first three are other formats and must fail as no PNG, whatever size they ask for. The
    // last two have a proper PNG header and must fail on size. With 4097 x 1 the area is tiny,
    // which shows that the limit applies to each side.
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
    // Every case is written under the same .png name, so the contents alone decide the outcome.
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

// Textures loaded by name from the content folder have to refuse a false PNG as well, here with an
// error in the log instead of a warning.
TEST(ImageTest, ContentPicturesGoThroughTheSamePngReader) {
    std::string content = TestEngine::MakeTempDir();
    std::filesystem::create_directories(content + "/Textures");
    std::string bmp = "BM" + std::string(125, '\0');
    eng::Files::WriteAtomic(content + "/Textures/Fake.png", bmp);
    eng::Files::WriteAtomic(content + "/Textures/Real.png", eng::Image(3, 2, 1, 2, 3, 4).EncodePng().value());
    {
        // The inner block ends the engine's life before the folder it was given is removed.
        TestEngine engine(content);
        EXPECT_FALSE(eng::Resources::Load<eng::Texture>("Textures/Fake"));
        EXPECT_EQ(engine.CountTraced("log", "error Could not read the picture"), 1);
        auto real = eng::Resources::Load<eng::Texture>("Textures/Real");
        ASSERT_TRUE(real);
        EXPECT_EQ(real->Width(), 3);
        std::vector<std::uint8_t> expected;
        // Six pixels for 3 x 2. With an alpha of 4, premultiplying would round 1, 2 and 3 all down
        // to 0, so even a single such step would be noticed.
        for (int i = 0; i < 6; ++i)
            expected.insert(expected.end(), {1, 2, 3, 4});
        EXPECT_EQ(real->CopyPixels(eng::RowOrder::TopDown), expected)
            << "colours as stored, not premultiplied";
    }
    std::filesystem::remove_all(content);
}

} // namespace
