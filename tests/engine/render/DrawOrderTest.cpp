// What ends up on top, and where sprites land: sorting layers, orders, creation order, atlas
// regions and pivots, flips, the overlay pass.
#include "engine/core/Template.h"
#include "engine/render/Overlay.h"
#include "engine/render/RenderSystem.h"
#include "tests/engine/render/RenderFixture.h"

using namespace rendertest;

namespace {

// The three squares lie on the same spot, so the centre pixel shows whichever is drawn last. They
// are created once, red then green then blue, and that creation order settles ties in every case.
TEST_F(RenderTest, SortingLayerThenOrderThenCreationDecidesWhatIsOnTop) {
    auto* red = Square("red", Red, {0, 0});
    auto* green = Square("green", Green, {0, 0});
    auto* blue = Square("blue", Blue, {0, 0});
    // Only red changes layer; green and blue keep theirs throughout. In the "Background" row red's
    // order 100 still loses to green's 11, because the order is compared only within one layer.
    struct Case {
        const char* redLayer;
        int redOrder, greenOrder, blueOrder;
        eng::Color top;
    } cases[] = {
        {"Foreground", 0, 10, 10, Red}, // a later layer beats any order
        {"Default", 0, 10, 10, Blue},   // same layer and order: the later-created one
        {"Default", 0, 11, 10, Green},  // higher order
        {"Background", 100, 11, 10, Green}, {"Default", 12, 11, 10, Red},
        {"NoSuchLayer", 12, 11, 10, Red}, // unknown names draw as Default
    };
    for (const Case& c : cases) {
        // The squares are reused, so each case sets the layer and all three orders again and
        // nothing carries over from the case before.
        red->_SortingLayer = c.redLayer;
        red->_SortingOrder = c.redOrder;
        green->_SortingOrder = c.greenOrder;
        blue->_SortingOrder = c.blueOrder;
        auto pic = engine.RenderPicture();
        EXPECT_TRUE(SameColor(At(pic, 0, 0), c.top)) << c.redLayer << " " << c.redOrder;
    }
    EXPECT_TRUE(engine.Traced("log", "Unknown sorting layer \"NoSuchLayer\""));
}

// One world unit is 100 screen pixels and the world origin is at (640, 360), so a sprite at (-1,
// 0) is centred on (540, 360).
TEST_F(RenderTest, AtlasRegionsAndPivotsPlaceSpritesPixelExact) {
    // Atlas.png is 64 x 32: left half red, top-right quarter green, bottom-right quarter blue.
    auto* top = eng::Object::Create("top");
    top->GetTransform().SetPosition({-1, 0, 0});
    top->AddComponent<eng::SpriteRenderer>()->SetSprite("Textures/Atlas#top"); // 32 x 16, pivot centre
    auto* bottom = eng::Object::Create("bottom");
    bottom->GetTransform().SetPosition({1, 1, 0});
    bottom->AddComponent<eng::SpriteRenderer>()->SetSprite("Textures/Atlas#bottom"); // pivot bottom-left
    auto* whole = eng::Object::Create("whole");
    whole->GetTransform().SetPosition({0, -2, 0});
    whole->AddComponent<eng::SpriteRenderer>()->SetSprite("Textures/Atlas"); // 64 x 32, centred
    auto pic = engine.RenderPicture();

    // "top": 32 x 16 screen pixels centred on (540, 360).
    EXPECT_TRUE(SameColor(pic->GetPixel(540 - 16, 360 - 8), Green));
    // 32 x 16 around (540, 360) covers columns 524 to 555 and rows 352 to 367. The far corner is
    // therefore at +15 and +7, and column 523 is already background.
    EXPECT_TRUE(SameColor(pic->GetPixel(540 + 15, 360 + 7), Green));
    EXPECT_TRUE(SameColor(pic->GetPixel(540 - 17, 360), Background));
    EXPECT_TRUE(SameColor(pic->GetPixel(540, 360 + 9), Background));
    // "bottom": its bottom-left corner on (740, 460).
    EXPECT_TRUE(SameColor(pic->GetPixel(740, 460), Blue));
    // With the pivot in its corner the region grows right and up from (740, 460), so its last
    // pixel is (740 + 31, 460 + 15).
    EXPECT_TRUE(SameColor(pic->GetPixel(771, 475), Blue));
    EXPECT_TRUE(SameColor(pic->GetPixel(739, 465), Background));
    EXPECT_TRUE(SameColor(pic->GetPixel(750, 459), Background));
    // The whole picture keeps its orientation: red left, green top right, blue bottom right.
    EXPECT_TRUE(SameColor(pic->GetPixel(640 - 20, 160), Red));
    EXPECT_TRUE(SameColor(pic->GetPixel(640 + 20, 160 + 10), Green));
    EXPECT_TRUE(SameColor(pic->GetPixel(640 + 20, 160 - 10), Blue));
}

TEST_F(RenderTest, FlipsScaleRotationAndColourApply) {
    auto* o = eng::Object::Create("whole");
    auto* r = o->AddComponent<eng::SpriteRenderer>();
    r->SetSprite("Textures/Atlas");
    r->_FlipX = true;
    auto pic = engine.RenderPicture();
    EXPECT_TRUE(SameColor(pic->GetPixel(640 + 20, 360), Red)) << "flipped: red on the right";
    // FlipX is undone first, so the right half is green over blue again and FlipY alone has to
    // swap them.
    r->_FlipX = false;
    r->_FlipY = true;
    pic = engine.RenderPicture();
    EXPECT_TRUE(SameColor(pic->GetPixel(640 + 20, 360 + 10), Blue)) << "flipped: blue on top";
    r->_FlipY = false;
    // Doubled, the picture is 128 x 64 and covers columns 576 to 703, so a sample 50 pixels from
    // the centre hits it only if the scale was applied.
    o->GetTransform().SetLocalScale({2, 2, 1});
    o->GetTransform().SetAngle(180);
    r->_Color = {1, 1, 1, 0.5f};
    pic = engine.RenderPicture();
    EXPECT_TRUE(SameColor(pic->GetPixel(640 + 50, 360), {0.5f, 0, 0, 1}))
        << "turned half a turn, half see-through";
    // Half a turn brings the green and blue quarters to the left and puts blue above green; each
    // shows at half strength over the black background.
    EXPECT_TRUE(SameColor(pic->GetPixel(640 - 40, 360 + 20), {0, 0, 0.5f, 1}));
    EXPECT_TRUE(SameColor(pic->GetPixel(640 - 40, 360 - 20), {0, 0.5f, 0, 1}));
}

// Two different failures: an atlas that exists but lacks the region, and a picture that does not
// exist. Each has its own message.
TEST_F(RenderTest, MissingSpritesDrawNothingAndSayWhy) {
    auto* o = eng::Object::Create("ghost");
    auto* r = o->AddComponent<eng::SpriteRenderer>();
    r->SetSprite("Textures/Atlas#nothere");
    auto* p = eng::Object::Create("ghost2");
    p->AddComponent<eng::SpriteRenderer>()->SetSprite("Textures/Nowhere");
    auto pic = engine.RenderPicture();
    EXPECT_TRUE(SameColor(At(pic, 0, 0), Background));
    EXPECT_TRUE(engine.Traced("log", "There is no region nothere in the atlas Textures/Atlas"));
    EXPECT_TRUE(engine.Traced("log", "There is no picture Textures/Nowhere"));
}

TEST_F(RenderTest, CopiesKeepSpritesChosenByCode) {
    auto* o = eng::Object::Create("decoration");
    auto* r = o->AddComponent<eng::SpriteRenderer>();
    r->SetSprite(eng::Sprite::Load("Textures/Atlas#top"));
    r->_SortingOrder = 35;
    auto* copy = eng::Instantiate(o);
    auto* rc = copy->GetComponent<eng::SpriteRenderer>();
    // Checked first because two empty sprites would also compare equal below.
    ASSERT_TRUE(rc->GetSprite());
    EXPECT_EQ(rc->GetSprite(), r->GetSprite()) << "the same cached region";
    EXPECT_EQ(rc->_SortingOrder, 35);
}

TEST_F(RenderTest, OverlayDrawsOverTheWorldForOneFrame) {
    Square("red", Red, {0, 0});
    eng::Overlay::DrawRect({0, 0, 100, 50}, Blue); // top-left corner, y down
    auto pic = engine.RenderPicture();
    EXPECT_TRUE(SameColor(pic->GetPixel(10, 719), Blue));
    // The rectangle is 50 pixels high from the top, rows 719 down to 670 in the read picture, so
    // row 659 lies below it.
    EXPECT_TRUE(SameColor(pic->GetPixel(10, 719 - 60), Background));
    pic = engine.RenderPicture();
    EXPECT_TRUE(SameColor(pic->GetPixel(10, 719), Background)) << "the queue is cleared every frame";

    // A drawer runs in every pass while its owner is enabled: a white fade at half strength.
    int passes = 0;
    // This camera serves only as the drawer's owner: it clears nothing and its empty mask draws no
    // layer, so any change in the picture comes from the drawer.
    auto* fader = eng::Object::Create("fade")->AddComponent<eng::Camera>();
    fader->_Clear = false;
    fader->_CullingMask = 0;
    // The counter is captured by reference, so it must outlive every picture in which the drawer
    // runs.
    eng::Overlay::AddDrawer(*fader, [&passes] {
        ++passes;
        eng::Overlay::FillScreen({1, 1, 1, 0.5f});
    });
    pic = engine.RenderPicture();
    // Half white over red (1, 0, 0) gives 0.5 + 0.5 * 1 = 1 for red and 0.5 for green and blue.
    EXPECT_TRUE(SameColor(At(pic, 0, 0), {1, 0.5f, 0.5f, 1}));
    fader->SetEnabled(false);
    pic = engine.RenderPicture();
    EXPECT_TRUE(SameColor(At(pic, 0, 0), Red));
    // One run for the one picture drawn while the owner was enabled, although two cameras were
    // enabled then.
    EXPECT_EQ(passes, 1);
}

} // namespace
