// The front screens from content, headless: the logo's tap window and its move on, the title's
// languages and the play button's lock, the home button and the back key held down.
#include "engine/core/Object.h"
#include "engine/core/Platform.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIRoot.h"
#include "game/core/App.h"
#include "game/core/MgrLevel.h"
#include "game/frontend/Home.h"
#include "game/frontend/MS_Logo.h"
#include "game/frontend/QuitApp.h"
#include "game/frontend/Title.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

namespace {

using eng::Object;

class Front : public ::testing::Test {
protected:
    void TearDown() override { eng::Platform::SetLanguage(eng::SystemLanguage::English); }

    /// Starts scene `name` and runs its first frame.
    void Open(const std::string& name) {
        engine.LoadScene(name);
        engine.Step();
        start = Now();
    }
    float Now() const { return eng::Time::TimeSinceStart(); }
    /// Runs until `seconds` after the scene started.
    void RunTo(float seconds) {
        while (Now() - start < seconds)
            engine.Step();
    }
    Object* Find(const std::string& name) { return engine.Engine().FindObject(name); }
    /// Taps the middle of the screen.
    void TapMiddle() { engine.Tap(0.5f, 0.5f); }
    /// Taps a widget by its place on the screen.
    void TapWidget(Object* widget) {
        eng::UIRoot* root = eng::UIRoot::Of(*widget);
        ASSERT_NE(root, nullptr);
        eng::Vector3 s = root->GetCamera()->WorldToScreenPoint(widget->GetTransform().Position());
        eng::Vector2 p = eng::Input::ScreenToNormalized({s.x, s.y});
        engine.Tap(p.x, p.y);
    }
    int Requests(const std::string& scene) const { return engine.CountTraced("load-requested", scene); }

