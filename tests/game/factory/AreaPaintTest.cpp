// Painting the car body: the blend rule and the alpha mask on the real body picture, stamps at the
// picture's edges, the spray and scatter rate limits, stamping along fast moves, and the touch
// rules (only finger 0 paints; a touch that starts off the body or ends breaks the line).
#include "engine/audio/AudioSource.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/image/Image.h"
#include "engine/render/ParticleSystem.h"
#include "game/factory/PaintBrush.h"
#include "tests/game/factory/PaintFixture.h"

#include <cmath>

namespace {

/// A brush picture of one row of RGBA pixels, for exact blends.
std::shared_ptr<eng::Texture> BrushRow(const std::vector<Rgba8>& pixels) {
    std::vector<uint8_t> bytes;
    for (const Rgba8& p : pixels)
        bytes.insert(bytes.end(), {p.r, p.g, p.b, p.a});
    return std::make_shared<eng::Texture>(int(pixels.size()), 1, std::move(bytes));
}

const eng::Color Blue{0, 0, 1, 1};

using AreaPaintTest = PaintFixture;

TEST_F(AreaPaintTest, BlendMovesEachChannelByTheBrushAlphaAndNeverTouchesAlpha) {
    struct Case {
        uint8_t brushAlpha;
        uint8_t expectR, expectG, expectB;
    };
    // Picture (200, 100, 0); brush (0, 250, 255). Weight min(1, a / 250), truncated.
    const std::vector<Case> cases = {
        {250, 0, 250, 255}, // replaces exactly
        {255, 0, 250, 255}, // above 250 replaces too
        {50, 160, 130, 51}, // a fifth of the way: 200-40, 100+30, 0+51
        {1, 199, 100, 1},   // 200 - 0.8 -> 199.2, 100 + 0.6 -> 100.6, 0 + 1.02
        {0, 200, 100, 0},   // no weight, no change
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.brushAlpha));
        UseOpaqueCanvas(8, 8, Rgba8{200, 100, 0, 180}.ToColor());
        paint->UseSticker(BrushRow({{0, 250, 255, c.brushAlpha}}));
        paint->Stamp(3, 3);
        const uint8_t* p = Pixel(3, 3);
        EXPECT_EQ(p[0], c.expectR);
        EXPECT_EQ(p[1], c.expectG);
        EXPECT_EQ(p[2], c.expectB);
        EXPECT_EQ(p[3], 180);
    }
}

TEST_F(AreaPaintTest, OnTheRealBodyOnlyItsShapeTakesPaintAndAlphaStays) {
    const std::vector<uint8_t> before = Pixels();
    const int width = paint->GetTexture()->Width(), height = paint->GetTexture()->Height();
    paint->UseRoundBrush(Blue, 24);
    for (int y = 0; y < height; y += 16)
        for (int x = 0; x < width; x += 16)
            paint->Stamp(x, y);
    int transparent = 0, painted = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const size_t at = (size_t(y) * size_t(width) + size_t(x)) * 4;
            ASSERT_EQ(Pixel(x, y)[3], before[at + 3]) << x << "," << y;
            if (before[at + 3] == 0) {
                ++transparent;
                ASSERT_FALSE(PixelChanged(before, x, y)) << x << "," << y;
            } else {
                painted += Pixel(x, y)[2] == 255 && Pixel(x, y)[0] == 0;
            }
        }
    EXPECT_GT(transparent, 1000); // the wheel arches and the corners
    EXPECT_GT(painted, 10000);
}

TEST_F(AreaPaintTest, StampsAtTheCornersStayInsideThePicture) {
    UseOpaqueCanvas(32, 16);
    paint->UseRoundBrush(Blue, 5);
    const std::vector<uint8_t> before = Pixels();
    paint->Stamp(0, 0);
    EXPECT_TRUE(PixelChanged(before, 0, 0));
    EXPECT_TRUE(PixelChanged(before, 3, 3));
    // Nothing wrapped into the right end of the rows or the top rows.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 32; ++x)
            if (x >= 6 || y >= 6) {
                EXPECT_FALSE(PixelChanged(before, x, y)) << x << "," << y;
            }
    const std::vector<uint8_t> beforeTopRight = Pixels();
    paint->Stamp(31, 15);
    EXPECT_TRUE(PixelChanged(beforeTopRight, 31, 15));
    EXPECT_FALSE(PixelChanged(beforeTopRight, 0, 0));
    EXPECT_FALSE(PixelChanged(beforeTopRight, 31, 0));
}

