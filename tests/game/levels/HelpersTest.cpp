// The scene helpers: frame animations of widget sprites, animation sounds, the visibility range,
// animators running only in view, drifting clouds and the wide-screen placement.
#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UISprite.h"
#include "game/core/App.h"
#include "game/levels/AE_Audio.h"
#include "game/levels/AutoAnimatorEnable.h"
#include "game/levels/CloudMove.h"
#include "game/levels/CloudSmartMove.h"
#include "game/levels/Detection.h"
#include "game/levels/SpriteAnimation.h"
#include "game/levels/VisibleRange.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using eng::Object;
using eng::Vector3;

// Puts small scene components on objects, steps a test engine by hand and compares what the
// components leave behind: sprite names, enabled flags, positions and traced sounds. The base
// fixture makes the app and the camera first, and the tests then build their objects around x 0. A
// component's fields are set between AddComponent and the first Step, so that its start already
// sees them. After an object is moved in or out of view, frames have to pass before the outcome is
// read. Sounds are read from the engine's trace, which is cleared before a stretch that must be
// judged alone.
constexpr float Frame = 1.0f / 60.0f;

// Holds what the tests of this file share. The sprite animation tests derive from it and so get
// the same camera and app.
class HelpersTest : public ::testing::Test {
protected:
    void SetUp() override {
        App::Instance();
        Object* cam = Object::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->GetTransform().SetPosition({0, 0, -10});
        camera = cam->AddComponent<eng::Camera>();
        camera->_OrthographicSize = 5;
    }
    /// A sprite in front of the camera (or far off screen).
    Object* Seen(const std::string& name, bool onScreen = true) {
        Object* o = Object::Create(name);
        // At x 0 the object is straight in front of the camera; x 500 is far outside its view.
        // MoveTo uses the same two places to switch visibility later on.
        o->GetTransform().SetPosition({onScreen ? 0.0f : 500.0f, 0, 0});
        o->AddComponent<eng::SpriteRenderer>()->SetSprite("Textures/Level/Objects#Coin_0");
        return o;
    }
    static void MoveTo(Object* o, float x) { o->GetTransform().SetPosition({x, 0, 0}); }

    TestEngine engine;
    eng::Camera* camera = nullptr;
};

// ---- Sprite frame animations ----

class SpriteAnimationTest : public HelpersTest {
protected:
    /// A widget sprite on the driver's atlas with an animation that has not started yet.
    SpriteAnimation* Make(const std::string& prefix, LastFrameType last = LastFrameType::Null,
                          bool autoPlay = true) {
        Object* o = Object::Create("Anim");
        o->GetTransform().SetLocalScale(
            {0.01f, 0.01f, 1}); // layout units to world units, as under a widget root
        // Points to the sprite of the latest Make call. Objects from earlier calls stay in the
        // scene, but a test that calls Make in a loop reads only the newest.
        sprite = o->AddComponent<eng::UISprite>();
        sprite->SetSprite("Textures/Driver#Default_0");
        auto* anim = o->AddComponent<SpriteAnimation>();
        // Set after AddComponent and before a frame has run, which leaves the caller time to
        // change m_Loop, m_StartHide or m_Delay as well before the first Step.
        anim->m_Prefix = prefix;
        anim->m_LastFrameType = last;
        anim->m_AutoPlay = autoPlay;
        return anim;
    }
    /// Frames of 0.1 s each: runs `n` of them and a little.
    void Frames(float n) { engine.RunFor(n * 0.1f + 0.02f, Frame); }
    eng::UISprite* sprite = nullptr;
};

TEST_F(SpriteAnimationTest, FramesComeFromTheAtlasByPrefixInTextOrder) {
    auto* anim = Make("Laugh_");
    engine.Step(1, Frame);
    EXPECT_EQ(anim->Frames(), (std::vector<std::string>{"Laugh_0", "Laugh_1", "Laugh_2"}));
    EXPECT_EQ(sprite->SpriteName(), "Laugh_0");
    // About 0.12 s pass, enough for one change of frame at 0.1 s and too little for the next one
    // at 0.2 s.
    Frames(1);
    EXPECT_EQ(sprite->SpriteName(), "Laugh_1");
    // Together with the run before this makes about 0.34 s, past the changes at 0.1, 0.2 and 0.3
    // s, so the index goes 0, 1, 2 and back to 0.
    Frames(2);
    EXPECT_EQ(sprite->SpriteName(), "Laugh_0") << "loops by default";
    EXPECT_TRUE(anim->IsPlaying());
    // The frame list is read right after the call with no step between, so SetPrefix has to
    // rebuild it at once.
    anim->SetPrefix("Happy_");
    EXPECT_EQ(anim->Frames().size(), 2u);
}

