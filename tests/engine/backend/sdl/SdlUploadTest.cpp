// Pictures go up to the renderer in bands of rows over several frames while "Loading" shows, yet
// are only ever drawn whole: on both drawing paths a picture sent over several Install calls, or one
// drawn while half sent, shows exactly as one sent in one go. Whether a picture is opaque (drawn
// without blending) is measured when it is decoded, and must agree with a look at its pixels.
#include "engine/backend/sdl/SdlVideo.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/ScenePreload.h"
#include "engine/image/PngCodec.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

namespace {

constexpr eng::Color Background{1, 0, 0, 1};

/// A headless engine on one drawing path at 640 x 360, with a camera that shows 100 pixels a world
/// unit and one sprite at the middle, 3 units across.
class Upload : public ::testing::TestWithParam<std::string> {
protected:
    Upload() : engine(GetParam(), 640, 360) {
        auto* cam = eng::Object::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->GetTransform().SetPosition({0, 0, -10});
        auto* camera = cam->AddComponent<eng::Camera>();
        camera->_OrthographicSize = 1.8f;
        camera->_BackgroundColor = Background;
        sprite = eng::Object::Create("Picture")->AddComponent<eng::SpriteRenderer>();
    }

    /// Whether the path asked for is the one drawing (OpenGL may be missing, and falls back).
    bool OnItsPath() {
        auto* video = engine.Engine().GetSystem<eng::sdl::SdlVideo>();
        return GetParam() == "software" || (video && video->RendererName() == GetParam());
    }

    /// The frame drawn with `texture` as the sprite's picture.
    std::shared_ptr<eng::Texture> Draw(const std::shared_ptr<eng::Texture>& texture) {
        const float across = 3;
        sprite->SetSprite(std::make_shared<eng::Sprite>(
            texture, eng::Rect{0, 0, float(texture->Width()), float(texture->Height())},
            eng::Vector2{0.5f, 0.5f}, float(texture->Width()) / across));
        return engine.RenderPicture();
    }

    /// Colour drawn where texel (x, y) of a picture of `width` x `height` lies.
    static eng::Color AtTexel(const eng::Texture& frame, int x, int y, int width, int height) {
        return frame.GetPixel(int(320 + 300 * ((x + 0.5f) / float(width) - 0.5f)),
                              int(180 + 300 * ((y + 0.5f) / float(height) - 0.5f)));
    }