TEST_F(AreaPaintTest, SprayAndScatterHoldBackStampsThatComeTooCloseTooSoon) {
    struct Case {
        PaintTool tool;
        float distance;
        float secondsLater;
        bool secondStamps;
    };
    const std::vector<Case> cases = {
        {PaintTool::Spray, 40, 0.1f, false},  {PaintTool::Spray, 60, 0.1f, true},
        {PaintTool::Spray, 40, 0.25f, true},  {PaintTool::Scatter, 15, 0.1f, false},
        {PaintTool::Scatter, 25, 0.1f, true}, {PaintTool::Scatter, 15, 0.2f, true},
    };
    const auto dot = BrushRow({{0, 0, 255, 255}});
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(int(c.tool)) + " " + std::to_string(c.distance));
        UseOpaqueCanvas(200, 40);
        if (c.tool == PaintTool::Spray)
            paint->UseSpray(dot, Blue);
        else
            paint->UseMultiScatter(dot, {Blue});
        auto stamp = [&](int x) {
            if (c.tool == PaintTool::Spray)
                paint->SprayStamp(x, 20);
            else
                paint->ScatterStamp(x, 20);
        };
        stamp(40);
        engine->Step(1, c.secondsLater);
        const std::vector<uint8_t> before = Pixels();
        stamp(40 + int(c.distance));
        EXPECT_EQ(CountChanged(before) > 0, c.secondStamps);
    }
}

TEST_F(AreaPaintTest, LinesStampEveryThirdPixelWithBothEndsIncluded) {
    UseOpaqueCanvas(64, 16);
    paint->_BrushSize = 5;
    paint->UseSticker(BrushRow({{0, 0, 255, 255}}));
    const std::vector<uint8_t> before = Pixels();
    paint->StampLine({10.7f, 5.2f}, {22.3f, 5.9f}); // pixels 10 ... 22 of row 5
    std::vector<int> stamped;
    for (int x = 0; x < 64; ++x)
        if (PixelChanged(before, x, 5)) stamped.push_back(x);
    EXPECT_EQ(stamped, (std::vector<int>{12, 15, 18, 21}));
    EXPECT_EQ(CountChanged(before), 4);
}

TEST_F(AreaPaintTest, ASmallMoveStampsOnlyTheNewPointAndALongOneTheLineToo) {
    UseOpaqueCanvas(128, 32);
    paint->_BrushSize = 5;
    paint->UseRoundBrush(Blue, 1); // one pixel of alpha 50
    const std::vector<uint8_t> before = Pixels();
    Down(20, 10);
    Move(24, 10); // 4 pixels: no line
    EXPECT_EQ(CountChanged(before), 2);
    Move(36, 10); // 12 pixels: the new point and every third pixel of 24 ... 36
    EXPECT_EQ(CountChanged(before), 2 + 5);
    for (int x : {20, 24, 26, 29, 32, 35, 36})
        EXPECT_TRUE(PixelChanged(before, x, 10)) << x;
    Up(36, 10);
}

TEST_F(AreaPaintTest, AFastStrokeAcrossTheBodyLeavesNoGaps) {
    UseOpaqueCanvas(400, 60);
    paint->_BrushSize = 5;
    paint->_PaintColor = Blue;
    paint->UsePencil();
    Down(10, 30);
    Move(200, 30); // one frame, far across the body
    Move(390, 30);
    Up(390, 30);
    for (int x = 10; x <= 390; ++x)
        EXPECT_EQ(Pixel(x, 30)[2], 255) << x;
}

TEST_F(AreaPaintTest, AStrokeThatStartsOffTheBodyDoesNotJoinThePreviousOne) {
    UseOpaqueCanvas(200, 40);
    paint->_PaintColor = Blue;
    paint->UsePencil();
    Down(20, 20);
    Move(30, 20);
    Up(30, 20);
    const std::vector<uint8_t> before = Pixels();
    // The next finger goes down beside the body and slides onto it far from the last stroke.
    Down(250, 20);
    Move(180, 20);
    Move(185, 20);
    Up(185, 20);
    EXPECT_TRUE(PixelChanged(before, 180, 20));
    for (int x = 40; x < 170; ++x)
        EXPECT_FALSE(PixelChanged(before, x, 20)) << x;
}