// A full sprite name works as a prefix too and gives a list of one frame. Five frame times must
// then leave the index at 0 and the sprite unchanged.
TEST_F(SpriteAnimationTest, APrefixMatchingOneSpriteNeverAdvances) {
    auto* anim = Make("Laugh_2");
    engine.Step(1, Frame);
    Frames(5);
    EXPECT_EQ(anim->FrameIndex(), 0);
    EXPECT_EQ(sprite->SpriteName(), "Laugh_2");
}

// The three end types differ in what remains after a run without looping. Empty hides the widget
// but leaves the last sprite name in place, so name and hidden flag are checked separately.
TEST_F(SpriteAnimationTest, WhatTheEndOfARunLeaves) {
    struct Case {
        LastFrameType last;
        std::string frame; // shown when the run has ended
        bool hidden;
    };
    const std::vector<Case> cases{{LastFrameType::Null, "Laugh_2", false},
                                  {LastFrameType::FirstFrame, "Laugh_0", false},
                                  {LastFrameType::Empty, "Laugh_2", true}};
    for (const Case& c : cases) {
        auto* anim = Make("Laugh_", c.last);
        // Must come before the first step; the animation starts by itself there and would
        // otherwise loop.
        anim->m_Loop = false;
        engine.Step(1, Frame);
        // Three frames of 0.1 s end after 0.3 s, so about 0.42 s is surely past the end of the
        // run.
        Frames(4);
        EXPECT_FALSE(anim->IsPlaying()) << int(c.last);
        EXPECT_EQ(sprite->SpriteName(), c.frame) << int(c.last);
        EXPECT_EQ(anim->IsHidden(), c.hidden) << int(c.last);
    }
}

// A backward run from index 0 would have nothing before it to show. Play(false) therefore jumps to
// the last frame, index 2 of three, and does so at once, without waiting for a step.
TEST_F(SpriteAnimationTest, BackwardFromFrameZeroStartsFromTheLast) {
    auto* anim = Make("Laugh_", LastFrameType::Null, false);
    // With auto play off this step starts the component but no run, so the index is still 0 when
    // Play is called.
    engine.Step(1, Frame);
    anim->Play(false);
    EXPECT_EQ(anim->FrameIndex(), 2);
    EXPECT_EQ(sprite->SpriteName(), "Laugh_2");
    Frames(1);
    EXPECT_EQ(sprite->SpriteName(), "Laugh_1");
    // Picking a frame by hand also stops the backward run, which is still going at this point.
    anim->ShowFrame(0);
    EXPECT_FALSE(anim->IsPlaying());
    anim->Hide();
    EXPECT_TRUE(anim->IsHidden());
    anim->Show();
    EXPECT_FALSE(anim->IsHidden());
}

// The delay is added to the time of the first frame: 0.5 s and 0.1 s make 0.6 s until index 1. The
// checks at about 0.3 s and 0.65 s lie on both sides of that.
TEST_F(SpriteAnimationTest, ADelayedStartShowsLaterAndHoldsTheFirstFrameLonger) {
    auto* anim = Make("Laugh_", LastFrameType::Null, false);
    anim->m_StartHide = true;
    anim->m_Delay = 0.5f;
    engine.Step(1, Frame);
    EXPECT_TRUE(anim->IsHidden());
    anim->Play(true);
    engine.RunFor(0.3f, Frame);
    EXPECT_TRUE(anim->IsHidden());
    EXPECT_EQ(anim->FrameIndex(), 0);
    engine.RunFor(0.35f, Frame);
    EXPECT_FALSE(anim->IsHidden());
    EXPECT_EQ(anim->FrameIndex(), 1);
}

// ---- Sounds called by animations ----

TEST_F(HelpersTest, RandomAnimationSoundsPlayOneOfTheNamesOnlyInView) {
    Object* o = Seen("Singer");
    auto* ae = o->AddComponent<AE_Audio>();
    engine.Step(2, Frame);
    const std::set<std::string> names{"coin_magic", "card_flip", "touch_blinking"};
    std::set<std::string> heard;
    // With three equally likely names, thirty equal picks in a row would have a chance of 3 to the
    // power of -29, so asking for two different names does not make the test unsteady.
    for (int i = 0; i < 30; ++i) {
        engine.ClearTrace();
        ae->AE_PlayRandomAudio("coin_magic card_flip touch_blinking");
        ASSERT_EQ(engine.CountTraced("sound"), 1);
        // The detail starts with the sound's name, followed by a space and its settings, as in
        // "touch_blinking volume=1 pitch=1 keyed". Only the part before the first space is kept.
        const std::string detail = engine.TraceLines().back().detail;
        heard.insert(detail.substr(0, detail.find(' ')));
    }
    for (const std::string& h : heard)
        EXPECT_TRUE(names.count(h)) << h;
    EXPECT_GE(heard.size(), 2u) << "the pick is random";
    // Out of view, the random call and both IfVisible calls must stay silent, while plain
    // PlayOneShot still sounds.
    MoveTo(o, 500);
    engine.Step(2, Frame);
    engine.ClearTrace();
    ae->AE_PlayRandomAudio("coin_magic card_flip touch_blinking");
    ae->PlayOneShotIfVisible("coin_magic");
    ae->PlayKeyedIfVisible("coin_magic");
    EXPECT_FALSE(engine.Traced("sound"));
    ae->PlayOneShot("card_flip");
    EXPECT_TRUE(engine.Traced("sound", "card_flip"));
    // Animation events reach them by name.
    engine.ClearTrace();
    // The object is still at x 500, so this also shows that PlayKeyed does not depend on
    // visibility.
    o->SendMessage("PlayKeyed", std::string("touch_blinking"));
    EXPECT_TRUE(engine.Traced("sound", "touch_blinking volume=1 pitch=1 keyed"));
}

