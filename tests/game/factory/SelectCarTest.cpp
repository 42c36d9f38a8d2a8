// The body selection from content: a tap on a body starts a new car of it in the factory, once. The
// leave-the-level popup: it pauses the game, its close button resumes and its yes button leaves.
#include "engine/core/Object.h"
#include "engine/core/Platform.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIRoot.h"
#include "game/core/App.h"
#include "game/core/FadeScene.h"
#include "game/data/MgrData.h"
#include "game/factory/CarButton.h"
#include "game/frontend/ConfirmView.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using eng::Object;

class SelectCar : public ::testing::Test {
protected:
    void SetUp() override {
        engine.LoadScene("selectcar");
        engine.RunFor(0.5f);
    }
    // Aims at the object's place as the main camera sees it, then runs two frames for the tap to
    // take effect. The pointer is used unchecked, so the object must exist.
    void Tap(const Object* o) {
        eng::Vector3 s = eng::Camera::Main()->WorldToScreenPoint(o->GetTransform().Position());
        eng::Vector2 p = eng::Input::ScreenToNormalized({s.x, s.y});
        engine.Tap(p.x, p.y);
        engine.Step(2);
    }
    Object* Body(int id) { return engine.Engine().FindObject("Body " + std::to_string(id)); }

    TestEngine engine;
};

TEST_F(SelectCar, OneButtonPerBodyEachStartingANewCarOfItInTheFactoryOnce) {
    for (int id = 0; id < 4; ++id) {
        ASSERT_NE(Body(id), nullptr);
        // The number in the object's name equals the button's id, which lets the taps below pick a
        // body by name.
        EXPECT_EQ(Body(id)->GetComponent<CarButton>()->_ID, id);
    }
    // Sets a value that differs from a new car's -1, so the check below can tell a replaced car
    // from an old one that only changed its body.
    App::Data()->_Car->_TopLightID = 3; // what the garage left
    Tap(Body(2));
    // Neither another body nor the first one again may start a second load or change the car
    // already chosen.
    Tap(Body(1));
    Tap(Body(2));
    EXPECT_EQ(engine.CountTraced("load-requested"), 1);
    EXPECT_TRUE(engine.Traced("load-requested", "builder"));
    EXPECT_EQ(*App::Data()->_Car, CarData(2)) << "a new car of the body tapped first";
    EXPECT_TRUE(App::Data()->_Car->_BodyName.empty());
    EXPECT_EQ(App::Data()->_Car->_TopLightID, -1);
    EXPECT_FALSE(Body(2)->GetComponent<eng::Collider2D>()->Enabled());
    // The collider of Body 1 is still enabled although its tap had no effect, so the once-only
    // rule does not rest on switching off every collider.
    EXPECT_TRUE(Body(1)->GetComponent<eng::Collider2D>()->Enabled());
}

class Confirm : public ::testing::Test {
protected:
    void SetUp() override {
        engine.LoadScene("selectexp");
        engine.RunFor(0.5f);
    }
    // Reuses the scene's widget root or makes one, and returns null if the popup can't be added,
    // so callers assert on the result first. The destination is set before the popup's first frame
    // runs.
    ConfirmView* Open(const std::string& backTo) {
        eng::UIRoot* root = eng::UIRoot::Find();
        if (!root) root = Object::Create("UI Root")->AddComponent<eng::UIRoot>();
        Object* popup = eng::UIRoot::AddChild(&root->GetObject(), "Confirm/ConfirmView");
        if (!popup) return nullptr;
        auto* view = popup->GetComponent<ConfirmView>();
        view->_BackLevelName = backTo;
        engine.Step();
        return view;
    }
    // Raises the click on the button's listener directly, without a touch, so these tests don't
    // depend on where the buttons lie on the screen.
    void Click(const eng::Ref<Object>& button) {
        eng::UIEventListener::Get(*button).Click.Raise(*button);
        engine.Step();
    }

    TestEngine engine;
};

TEST_F(Confirm, ThePopupPausesTheGameAndCloseResumesIt) {
    ConfirmView* view = Open("title");
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(eng::Time::TimeScale(), 0.0f);
    EXPECT_TRUE(view->_English->ActiveSelf());
    EXPECT_FALSE(view->_Chinese->ActiveSelf());
    Click(view->closeButton);
    // Waiting is done in frames while the popup is open: with a time scale of 0, game time stands
    // still and a wait measured in it would not end.
    engine.Step();
    EXPECT_EQ(eng::Time::TimeScale(), 1.0f);
    EXPECT_EQ(ConfirmView::Find(), nullptr);
    EXPECT_FALSE(engine.Traced("load-requested"));
}

