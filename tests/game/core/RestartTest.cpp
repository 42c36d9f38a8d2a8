// The test scenes' restart button: a click on it reloads the scene that is loaded now.
#include "game/core/Restart.h"
#include "engine/core/Object.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

namespace {

TEST(RestartTest, AClickOnItReloadsTheCurrentScene) {
    TestEngine engine(TestEngine::FixturesDir());
    engine.LoadScene("other");
    eng::Object* root = eng::Object::Create("UI Root");
    root->AddComponent<eng::UIRoot>();
    eng::Object* button = eng::Object::Create("Restart", root);
    button->SetLayer(root->Layer());
    button->AddComponent<eng::UISprite>()->SetSize(200, 200);
    button->AddComponent<Restart>();
    engine.Step();
    engine.ClearTrace();

    engine.Tap(0.5f, 0.5f); // the middle of the screen, on the button
    engine.Step();
    EXPECT_EQ(engine.CountTraced("scene-loaded", "other"), 1);
}

} // namespace