// ---- Visibility ----

TEST_F(HelpersTest, AVisibleRangeSwitchesItsTargetWithItsOwnVisibility) {
    // No target is set on the marker, so it switches the parent it had at the start. It has to
    // leave that parent: as a child of Chain it would be switched off together with it and could
    // not bring it back.
    Object* chain = Object::Create("Chain");
    Object* marker = Seen("Marker");
    marker->GetTransform().SetParent(&chain->GetTransform());
    marker->AddComponent<VisibleRange>();
    engine.Step(2, Frame);
    Object* root = engine.Engine().FindObject(VisibleRange::RootName);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(marker->Parent(), root) << "it watches from under the shared root";
    EXPECT_TRUE(chain->ActiveSelf());
    // The range writes its state in front of the object's name: zeros in view, dashes out of view.
    EXPECT_EQ(marker->Name(), "( 0 0 )   Marker");
    MoveTo(marker, 500);
    engine.Step(2, Frame);
    EXPECT_FALSE(chain->ActiveSelf());
    EXPECT_EQ(marker->Name(), "( -  - )   Marker");
    MoveTo(marker, 0);
    engine.Step(2, Frame);
    EXPECT_TRUE(chain->ActiveSelf());

    Object* far = Seen("Far", false);
    Object* target = Object::Create("Target");
    // The target is given before the first step and is used in place of a parent, which this
    // object does not have.
    far->AddComponent<VisibleRange>()->_Target = target;
    engine.Step(2, Frame);
    EXPECT_FALSE(target->ActiveSelf()) << "a range that starts out of view switches its target off";
    EXPECT_EQ(far->Parent(), root) << "one root for all ranges";
}

TEST_F(HelpersTest, AnimatorsRunOnlyInView) {
    Object* near = Seen("Near");
    auto* nearAnim = near->AddComponent<eng::Animator>();
    Object* far = Seen("Far", false);
    auto* farAnim = far->AddComponent<eng::Animator>();
    // The objects get their frames before AutoAnimatorEnable is added. The near one is then in
    // view already and no change of visibility follows, so the component has to look at the
    // present state when it starts.
    engine.Step(2, Frame);
    near->AddComponent<AutoAnimatorEnable>();
    far->AddComponent<AutoAnimatorEnable>();
    engine.Step(2, Frame);
    EXPECT_TRUE(nearAnim->Enabled()) << "already in view when it started";
    EXPECT_FALSE(farAnim->Enabled());
    MoveTo(far, 0);
    MoveTo(near, 500);
    engine.Step(2, Frame);
    EXPECT_TRUE(farAnim->Enabled());
    EXPECT_FALSE(nearAnim->Enabled());
}

// ---- Clouds ----

TEST_F(HelpersTest, ACloudDriftsRightAndStartsAgainAtTheLeftEdge) {
    Object* band = Object::Create("Band");
    // Moves the parent away from the origin to tell local from world x: the cloud is at 104.9 in
    // the world, but its band runs from -5 to 5 in local units.
    band->GetTransform().SetPosition({100, 0, 0});
    Object* o = Object::Create("Cloud", band);
    o->GetTransform().SetLocalPosition({4.9f, 2, 0});
    auto* cloud = o->AddComponent<CloudMove>();
    cloud->_MoveWidth = 10;
    // Equal limits leave no room for a random speed. At 1 unit a second the cloud goes from 4.9 to
    // about 4.95 in the first run, and the second takes it past 5 and round to about -4.95.
    cloud->_MinSpeed = cloud->_MaxSpeed = 1;
    engine.RunFor(0.05f, Frame);
    EXPECT_GT(o->GetTransform().LocalPosition().x, 4.9f);
    engine.RunFor(0.1f, Frame);
    const Vector3 p = o->GetTransform().LocalPosition();
    EXPECT_LT(p.x, -4.8f);
    EXPECT_FLOAT_EQ(p.y, 2);
}

