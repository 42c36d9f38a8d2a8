// What a frame costs as the engine counts it (FrameStats), and the cheaper ways pictures go out:
// opaque work without blending, the ground's fill as strips that meet without a gap.
#include "engine/core/FrameStats.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TerrainRenderer.h"
#include "tests/engine/render/RenderFixture.h"

using namespace rendertest;

namespace {

TEST_F(RenderTest, AFrameCountsItsDrawsTextureSwitchesAndTriangles) {
    // Two squares share a picture and one has its own; drawn in order: shared, shared, own.
    auto* first = Square("first", Red, {-2, 0});
    auto* second = Square("second", Red, {0, 0});
    second->SetSprite(first->GetSprite());
    auto* third = Square("third", Green, {2, 0});
    third->_SortingOrder = 1;
    engine.Step();
    const eng::FrameCounts& frame = eng::FrameStats::Last();
    EXPECT_EQ(frame.textureSwitches, 1);
    EXPECT_EQ(frame.triangles, 6);
    EXPECT_GE(frame.draws, 2);
    EXPECT_LE(frame.draws, 3) << "a copy each on the software renderer at most";
    EXPECT_GT(frame.ms, 0);

    // Off screen, nothing reaches the renderer.
    for (auto* s : {first, second, third})
        s->GetTransform().SetPosition({50, 0, 0});
    engine.Step();
    EXPECT_EQ(eng::FrameStats::Last().draws, 0);
    EXPECT_EQ(eng::FrameStats::Last().triangles, 0);
}

TEST_F(RenderTest, FramesAreFiledUnderTheSceneTheyShowed) {
    engine.Step(3);
    const auto summaries = eng::FrameStats::Summaries();
    ASSERT_EQ(summaries.size(), 1u);
    EXPECT_EQ(summaries[0].frames, 3);
    EXPECT_LE(summaries[0].medianMs, summaries[0].p95Ms);
    EXPECT_LE(summaries[0].p95Ms, summaries[0].worstMs);
    const std::string line = eng::FrameStats::FormatLine(summaries[0]);
    EXPECT_EQ(line.rfind("stats " + summaries[0].scene + " frames=3 median_ms=", 0), 0u) << line;
    EXPECT_NE(line.find(" steps_allocs="), std::string::npos) << line;
}

TEST_F(RenderTest, SeeThroughWorkStillBlendsOverWhatIsBelow) {
    camera->_BackgroundColor = Red;
    auto tex = std::make_shared<eng::Texture>(4, 4, Blue);
    eng::Object* o = eng::Object::Create("Picture");
    o->GetTransform().SetLocalScale({100, 100, 1});
    auto* sprite = o->AddComponent<eng::SpriteRenderer>();
    sprite->SetSprite(eng::Sprite::FromTexture(tex));
    auto picture = engine.RenderPicture();
    EXPECT_TRUE(SameColor(At(picture, 0.5f, 0.5f), Blue)) << "an opaque picture covers";

    sprite->_Color = {1, 1, 1, 0.5f};
    picture = engine.RenderPicture();
    EXPECT_TRUE(SameColor(At(picture, 0.5f, 0.5f), {0.5f, 0, 0.5f, 1})) << "a half-faded one mixes";

    // A painted hole in a picture that was opaque shows what is below once uploaded.
    sprite->_Color = eng::Color::White();
    tex->SetPixel(3, 3, eng::Color::Clear());
    tex->ApplyRows(3, 1);
    picture = engine.RenderPicture();
    EXPECT_TRUE(SameColor(At(picture, 1.5f, 1.5f), Red)) << "the hole";
    EXPECT_TRUE(SameColor(At(picture, -1.5f, -1.5f), Blue));
}

TEST_F(RenderTest, GroundFillIsSolidBelowItsLineAndDarkensWithDepth) {
    // A bumpy line of short segments at odd widths: the strips under them must meet on every column.
    std::vector<eng::Vector2> points;
    for (int i = 0; i <= 40; ++i)
        points.push_back({-7 + float(i) * 0.3537f, (i % 3 == 0 ? 0.4f : 0.1f) - float(i % 5) * 0.07f});
    eng::Object* ground = eng::Object::Create("Ground");
    auto* terrain = ground->AddComponent<eng::TerrainRenderer>();
    terrain->_Depth = 6;
    terrain->_TopColor = {0.6f, 0.4f, 0.2f, 1};
    terrain->_BottomColor = {0.2f, 0.1f, 0.05f, 1};
    terrain->SetPoints(points);
    auto picture = engine.RenderPicture();
    // Below the lowest point of the line, every pixel is ground: no background column between strips.
    int gaps = 0;
    for (int x = 0; x < picture->Width(); ++x)
        for (int y = 0; y < 360 - 40; y += 7)
            if (SameColor(picture->GetPixel(x, y), Background)) ++gaps;
    EXPECT_EQ(gaps, 0);
    // The colour follows depth: darker towards the bottom of the screen.
    const eng::Color high = picture->GetPixel(640, 300), low = picture->GetPixel(640, 5);
    EXPECT_GT(high.r, low.r + 0.05f);
    // Above the line, the background.
    EXPECT_TRUE(SameColor(picture->GetPixel(640, 360 + 60), Background));
}

} // namespace
