// Position and alpha tweens: forward and backward, delay, curve, pausing, real time.
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "tests/engine/ui/UIFixture.h"

using namespace uitest;
using eng::Vector3;

namespace {

// Steps position and alpha tweens in fixed 0.02 s frames and checks where they stand part way and
// after their end. Waits that must see an end run a little longer than the tween, so those values
// are compared exactly, while midpoints get a tolerance because the frame count need not land on
// the exact half.
constexpr float Dt = 0.02f;

TEST_F(UITest, PositionTweenRunsForwardAndBack) {
    eng::Object* o = Square("mover", {0, 0});
    auto* tw = eng::TweenPosition::Begin(*o, 1, {100, 50, 0});
    // The second call returns the same component, so one object never has two tweens writing its
    // position here.
    EXPECT_EQ(eng::TweenPosition::Begin(*o, 1, {100, 50, 0}), tw) << "a new tween takes over the old one";
    engine.RunFor(0.5f, Dt);
    EXPECT_NEAR(o->GetTransform().LocalPosition().x, 50, 1.5f);
    // 0.5 + 0.6 = 1.1 s, just past the 1 s duration, so the end value must be exact.
    engine.RunFor(0.6f, Dt);
    EXPECT_EQ(o->GetTransform().LocalPosition(), Vector3(100, 50, 0));
    EXPECT_FALSE(tw->Running());

    bool finished = false;
    tw->onFinished = [&] { finished = true; };
    tw->PlayBackward();
    engine.RunFor(0.5f, Dt);
    EXPECT_NEAR(o->GetTransform().LocalPosition().x, 50, 1.5f);
    tw->SetEnabled(false); // switched off, it holds where it is
    engine.RunFor(0.5f, Dt);
    EXPECT_NEAR(o->GetTransform().LocalPosition().x, 50, 1.5f);
    tw->SetEnabled(true);
    // The half second spent switched off does not count: 0.5 s of the way back is left, and 0.6 s
    // covers it.
    engine.RunFor(0.6f, Dt);
    EXPECT_EQ(o->GetTransform().LocalPosition(), Vector3(0, 0, 0));
    EXPECT_TRUE(finished);
}

TEST_F(UITest, TweenDelayCurveAndTimeScale) {
    eng::Object* o = Square("mover", {0, 0});
    auto* tw = o->AddComponent<eng::TweenPosition>();
    tw->_From = {0, 0, 0};
    tw->_To = {100, 0, 0};
    tw->_Delay = 0.5f;
    // Keys are time and value: at half time the value is 1.2, so x passes its target of 100 and
    // reaches 120 before settling.
    tw->_Curve = {{0, 0}, {0.5f, 1.2f}, {1, 1}};
    tw->PlayForward();
    engine.RunFor(0.4f, Dt);
    EXPECT_EQ(o->GetTransform().LocalPosition().x, 0) << "still waiting";
    engine.RunFor(0.6f, Dt); // 0.5 s into the run: the curve's overshoot
    EXPECT_NEAR(o->GetTransform().LocalPosition().x, 120, 4);
    engine.RunFor(0.6f, Dt);
    EXPECT_EQ(o->GetTransform().LocalPosition().x, 100);

    // With the game paused only a tween that ignores the time scale moves.
    eng::Time::SetTimeScale(0);
    auto* scaled = eng::TweenPosition::Begin(*Square("scaled", {0, 0}), 0.5f, {10, 0, 0});
    auto* real = eng::TweenPosition::Begin(*Square("real", {0, 0}), 0.5f, {10, 0, 0});
    real->_IgnoreTimeScale = true;
    // 40 frames of 0.02 s are 0.8 s of real time, enough for the 0.5 s tween that ignores the
    // scale.
    engine.Step(40, Dt);
    eng::Time::SetTimeScale(1);
    EXPECT_EQ(scaled->GetTransform().LocalPosition().x, 0);
    EXPECT_EQ(real->GetTransform().LocalPosition().x, 10);
}

TEST_F(UITest, AlphaTweenFadesWidgetsPanelsAndWorldSprites) {
    eng::Object* button = Square("button", {0, 0});
    auto* sprite = button->GetComponent<eng::UISprite>();
    EventLog log;
    log.Listen(*button);
    eng::TweenAlpha::Begin(*button, 0.4f, 0);
    engine.RunFor(0.2f, Dt);
    EXPECT_NEAR(sprite->Alpha(), 0.5f, 0.06f);
    engine.RunFor(0.3f, Dt);
    EXPECT_EQ(sprite->Alpha(), 0);
    Tap({0, 0});
    EXPECT_FALSE(log.Has("press+")) << "a faded-out button takes no presses";
    // Begin starts from the current alpha, which is 0 here, and aims at 1.
    auto* back = eng::TweenAlpha::Begin(*button, 0.4f, 1);
    back->PlayBackward(); // backward from 1 runs toward the start value, 0: nothing changes
    engine.RunFor(0.5f, Dt);
    EXPECT_EQ(sprite->Alpha(), 0);
    back->PlayForward();
    engine.RunFor(0.5f, Dt);
    EXPECT_EQ(sprite->Alpha(), 1);
    Tap({0, 0});
    EXPECT_TRUE(log.Has("click"));

    // A panel fades as a whole; a world sprite's colour fades.
    auto* panel = root->GetObject().AddComponent<eng::UIPanel>();
    // A duration of 0 applies the value at once: the check below runs with no frame in between.
    eng::TweenAlpha::Begin(root->GetObject(), 0, 0.25f);
    EXPECT_EQ(panel->Alpha(), 0.25f);
    EXPECT_EQ(sprite->Alpha(), 1);
    // The sprite keeps its own alpha of 1, and the panel's multiplies it: 1 x 0.25 = 0.25.
    EXPECT_NEAR(sprite->FinalAlpha(), 0.25f, 1e-6f);
    eng::Object* world = eng::Object::Create("world");
    auto* sr = world->AddComponent<eng::SpriteRenderer>();
    eng::TweenAlpha::Begin(*world, 0.2f, 0.5f);
    engine.RunFor(0.3f, Dt);
    EXPECT_EQ(sr->GetColor().a, 0.5f);
}

} // namespace