    TestEngine engine;
    eng::SpriteRenderer* sprite = nullptr;
};

#define ON_ITS_PATH_OR_SKIP()                                                                                \
    if (!OnItsPath()) GTEST_SKIP() << "no " << GetParam() << " off screen here"

/// Rows of colour bands with a see-through stripe, so that a row sent out of place or turned shows.
std::shared_ptr<eng::Texture> Banded(int width, int height) {
    auto texture = std::make_shared<eng::Texture>(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            texture->SetPixel(
                x, y, {float(y % 7) / 6, float(x % 5) / 4, float(y) / float(height), x == 3 ? 0.5f : 1});
    return texture;
}

void ExpectSamePixels(const eng::Texture& got, const eng::Texture& want, const char* what) {
    ASSERT_EQ(got.Width(), want.Width());
    ASSERT_EQ(got.Height(), want.Height());
    EXPECT_TRUE(got.Pixels() == want.Pixels()) << what;
}

TEST_P(Upload, APictureSentOverSeveralInstallsDrawsAsOneSentInOneGo) {
    ON_ITS_PATH_OR_SKIP();
    const std::string path = "Textures/Title/Page1"; // 6 MB: bands over several frames
    auto preload = eng::ScenePreload::StartNames({path});
    preload->Wait();
    int calls = 1;
    while (!preload->Install(std::size_t(1) << 20))
        ++calls;
    EXPECT_GE(calls, 6) << "a megabyte a call";
    auto installed = eng::Resources::Load<eng::Texture>(path);
    ASSERT_TRUE(installed);
    EXPECT_FALSE(installed->HoldsPixels()) << "let go of its pixels only once the renderer had them all";
    auto spread = Draw(installed);
    auto oneGo = Draw(eng::Resources::LoadUncached<eng::Texture>(path));
    ASSERT_TRUE(spread && oneGo);
    ExpectSamePixels(*spread, *oneGo, "sent in bands");
}

TEST_P(Upload, APictureDrawnHalfSentIsSentWholeFirst) {
    ON_ITS_PATH_OR_SKIP();
    auto oneGo = Draw(Banded(40, 90));
    auto half = Banded(40, 90);
    eng::RenderBackend* backend = eng::RenderBackend::Current();
    ASSERT_NE(backend, nullptr);
    const std::size_t rowBytes = 40 * 4;
    // The bottom rows and then a few more; a budget under a row still sends one.
    EXPECT_FALSE(backend->Prepare(*half, rowBytes * 30).whole);
    const eng::RenderBackend::Prepared next = backend->Prepare(*half, 1);
    EXPECT_EQ(next.bytes, rowBytes);
    EXPECT_FALSE(next.whole);
    ExpectSamePixels(*Draw(half), *oneGo, "drawn after 31 of 90 rows were sent");
    const eng::RenderBackend::Prepared after = backend->Prepare(*half, rowBytes);
    EXPECT_TRUE(after.whole);
    EXPECT_EQ(after.bytes, 0u) << "the draw sent the rest";
}

/// A 4 x 4 picture through PNG bytes and the decoder, as content and the player's pictures come.
std::shared_ptr<eng::Texture> Decoded(int seeThroughX, int seeThroughY) {
    std::vector<uint8_t> rows(4 * 4 * 4);
    for (int i = 0; i < 16; ++i) {
        rows[size_t(i) * 4 + 1] = 200; // green
        rows[size_t(i) * 4 + 3] = 255;
    }
    if (seeThroughX >= 0) {
        uint8_t* p = &rows[(size_t(3 - seeThroughY) * 4 + size_t(seeThroughX)) * 4]; // rows run top first
        p[0] = 0, p[1] = 0, p[2] = 255, p[3] = 0;
    }
    std::string png, error;
    EXPECT_TRUE(eng::png::Encode(4, 4, rows.data(), png, error)) << error;
    return eng::Texture::Decode(png);
}

TEST_P(Upload, OpacityMeasuredWhenDecodedMatchesTheDrawnPixels) {
    ON_ITS_PATH_OR_SKIP();
    struct Case {
        const char* name;
        int x, y; // the see-through pixel, or -1
        eng::Texture::Opacity want;
    };
    for (const Case& c : {Case{"opaque", -1, -1, eng::Texture::Opacity::Opaque},
                          Case{"one see-through pixel", 2, 1, eng::Texture::Opacity::SeeThrough},
                          Case{"see-through last pixel", 3, 3, eng::Texture::Opacity::SeeThrough}}) {
        auto texture = Decoded(c.x, c.y);
        ASSERT_TRUE(texture) << c.name;
        EXPECT_EQ(texture->MeasuredOpacity(), c.want) << c.name;
        EXPECT_EQ(eng::Texture::AllOpaque(texture->Pixels().data(), 16),
                  c.want == eng::Texture::Opacity::Opaque)
            << c.name;
        auto frame = Draw(texture);
        if (c.x >= 0) { // blended: the background shows through, not the pixel's own blue
            EXPECT_GT(AtTexel(*frame, c.x, c.y, 4, 4).r, 0.9f) << c.name;
        }
        EXPECT_GT(AtTexel(*frame, 0, 0, 4, 4).g, 0.7f) << c.name;
    }
    // Painted see-through after it went up opaque: the change takes the opacity away.
    auto painted = Decoded(-1, -1);
    Draw(painted);
    painted->SetPixel(1, 2, {0, 0, 1, 0});
    EXPECT_EQ(painted->MeasuredOpacity(), eng::Texture::Opacity::Unknown);
    painted->Apply();
    auto frame = Draw(painted);
    EXPECT_GT(AtTexel(*frame, 1, 2, 4, 4).r, 0.9f) << "the painted pixel lets the background show";
    EXPECT_LT(AtTexel(*frame, 1, 2, 4, 4).b, 0.1f);
}

INSTANTIATE_TEST_SUITE_P(BothPaths, Upload, ::testing::Values("software", "opengles2"),
                         [](const auto& p) { return p.param; });

} // namespace