TEST_F(Confirm, OnAChineseDeviceTheChineseMessageShows) {
    eng::Platform::SetLanguage(eng::SystemLanguage::ChineseSimplified);
    ConfirmView* view = Open("title");
    // The language is needed only while the popup opens. It is put back before the first
    // assertion, because a failed ASSERT returns at once and would leave later tests in Chinese.
    eng::Platform::SetLanguage(eng::SystemLanguage::English);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->_Chinese->ActiveSelf());
    EXPECT_FALSE(view->_English->ActiveSelf());
}

TEST_F(Confirm, ARemovedPopupGivesTheGameItsTimeBack) {
    ConfirmView* view = Open("title");
    ASSERT_NE(view, nullptr);
    // Removes the popup without either button, so the time scale has to be restored by the removal
    // itself.
    eng::Destroy(&view->GetObject());
    engine.Step();
    EXPECT_EQ(eng::Time::TimeScale(), 1.0f);
}

/// Yes leaves for the named scene; the garage is entered with the screen kept white (it uncovers
/// itself), any other scene with the cover lifted by the change.
struct BackCase {
    const char* scene;
    bool keptCovered;
};
// Takes the parameter through the interface class because Confirm is already a test fixture.
// TestWithParam would bring in a second ::testing::Test base.
class ConfirmBack : public Confirm, public ::testing::WithParamInterface<BackCase> {};

TEST_P(ConfirmBack, YesLeavesWithTheTransitionOfItsDestination) {
    ConfirmView* view = Open(GetParam().scene);
    ASSERT_NE(view, nullptr);
    Click(view->trueButton);
    EXPECT_EQ(eng::Time::TimeScale(), 1.0f);
    EXPECT_TRUE(engine.Traced("load-requested", GetParam().scene));
    // Allows ten seconds counted in frames of 1/60 s, about 600 steps, so the loop ends even if
    // the scene never loads. What is left then tells a timeout from success.
    float left = 10;
    while (left > 0 && !engine.Traced("scene-loaded", GetParam().scene)) {
        engine.Step();
        left -= 1.0f / 60;
    }
    ASSERT_GT(left, 0);
    engine.RunFor(0.05f);
    // The cover is read shortly after the load. For the garage it must still be exactly 1; for the
    // other scene it need only have begun to lift, not be gone.
    EXPECT_EQ(FadeScene::Instance()->Alpha() == 1.0f, GetParam().keptCovered);
}

// The scene name becomes the test name, so each one must be unique and made of characters that
// GoogleTest accepts.
INSTANTIATE_TEST_SUITE_P(Destinations, ConfirmBack,
                         ::testing::Values(BackCase{"newcar", true}, BackCase{"selectexp", false}),
                         [](const auto& p) { return std::string(p.param.scene); });

} // namespace

namespace {

/// The way back from the garage, the body selection and the factory: the back key, held, asks once; the home
/// button (after its first second) leads to the same scene.
struct WayBackCase {
    const char* scene;
    const char* backTo;
};
class WayBack : public ::testing::TestWithParam<WayBackCase> {
protected:
    TestEngine engine;
};

TEST_P(WayBack, TheBackKeyHeldDownLeadsBackOnce) {
    engine.LoadScene(GetParam().scene);
    engine.RunFor(1.2f);
    engine.KeyDown("Escape");
    // The key stays down over many frames, so a request made again on each of them would raise the
    // count above one.
    engine.RunFor(0.6f);
    engine.KeyUp("Escape");
    engine.Step();
    EXPECT_EQ(engine.CountTraced("load-requested"), 1);
    EXPECT_TRUE(engine.Traced("load-requested", GetParam().backTo));
}

TEST_P(WayBack, TheHomeButtonLeadsBack) {
    engine.LoadScene(GetParam().scene);
    // Waits past the button's first second, in which it ignores presses.
    engine.RunFor(1.2f);
    eng::Object* home = engine.Engine().FindObject("Home");
    ASSERT_NE(home, nullptr);
    // Taps a fixed point near the top left corner. The lookup above only proves that the button
    // exists, so moving it in the layout means changing these coordinates too.
    engine.Tap(0.06f, 0.1f);
    engine.Step(2);
    EXPECT_TRUE(engine.Traced("load-requested", GetParam().backTo));
}

INSTANTIATE_TEST_SUITE_P(Screens, WayBack,
                         ::testing::Values(WayBackCase{"newcar", "title"}, WayBackCase{"selectcar", "newcar"},
                                           WayBackCase{"builder", "newcar"}),
                         [](const auto& p) { return std::string(p.param.scene); });

} // namespace
