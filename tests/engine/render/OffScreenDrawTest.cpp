// Drawing far past the screen's edges on the real software renderer: huge and turned sprites, widgets
// drawn at world size without their root, labels and pictures that are not numbers. What lies off
// screen is dropped, what reaches onto it is cut to it, and the picture stays the right one.
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "tests/engine/render/RenderFixture.h"

#include <limits>

using namespace rendertest;

namespace {

TEST_F(RenderTest, ASpriteScaledFarUpAndTurnedCoversTheScreenWithTheRightPixels) {
    // The whole atlas (64 x 32 pixels) at 300 times its size: red left, green and blue on the right.
    auto* o = eng::Object::Create("huge");
    o->AddComponent<eng::SpriteRenderer>()->SetSprite("Textures/Atlas");
    o->GetTransform().SetLocalScale({300, 300, 1});
    for (float angle : {0.0f, 180.0f, 30.0f}) {
        o->GetTransform().SetAngle(angle);
        auto pic = engine.RenderPicture();
        ASSERT_TRUE(pic) << angle;
        if (angle == 0) {
            EXPECT_TRUE(SameColor(pic->GetPixel(620, 360), Red));
            EXPECT_TRUE(SameColor(pic->GetPixel(660, 370), Green));
            EXPECT_TRUE(SameColor(pic->GetPixel(660, 350), Blue));
        } else if (angle == 180) {
            EXPECT_TRUE(SameColor(pic->GetPixel(660, 360), Red));
            EXPECT_TRUE(SameColor(pic->GetPixel(620, 350), Green));
            EXPECT_TRUE(SameColor(pic->GetPixel(620, 370), Blue));
        }
        // The red half reaches past the screen's left edge.
        if (angle != 180) {
            for (auto [x, y] : {std::pair{0, 0}, {0, 719}, {1, 360}})
                EXPECT_TRUE(SameColor(pic->GetPixel(x, y), Red)) << angle << " at " << x << "," << y;
        }
    }
}

TEST_F(RenderTest, ASpriteReachingOntoTheScreenIsCutAtItsOwnEdge) {
    // A square 1000 units wide whose right edge is the screen's middle (world x = 0).
    auto* wall = Square("wall", Red, {-500, 0}, 1);
    wall->GetTransform().SetLocalScale({1000, 1000, 1});
    for (float angle : {0.0f, 90.0f, 180.0f}) {
        wall->GetTransform().SetAngle(angle);
        auto pic = engine.RenderPicture();
        EXPECT_TRUE(SameColor(pic->GetPixel(0, 0), Red)) << angle;
        EXPECT_TRUE(SameColor(pic->GetPixel(638, 700), Red)) << angle;
        EXPECT_TRUE(SameColor(pic->GetPixel(642, 20), Background)) << angle;
        EXPECT_TRUE(SameColor(pic->GetPixel(1279, 719), Background)) << angle;
    }
}

TEST_F(RenderTest, SpritesFarAwayOrAtScalesBeyondNumbersDrawNothing) {
    Square("visible", Green, {0, 0});
    auto* far = Square("far", Red, {1e6f, 1e6f});
    far->GetTransform().SetLocalScale({300, 300, 1});
    auto* endless = Square("endless", Red, {0, 0});
    endless->GetTransform().SetLocalScale({3e38f, std::numeric_limits<float>::infinity(), 1});
    auto* nan = Square("nan", Red, {std::numeric_limits<float>::quiet_NaN(), 0});
    nan->GetTransform().SetLocalScale({300, 300, 1});
    auto pic = engine.RenderPicture();
    ASSERT_TRUE(pic);
    EXPECT_TRUE(SameColor(pic->GetPixel(640, 360), Green));
    EXPECT_TRUE(SameColor(pic->GetPixel(100, 100), Background));
}

TEST_F(RenderTest, AWidgetTreeWithoutItsRootDrawsAtWorldSizeWithoutHarm) {
    // Widgets are hundreds of layout units across; without a root the world camera shows them at
    // 100 pixels a unit: tens of thousands of pixels, turned.
    auto* panel = eng::Object::Create("orphan widgets");
    panel->GetTransform().SetAngle(30);
    auto* back = eng::Object::Create("back", panel)->AddComponent<eng::UISprite>();
    back->SetSprite("Textures/Atlas");
    back->SetSize(1024, 576);
    auto* label = eng::Object::Create("label", panel)->AddComponent<eng::UILabel>();
    label->_FontSize = 40;
    label->SetText("Hello");
    label->GetTransform().SetLocalScale({300, 300, 1});
    label->_Color = Red;
    auto pic = engine.RenderPicture();
    ASSERT_TRUE(pic);
    // The picture's red half lies left of the middle, its green and blue quarters right of it.
    EXPECT_TRUE(SameColor(pic->GetPixel(100, 360), Red));
    EXPECT_FALSE(SameColor(pic->GetPixel(1180, 360), Red));
    EXPECT_FALSE(SameColor(pic->GetPixel(1180, 360), Background));
}

} // namespace