TEST_F(AreaPaintTest, LeavingTheBodyMidStrokeBreaksTheLine) {
    UseOpaqueCanvas(200, 40);
    paint->_PaintColor = Blue;
    paint->UsePencil();
    Down(20, 20);
    Move(30, 20);
    Move(30, 80); // off the body
    Move(150, 80);
    Move(150, 20); // back on, far away
    Up(150, 20);
    EXPECT_EQ(Pixel(90, 20)[2], 128);
    EXPECT_EQ(Pixel(150, 20)[2], 255);
}

TEST_F(AreaPaintTest, OnlyFingerZeroPaintsAndASecondFingerDoesNotBreakItsLine) {
    UseOpaqueCanvas(200, 40);
    paint->_PaintColor = Blue;
    paint->UsePencil();
    const std::vector<uint8_t> before = Pixels();
    Down(20, 12);
    Move(22, 12);
    // A second finger touches the body elsewhere and drags, and lifts off beside it.
    Down(100, 30, 1);
    Move(140, 30, 1);
    Move(250, 30, 1);
    Up(250, 30, 1);
    Move(180, 12); // finger 0 goes on: its line runs unbroken from 22 to 180
    for (int x = 100; x <= 140; ++x)
        EXPECT_FALSE(PixelChanged(before, x, 30)) << x;
    for (int x = 22; x <= 180; x += 7)
        EXPECT_TRUE(PixelChanged(before, x, 12)) << x;
    Up(180, 12);
    // With finger 0 lifted, a finger 1 still down paints nothing either.
    Down(60, 30, 1);
    Move(90, 30, 1);
    EXPECT_FALSE(PixelChanged(before, 90, 30));
    Up(90, 30, 1);
}

TEST_F(AreaPaintTest, TheStickerToolPrintsOnlyThroughStickAt) {
    UseOpaqueCanvas(64, 32);
    paint->UseSticker(BrushRow({{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}}));
    const std::vector<uint8_t> before = Pixels();
    Down(30, 16);
    Move(40, 16);
    Up(40, 16);
    EXPECT_EQ(CountChanged(before), 0);
    paint->SetColor(Blue, {Blue}); // a colour chosen meanwhile does not tint the sticker
    // The sticker's centre pixel lands on the world point, in the sticker's own colours.
    const eng::Vector3 world =
        paint->GetTransform().TransformPoint({(20.5f - 32) / 100, (10.5f - 16) / 100, 0});
    paint->StickAt(world);
    EXPECT_EQ(CountChanged(before), 3);
    EXPECT_EQ(Pixel(19, 10)[0], 255);
    EXPECT_EQ(Pixel(20, 10)[1], 255);
    EXPECT_EQ(Pixel(21, 10)[2], 255);
    // Outside the sticker tool StickAt prints nothing.
    paint->_PaintColor = Blue;
    paint->UsePencil();
    const std::vector<uint8_t> afterSticker = Pixels();
    paint->StickAt(world);
    EXPECT_EQ(CountChanged(afterSticker), 0);
}

TEST_F(AreaPaintTest, PausedOrStoppedNothingPaints) {
    UseOpaqueCanvas(64, 32);
    const std::vector<uint8_t> before = Pixels();
    paint->Pause();
    EXPECT_FALSE(paint->CanPaint());
    Down(20, 16);
    Move(40, 16);
    Up(40, 16);
    paint->Resume();
    paint->SetTool(PaintTool::Stop);
    Down(20, 16);
    Move(40, 16);
    Up(40, 16);
    EXPECT_EQ(CountChanged(before), 0);
}

