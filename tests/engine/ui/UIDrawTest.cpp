// What the widget root draws: widgets over the world in layout units, the demo scene, labels.
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "tests/engine/ui/UIFixture.h"

using namespace uitest;

namespace {

TEST_F(UITest, DemoSceneDrawsItsWidgets) {
    engine.LoadScene("ui_demo");
    auto pic = engine.RenderPicture();
    ASSERT_TRUE(pic);
    eng::Color c = pic->GetPixel(640, 400);
    EXPECT_FALSE(std::abs(c.r - 0.55f) < 0.02f && std::abs(c.b - 0.96f) < 0.02f)
        << c.r << " " << c.g << " " << c.b;
}

} // namespace
