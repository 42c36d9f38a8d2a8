// The white cover is drawn over the whole picture, after the scene, at its current opacity.
#include "game/core/FadeScene.h"
#include "engine/render/Texture.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

namespace {

TEST(FadeSceneTest, CoverPaintsThePictureWhiteAndClearingUncoversIt) {
    TestEngine engine;
    engine.LoadScene("splash");
    FadeScene::Instance()->Begin(1, 0);
    auto covered = engine.RenderPicture();
    ASSERT_NE(covered, nullptr);
    eng::Color middle = covered->GetPixel(covered->Width() / 2, covered->Height() / 2);
    EXPECT_GT(middle.r, 0.99f);
    EXPECT_GT(middle.g, 0.99f);
    EXPECT_GT(middle.b, 0.99f);

    FadeScene::FadeIn();
    engine.RunFor(0.5f);
    auto clear = engine.RenderPicture();
    eng::Color after = clear->GetPixel(clear->Width() / 2, clear->Height() / 2);
    EXPECT_LT(after.r + after.g + after.b, 2.9f) << "the scene shows through once the fade cleared";
}

} // namespace