TEST_F(AreaPaintTest, StampsShowOnScreenAfterOneUploadAFrame) {
    UseOpaqueCanvas(64, 64);
    engine->Step();
    auto texture = paint->GetTexture();
    const unsigned version = texture->Version();
    paint->UseRoundBrush(Blue, 6);
    paint->Stamp(10, 12);
    paint->Stamp(50, 52);
    EXPECT_EQ(texture->Version(), version); // nothing goes up before the frame's end
    auto onScreen = [&](float x, float y, const eng::Texture& picture) {
        const eng::Vector2 n = Screen(x, y);
        return picture.GetPixel(int(n.x * picture.Width()), int((1 - n.y) * picture.Height()));
    };
    auto picture = engine->RenderPicture();
    EXPECT_EQ(texture->Version(), version + 1);
    EXPECT_GT(onScreen(10, 12, *picture).b, 0.9f);
    EXPECT_GT(onScreen(50, 52, *picture).b, 0.9f);
    EXPECT_LT(onScreen(30, 32, *picture).b, 0.6f);
    // Later strokes on other rows go up too, each in its own frame.
    paint->Stamp(30, 32);
    picture = engine->RenderPicture();
    EXPECT_GT(onScreen(30, 32, *picture).b, 0.9f);
    EXPECT_EQ(texture->Version(), version + 2);
    engine->Step(3);
    EXPECT_EQ(texture->Version(), version + 2); // nothing painted, nothing uploaded
}

TEST_F(AreaPaintTest, TheSharedContentPictureIsNeverPainted) {
    auto original = eng::Resources::Load<eng::Texture>("Textures/Cars/Body0");
    ASSERT_NE(original, nullptr);
    const std::vector<uint8_t> before = original->Pixels();
    ASSERT_NE(paint->GetTexture(), original);
    paint->UseRoundBrush(Blue, 30);
    paint->Stamp(256, 128);
    EXPECT_EQ(original->Pixels(), before);
    EXPECT_NE(paint->GetTexture()->Pixels(), before);
}

TEST_F(AreaPaintTest, ThePictureForSavingRunsTopRowFirst) {
    UseOpaqueCanvas(16, 8);
    paint->UseSticker(BrushRow({{10, 20, 30, 255}}));
    paint->Stamp(15, 7); // the top-right pixel
    const eng::Image picture = paint->Picture();
    ASSERT_EQ(picture.Width(), 16);
    ASSERT_EQ(picture.Height(), 8);
    const uint8_t* corner = picture.PixelAt(15, 0);
    EXPECT_EQ((std::vector<uint8_t>{corner[0], corner[1], corner[2]}), (std::vector<uint8_t>{10, 20, 30}));
    EXPECT_EQ(picture.PixelAt(15, 7)[0], 128);
}

TEST_F(AreaPaintTest, WhileTheFingerMovesTheToolSoundsAndSparklesAndStopsOnLift) {
    paint->UsePencil();
    engine->ClearTrace();
    eng::Object* effect = paint->GetObject().FindChild("PencilParticle");
    ASSERT_NE(effect, nullptr);
    auto* particles = effect->GetComponent<eng::ParticleSystem>();
    ASSERT_NE(particles, nullptr);
    auto* sound = paint->GetObject().FindChild("Audio")->GetComponent<eng::AudioSource>();
    ASSERT_NE(sound, nullptr);
    Down(256, 128);
    EXPECT_FALSE(sound->IsPlaying()) << "a touch alone makes no sound";
    for (int x = 260; x < 300; x += 4)
        Move(float(x), 128);
    EXPECT_TRUE(engine->Traced("sound", "pencil"));
    EXPECT_TRUE(sound->IsPlaying());
    EXPECT_TRUE(particles->IsPlaying());
    EXPECT_GT(particles->ParticleCount(), 0);
    EXPECT_EQ(particles->_StartColor, paint->_PaintColor);
    // The effect follows the finger.
    const eng::Vector3 finger =
        paint->GetTransform().TransformPoint({(296.5f - 256) / 100, (128.5f - 128) / 100, 0});
    EXPECT_NEAR(effect->GetTransform().Position().x, finger.x, 0.05f);
    EXPECT_NEAR(effect->GetTransform().Position().y, finger.y, 0.05f);
    Up(296, 128);
    EXPECT_FALSE(sound->IsPlaying());
    EXPECT_FALSE(particles->IsPlaying());
    // Another tool brings its own effect and sound.
    paint->UseSpray(eng::Resources::Load<eng::Texture>("Area Paint/Brushes/Spray"), Blue);
    EXPECT_EQ(paint->GetObject().FindChild("PencilParticle"), nullptr);
    EXPECT_NE(paint->GetObject().FindChild("SprayParticle"), nullptr);
    Down(256, 128);
    Move(270, 128);
    EXPECT_TRUE(engine->Traced("sound", "spray"));
    Up(270, 128);
}

} // namespace
