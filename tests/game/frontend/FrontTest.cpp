// The front screens from content, headless: the logo's tap window and its move on, the title's
// languages and the play button's lock, the home button and the back key held down.
#include "engine/core/Object.h"
#include "engine/core/Platform.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UIWidget.h"
#include "game/car/Car.h"
#include "game/core/App.h"
#include "game/core/MgrLevel.h"
#include "game/frontend/ConfirmView.h"
#include "game/frontend/Home.h"
#include "game/frontend/MS_Logo.h"
#include "game/frontend/Menu.h"
#include "game/frontend/QuitApp.h"
#include "game/frontend/ShowResolution.h"
#include "game/frontend/Title.h"
#include "game/levels/MS_Exp.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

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

// The home button sits over the road: pressing it is the button's, so the car does not back up.
TEST_F(Front, PressingALevelsHomeButtonDoesNotDriveTheCar) {
    Open("exp1");
    RunTo(1.5f);
    Car* car = MS_Exp::LevelCar();
    ASSERT_NE(car, nullptr);
    Object* home = Find("Home");
    ASSERT_NE(home, nullptr);
    eng::UIRoot* root = eng::UIRoot::Of(*home);
    ASSERT_NE(root, nullptr);
    eng::Vector3 s = root->GetCamera()->WorldToScreenPoint(home->GetTransform().Position());
    eng::Vector2 p = eng::Input::ScreenToNormalized({s.x, s.y});
    engine.TouchDown(p.x, p.y);
    engine.Step();
    EXPECT_NE(car->GetDriveState(), DriveState::Back);
    EXPECT_NE(car->GetDriveState(), DriveState::Forward);
    engine.TouchUp(p.x, p.y);
    engine.Step();
    EXPECT_EQ(Requests("newcar"), 1) << "the button still takes its click";
}

// A back key held down gives one scene change, and a key still held when the next screen opens
// does nothing there until it is let go.
TEST_F(Front, AHeldBackKeyChangesTheSceneOnce) {
    Open("selectexp");
    engine.KeyDown(eng::Input::BackKey);
    engine.RunFor(4);
    EXPECT_EQ(engine.CountTraced("load-requested"), 1);
    EXPECT_TRUE(engine.Traced("scene-loaded", "newcar"));
    engine.KeyUp(eng::Input::BackKey);
    engine.Step(2);
}

// In a level the held key opens one leave-confirmation popup, which stops the game behind it; its
// yes button leads to the garage.
TEST_F(Front, AHeldBackKeyInALevelOpensOnePopup) {
    Open("exp1");
    engine.KeyDown(eng::Input::BackKey);
    engine.Step(60); // frames, not game time: the popup stops the game clock
    std::vector<ConfirmView*> popups;
    engine.Engine().ForEachObject([&](Object& o) {
        if (auto* view = o.GetComponent<ConfirmView>()) popups.push_back(view);
    });
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0]->_BackLevelName, "newcar");
    EXPECT_EQ(eng::Time::TimeScale(), 0.0f);
    EXPECT_EQ(engine.CountTraced("load-requested"), 0);
    engine.KeyUp(eng::Input::BackKey);
    engine.Step(2);
    popups[0]->OnConfirm();
    engine.RunFor(4);
    EXPECT_EQ(engine.CountTraced("load-requested"), 1);
    EXPECT_TRUE(engine.Traced("scene-loaded", "newcar"));
}