    TestEngine engine;
    float start = 0;
};

TEST_F(Front, TheLogoIgnoresAnEarlyTapAndLeavesOnceOnALaterOne) {
    Open("logo");
    RunTo(0.3f);
    TapMiddle();
    EXPECT_EQ(Requests("title"), 0) << "a tap at 0.3 s does nothing";
    RunTo(0.6f);
    TapMiddle();
    EXPECT_EQ(Requests("title"), 1) << "a tap at 0.6 s leaves at once";
    engine.RunFor(6);
    EXPECT_EQ(Requests("title"), 1) << "no second request at 5 s";
    EXPECT_TRUE(engine.Traced("scene-loaded", "title"));
}

TEST_F(Front, TheLogoMovesOnByItselfAfterFiveSeconds) {
    Open("logo");
    RunTo(4.9f);
    EXPECT_EQ(Requests("title"), 0);
    RunTo(5.1f);
    EXPECT_EQ(Requests("title"), 1);
    EXPECT_TRUE(engine.Traced("sound", "truck_off"));
}

TEST_F(Front, TheSplashPlaysTheStudioSoundsAndGoesToTheLogo) {
    Open("splash");
    engine.RunFor(4.5f);
    for (const char* sound : {"plomvy_idea", "plomvy_aha", "plomvy_water", "plomvy_new_brand", "plomvy_end"})
        EXPECT_TRUE(engine.Traced("sound", sound)) << sound;
    EXPECT_EQ(Requests("logo"), 1);
}

TEST_F(Front, TheChineseTitleAddsItsSecondLineAndShadowLater) {
    struct Case {
        eng::SystemLanguage language;
        bool chinese;
    };
    for (Case c :
         {Case{eng::SystemLanguage::English, false}, Case{eng::SystemLanguage::ChineseSimplified, true},
          Case{eng::SystemLanguage::Chinese, true}, Case{eng::SystemLanguage::ChineseTraditional, false}}) {
        SCOPED_TRACE(int(c.language));
        eng::Platform::SetLanguage(c.language);
        Open("title");
        auto shown = [&](const char* name) { return Find(name) != nullptr; };
        EXPECT_EQ(shown("Title CN"), c.chinese);
        EXPECT_EQ(shown("Title EN"), !c.chinese);
        RunTo(0.9f);
        EXPECT_FALSE(shown("Title CN2"));
        RunTo(1.1f);
        EXPECT_EQ(shown("Title CN2"), c.chinese);
        EXPECT_FALSE(shown("Shadow"));
        RunTo(1.6f);
        EXPECT_EQ(shown("Shadow"), c.chinese);
    }
}

TEST_F(Front, ThePlayButtonListensFromThreeSecondsOnAndLeavesOnce) {
    Open("title");
    Object* play = Find("Play");
    ASSERT_NE(play, nullptr);
    RunTo(2.5f);
    TapWidget(play);
    EXPECT_EQ(Requests("newcar"), 0) << "locked for the first 3 s";
    RunTo(3.2f);
    TapWidget(play);
    EXPECT_EQ(Requests("newcar"), 1);
    EXPECT_TRUE(engine.Traced("sound", "index_truck_press"));
    TapWidget(play);
    engine.Step(30);
    EXPECT_EQ(Requests("newcar"), 1);
}

TEST_F(Front, TheTitleRoadNeverRunsOut) {
    Open("title");
    auto* title = static_cast<Title*>(nullptr);
    engine.Engine().ForEachObject([&](Object& o) {
        if (auto* t = o.GetComponent<Title>()) title = t;
    });
    ASSERT_NE(title, nullptr);
    for (int i = 0; i < 4; ++i) {
        engine.RunFor(5, 0.02f);
        float car = title->_Car->GetTransform().LocalPosition().x;
        for (Object* page : {title->_Page1.Get(), title->_Page2.Get()})
            EXPECT_LE(car - page->GetTransform().LocalPosition().x, Title::PageBehind + 1);
    }
}

TEST_F(Front, TheHomeButtonWaitsASecondThenLeavesWithItsLoadMode) {
    EXPECT_EQ(Home::ModeFor("newcar"), LoadMode::LoadingCacheStreamFadeInAsync)
        << "the garage uncovers itself";
    EXPECT_EQ(Home::ModeFor("selectexp"), LoadMode::LoadingCacheStreamFadeAsync);
    Open("selectexp");
    Object* home = Find("Home");
    ASSERT_NE(home, nullptr);
    Home* button = home->GetComponent<Home>();
    RunTo(0.5f);
    TapWidget(home);
    EXPECT_TRUE(button->Closed()) << "presses in the first second are ignored";
    RunTo(1.2f);
    TapWidget(home);
    EXPECT_FALSE(button->Closed());
    EXPECT_EQ(Requests("newcar"), 1);
    EXPECT_TRUE(engine.Traced("sound", "button_press"));
    engine.RunFor(0.6f);
    TapWidget(home);
    EXPECT_EQ(Requests("newcar"), 1);
}

// A back key held down gives one scene change, and a key still held when the next screen opens
// does nothing there until it is let go.
TEST_F(Front, AHeldBackKeyChangesTheSceneOnce) {
    for (const char* scene : {"selectexp", "exp1"}) {
        SCOPED_TRACE(scene);
        engine.ClearTrace();
        Open(scene);
        engine.KeyDown(eng::Input::BackKey);
        engine.RunFor(4);
        EXPECT_EQ(engine.CountTraced("load-requested"), 1);
        EXPECT_TRUE(engine.Traced("scene-loaded", "newcar"));
        engine.KeyUp(eng::Input::BackKey);
        engine.Step(2);
    }
}

TEST_F(Front, AKeyHeldFromTheScreenBeforeWaitsForItsRelease) {
    engine.KeyDown(eng::Input::BackKey);
    engine.Step();
    Open("selectexp");
    engine.RunFor(1);
    EXPECT_EQ(Requests("newcar"), 0);
    engine.KeyUp(eng::Input::BackKey);
    engine.Step(2);
    engine.PressKey(eng::Input::BackKey);
    engine.Step(3);
    EXPECT_EQ(Requests("newcar"), 1);
}

TEST_F(Front, TheBackKeyOnTheTitleQuits) {
    Open("title");
    engine.PressKey(eng::Input::BackKey);
    engine.Step(3);
    EXPECT_TRUE(engine.Engine().QuitRequested());
}

} // namespace