TEST_F(HelpersTest, AHiddenCloudComesBackAfterThreeSecondsWhereTheCameraIsThen) {
    Object* o = Seen("Cloud");
    auto* cloud = o->AddComponent<CloudSmartMove>();
    cloud->_MoveWidth = 30;
    engine.Step(1, Frame);
    // The width is meant for a 4:3 screen and scaled to the real aspect. At 16:9, for example, 30
    // becomes 40.
    const float band = 30 / 1.3333334f * camera->Aspect();
    EXPECT_FLOAT_EQ(cloud->_MoveWidth, band);
    // Falling behind the camera again and again until a wrap hides it (three in ten do).
    int wraps = 0;
    // At three in ten, 200 wraps without a hidden one have a chance of about 0.7 to the power of
    // 200, so the limit only stops an endless loop.
    while (!cloud->Hidden() && wraps < 200) {
        // The left edge of the band is at -band / 2, so -band is well beyond it and the next step
        // has to wrap the cloud.
        MoveTo(o, -band);
        engine.Step(1, eng::Time::FixedDeltaTime);
        ++wraps;
        if (!cloud->Hidden()) {
            EXPECT_NEAR(o->GetTransform().Position().x, band * 0.5f, 0.05f) << "wrapped to the right edge";
            const float s = o->GetTransform().LocalScale().x;
            EXPECT_GE(s, 0.8f);
            EXPECT_LE(s, 1.2f);
        }
    }
    ASSERT_TRUE(cloud->Hidden());
    EXPECT_FALSE(o->GetComponent<eng::SpriteRenderer>()->Enabled());
    // The camera moves while the cloud is hidden. A return position worked out at the time of the
    // wrap would be near band / 2 and fail the checks below.
    camera->GetTransform().SetPosition({40, 3, -10});
    float waited = 0;
    while (cloud->Hidden() && waited < 4) {
        engine.Step(1, Frame);
        waited += Frame;
    }
    ASSERT_FALSE(cloud->Hidden());
    // The wait is counted in whole frames of 1/60 s, so the tolerance of 0.05 s allows for about
    // three of them.
    EXPECT_NEAR(waited, CloudSmartMove::HideSeconds, 0.05f);
    EXPECT_TRUE(o->GetComponent<eng::SpriteRenderer>()->Enabled());
    const Vector3 p = o->GetTransform().Position();
    EXPECT_NEAR(p.x, 40 + band * 0.5f, 0.2f) << "on the side it wrapped to, by the camera as it is now";
    EXPECT_NEAR(p.y, 3 + cloud->HeightOffset(), 1e-3f);
}

// ---- Wide screens ----

TEST_F(HelpersTest, WideScreenPlacementOnlyAboveTwoToOne) {
    Object* button = Object::Create("Home");
    button->GetTransform().SetLocalPosition({7, 8, 9});
    struct Case {
        int width, height;
        bool moves;
    };
    // 1440 by 720 is exactly 2.0 and does not count as wide, 1480 by 720 is about 2.06 and does,
    // and 1280 by 720 is about 1.78.
    for (const Case& c : {Case{1440, 720, false}, Case{1480, 720, true}, Case{1280, 720, false}}) {
        eng::Screen::SetSize(c.width, c.height);
        button->GetTransform().SetLocalPosition({7, 8, 9});
        bool ran = false;
        Detection::IfWideScreen([&] { ran = true; });
        // An empty function has to be accepted on the wide screen as well, where it would be
        // called.
        Detection::IfWideScreen({});
        Detection::PlaceForWideScreen(button, DetectionKind::Home);
        EXPECT_EQ(ran, c.moves) << c.width;
        EXPECT_EQ(button->GetTransform().LocalPosition(), (c.moves ? Vector3{50, 8, 9} : Vector3{7, 8, 9}))
            << c.width;
    }
    struct Place {
        DetectionKind kind;
        float x;
    };
    // Place does not ask for the screen shape: the size is still the narrow 1280 by 720 here, yet
    // the buttons move. None and the value 9, which is outside the named kinds tested, leave x at
    // 7.
    for (const Place& p : {Place{DetectionKind::Home, 50}, Place{DetectionKind::Ad, -170},
                           Place{DetectionKind::AdClose, -432.3f}, Place{DetectionKind::Rate, -3.5f},
                           Place{DetectionKind::None, 7}, Place{DetectionKind(9), 7}}) {
        button->GetTransform().SetLocalPosition({7, 8, 9});
        Detection::Place(button, p.kind);
        EXPECT_EQ(button->GetTransform().LocalPosition(), (Vector3{p.x, 8, 9})) << int(p.kind);
    }
    // Has no check after it; the test only needs the call to return with a null object.
    Detection::Place(nullptr, DetectionKind::Home);
}

} // namespace