// The popup's pictures are not held by the level: they are decoded on workers when the key asks for
// the popup, which shows once they are in (here with the workers running beside the frames).
TEST_F(Front, ALevelsLeavePopupIsDecodedWhenAskedAndShownOnceIn) {
    Open("exp1");
    engine.Scenes().SetWaitForBackgroundWork(false);
    EXPECT_FALSE(eng::Resources::IsCached<eng::Texture>("Textures/UI/Popups"));
    engine.KeyDown(eng::Input::BackKey);
    engine.Step(1);
    auto popups = [&] {
        int n = 0;
        engine.Engine().ForEachObject([&](Object& o) { n += o.GetComponent<ConfirmView>() != nullptr; });
        return n;
    };
    EXPECT_EQ(popups(), 0) << "asked for in this frame: its pictures are on their way";
    for (int frame = 0; frame < 2000 && popups() == 0; ++frame) {
        engine.Step(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(popups(), 1);
    EXPECT_TRUE(eng::Resources::IsCached<eng::Texture>("Textures/UI/Popups"));
    EXPECT_EQ(engine.CountTraced("load-requested"), 0);
    engine.Step(5);
    EXPECT_EQ(popups(), 1) << "one press, one popup";
    engine.KeyUp(eng::Input::BackKey);
    engine.Step(2);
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

// The development helpers: the scene menu's third button loads the third built-in scene at once,
// and the wide window is asked for when the component is made.
TEST_F(Front, TheSceneMenuAndTheWideWindow) {
    Open("selectexp");
    Object::Create("Dev")->AddComponent<Menu>();
    engine.Step(2);
    const float w = float(eng::Screen::Width()), h = float(eng::Screen::Height());
    engine.Tap((w - Menu::FromRight + Menu::ButtonWidth / 2) / w,
               (Menu::ButtonTops[2] + Menu::ButtonHeight / 2) / h);
    engine.Step(2);
    EXPECT_TRUE(engine.Traced("scene-loaded", "title"));
    EXPECT_FALSE(Menu::LoadBuiltIn(3));

    Object::Create("Wide")->AddComponent<ShowResolution>();
    int width = 0, height = 0;
    bool fullscreen = true;
    ASSERT_TRUE(eng::Screen::TakeResolutionRequest(width, height, fullscreen));
    EXPECT_EQ(width, 1920);
    EXPECT_EQ(height, 886);
    EXPECT_FALSE(fullscreen);
}

/// Where a picture widget shows opaque pixels: its rectangle cut to the picture's opaque part.
eng::Rect OpaqueBounds(const eng::UITexture& widget) {
    const eng::Rect r = widget.WorldBounds();
    const std::shared_ptr<eng::Texture> picture = widget.GetTexture();
    if (!picture) return r;
    const int w = picture->Width(), h = picture->Height();
    int left = w, right = -1, bottom = h, top = -1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (picture->GetPixel(x, y).a > 0.5f) {
                left = std::min(left, x), right = std::max(right, x);
                bottom = std::min(bottom, y), top = std::max(top, y);
            }
    if (right < 0) return {r.x, r.y, 0, 0};
    const float sx = r.w / float(w), sy = r.h / float(h);
    return {r.x + float(left) * sx, r.y + float(bottom) * sy, float(right - left + 1) * sx,
            float(top - bottom + 1) * sy};
}

/// The layout rectangles of the shown widgets at and below `top` (inactive and empty ones left out);
/// pictures count by their opaque part.
std::vector<eng::Rect> ShownRects(Object* top) {
    std::vector<eng::Rect> rects;
    if (!top) return rects;
    std::vector<eng::UIWidget*> widgets;
    top->GetComponentsInChildren(widgets);
    for (eng::UIWidget* w : widgets) {
        if (!w->GetObject().ActiveInHierarchy() || w->Size().x <= 0 || w->Size().y <= 0) continue;
        const auto* picture = dynamic_cast<const eng::UITexture*>(w);
        rects.push_back(picture ? OpaqueBounds(*picture) : w->WorldBounds());
    }
    return rects;
}

// On every landscape shape, from 4:3 to 21:9, the corner pieces of the title (the grown-ups' buttons
// at the top right, the house-ad strip slid in at the top left) stay on the screen and off the title
// artwork, in both languages. Screens wider than 2:1 move them to their wide-screen places.
TEST(TitleLayout, TheCornerPiecesStayClearOfTheTitleOnEveryShape) {
    // Nothing here looks at pixels drawn: frames are only stepped.
    TestEngine engine{TestEngine::GameContentDir(), {}, TestEngine::Drawing::Off};
    struct Shape {
        int w, h;
    };
    for (eng::SystemLanguage language :
         {eng::SystemLanguage::English, eng::SystemLanguage::ChineseSimplified})
        for (Shape s : {Shape{1024, 768}, Shape{1280, 720}, Shape{2160, 1080}, Shape{1560, 720},
                        Shape{2340, 1080}, Shape{2400, 1080}, Shape{1680, 720}}) {
            SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h) + " language " +
                         std::to_string(int(language)));
            eng::Screen::SetSize(s.w, s.h);
            eng::Platform::SetLanguage(language);
            engine.LoadScene("title");
            engine.RunFor(1.6f, 0.05f); // the Chinese second line and shadow are in
            auto find = [&](const char* name) { return engine.Engine().FindObject(name); };
            Object* adTop = find("Ad Top");
            Object* slide = adTop ? adTop->FindChild("Strip/Slide") : nullptr;
            ASSERT_NE(slide, nullptr);
            slide->GetTransform().SetLocalPosition({}); // where the strip slides in to
            const eng::Rect screen = eng::UIRoot::Find()->GetCamera()->WorldViewRect();
            const std::vector<eng::Rect> title = ShownRects(find("Title Anchor"));
            ASSERT_FALSE(title.empty());
            std::vector<eng::Rect> corners = ShownRects(find("Grown-ups"));
            const std::vector<eng::Rect> strip = ShownRects(slide->FindChild("BG"));
            ASSERT_EQ(strip.size(), 1u);
            corners.push_back(strip[0]);
            for (const eng::Rect& c : corners) {
                EXPECT_TRUE(screen.Contains({c.x, c.y}) && screen.Contains({c.x + c.w, c.y + c.h}))
                    << "off the screen at " << c.x << ", " << c.y;
                for (const eng::Rect& t : title)
                    EXPECT_FALSE(c.Overlaps(t)) << "a corner piece at " << c.x << ", " << c.y << " (" << c.w
                                                << " x " << c.h << ") covers the title";
            }
        }
    eng::Screen::SetSize(1280, 720);
    eng::Platform::SetLanguage(eng::SystemLanguage::English);
}

/// The game's content with a stand-in leave-confirmation popup: every folder of the real content
/// linked into a temporary one, plus "Confirm/ConfirmView" as a plain widget object.
class FrontWithPopup : public ::testing::Test {
protected:
    static std::string ContentWithPopup() {
        namespace fs = std::filesystem;
        const fs::path dir = TestEngine::MakeTempDir();
        for (const fs::directory_entry& e : fs::directory_iterator(TestEngine::GameContentDir()))
            fs::create_directory_symlink(e.path(), dir / e.path().filename());
        fs::remove(dir / "Confirm");
        fs::create_directory(dir / "Confirm");
        std::ofstream(dir / "Confirm" / "ConfirmView.json")
            << R"({"name": "ConfirmView", "components": [{"type": "UISprite", "_Sprite": "Textures/UI/Popups#ConfirmPanel"}]})";
        return dir.string();
    }
    void TearDown() override { std::filesystem::remove_all(content); }

    std::string content = ContentWithPopup();
    TestEngine engine{content};
};

TEST_F(FrontWithPopup, AHeldBackKeyInALevelOpensExactlyOnePopup) {
    engine.LoadScene("exp1");
    engine.Step(5);
    engine.KeyDown(eng::Input::BackKey);
    engine.RunFor(3);
    int popups = 0;
    engine.Engine().ForEachObject([&](Object& o) { popups += o.Name() == "ConfirmView"; });
    EXPECT_EQ(popups, 1);
    EXPECT_EQ(engine.CountTraced("load-requested"), 0)
        << "the popup offers the way out; the key does not leave";
    // Closing the popup while the key is still held opens no second one; the next press does.
    engine.Engine().ForEachObject([](Object& o) {
        if (o.Name() == "ConfirmView") eng::Destroy(&o);
    });
    engine.Step(10);
    EXPECT_EQ(engine.Engine().FindObject("ConfirmView"), nullptr);
    engine.KeyUp(eng::Input::BackKey);
    engine.Step(2);
    engine.PressKey(eng::Input::BackKey);
    engine.Step(3);
    EXPECT_NE(engine.Engine().FindObject("ConfirmView"), nullptr);
}

} // namespace
