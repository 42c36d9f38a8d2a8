// The animator: clip events calling methods by name, poses from curves, parameters and transitions,
// Play from the start, scaled and unscaled time, switching off and on.
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Answers the names the fixture clips call, as a game component would.
class Receiver : public eng::Component {
public:
    // The name the component registers under; AddComponent in the fixture attaches it by type, so
    // no scene has to mention it.
    static constexpr const char* TypeName = "AnimTestReceiver";
    static void Messages(eng::MessageTable<Receiver>& m) {
        // The strings are what clip events are matched against, not the C++ names. The three
        // methods take nothing, a string and an int, so between them they cover an event without
        // an argument and both kinds with one.
        m.Add("Begin", &Receiver::Begin).Add("End", &Receiver::End).Add("Tick", &Receiver::Tick);
    }
    void Begin() { calls.push_back("Begin@" + Stamp()); }
    void End(const std::string& text) { calls.push_back("End(" + text + ")@" + Stamp()); }
    void Tick(int n) { calls.push_back("Tick(" + std::to_string(n) + ")"); }
    // Whole hundredths of a second since the start, rounded: 1.25 s gives "125". Two stamps can
    // then be parsed and subtracted as integers.
    std::string Stamp() const { return std::to_string(int(eng::Time::TimeSinceStart() * 100 + 0.5f)); }
    std::vector<std::string> calls;
};

// Each test gets its own engine with the driver scene loaded. The three pointers only borrow
// objects living in that scene and do not own them.
class AnimatorTest : public ::testing::Test {
protected:
    AnimatorTest() : engine(TestEngine::FixturesDir() + "/render") {
        engine.LoadScene("driver");
        zubo = engine.Engine().FindObject("Zubo");
        animator = zubo->GetComponent<eng::Animator>();
        // Added after the scene has loaded, so events that come later must find a component that
        // was not there from the start.
        receiver = zubo->AddComponent<Receiver>();
    }
    TestEngine engine;
    eng::Object* zubo = nullptr;
    eng::Animator* animator = nullptr;
    Receiver* receiver = nullptr;
};

TEST_F(AnimatorTest, EventsCallMethodsByNameWithTheirArgumentOnce) {
    engine.Step(1, 0.1f);
    // Drops whatever the default state called during the first step, so the count of two below
    // belongs to Happy alone.
    receiver->calls.clear();
    animator->Play("Happy"); // plays at speed 2: events at 0 s and 0.25 s of game time from now
    EXPECT_EQ(animator->CurrentStateName(), "Happy");
    // At double speed 0.45 s plays 0.9 s of the clip: past both events, but short of its end at
    // 0.5 s of game time.
    engine.RunFor(0.45f, 0.05f);
    ASSERT_EQ(receiver->calls.size(), 2u);
    EXPECT_EQ(receiver->calls[0].rfind("Begin@", 0), 0u);
    EXPECT_EQ(receiver->calls[1].rfind("End(burst)@", 0), 0u);
    // The offsets skip "Begin@" (6 characters) and "End(burst)@" (11), leaving the stamps. The
    // tolerance of 5 below is one 0.05 s step, since an event can only be noticed when a step
    // passes it.
    int begin = std::stoi(receiver->calls[0].substr(6)), end = std::stoi(receiver->calls[1].substr(11));
    EXPECT_NEAR(end - begin, 25, 5) << "0.5 s into the clip at double speed";
    EXPECT_EQ(engine.CountTraced("log", "animation event Nobody of Animations/Bubble has no receiver"), 1);

    // Back in the looping Drive state (exit time), Tick fires once per 0.4 s cycle.
    engine.RunFor(0.1f, 0.05f);
    EXPECT_EQ(animator->CurrentStateName(), "Drive");
    receiver->calls.clear();
    // Starts the loop again from zero, so the count below does not depend on how far Drive had
    // got.
    animator->Play("Drive");
    engine.RunFor(1.0f, 0.05f);
    // 1.0 s holds two and a half cycles of 0.4 s. Three calls mean the half cycle at the end also
    // reached the event.
    EXPECT_EQ(receiver->calls, (std::vector<std::string>{"Tick(7)", "Tick(7)", "Tick(7)"}));
}

TEST_F(AnimatorTest, CurvesPoseTheObjectAndItsChildren) {
    auto* shine = zubo->FindChild("Shine");
    auto* sprite = zubo->GetComponent<eng::SpriteRenderer>();
    // Index 1 is Happy in the fixture's state list. At speed 1 the clip's seconds equal game
    // seconds, so the times below can be read straight off its curves.
    animator->_States[1]._Speed = 1;
    animator->Play("Happy");
    EXPECT_FLOAT_EQ(zubo->GetTransform().LocalScale().x, 1) << "posed at once";
    engine.RunFor(0.5f, 0.05f);
    EXPECT_NEAR(zubo->GetTransform().LocalScale().x, 1.5f, 0.03f);
    EXPECT_TRUE(shine->ActiveSelf());
    EXPECT_FLOAT_EQ(sprite->_Color.a, 1);
    // Now 0.85 s in, still before the clip ends at 1 s, so the values are Happy's own and not
    // those of the state that follows.
    engine.RunFor(0.35f, 0.05f);
    EXPECT_FALSE(shine->ActiveSelf());
    EXPECT_FLOAT_EQ(sprite->_Color.a, 0.25f) << "a step curve jumps at its key";

    animator->Play("Drive");
    engine.RunFor(0.1f, 0.05f);
    // The angle climbs 225 degrees a second: 0.1 s gives 22.5, and 0.05 s into the second round
    // gives the 11.25 checked further down.
    EXPECT_NEAR(zubo->GetTransform().LocalAngle(), 22.5f, 0.5f);
    EXPECT_EQ(sprite->GetSprite()->Name(), "left");
    engine.RunFor(0.15f, 0.05f);
    EXPECT_EQ(sprite->GetSprite()->Name(), "top");
    engine.RunFor(0.2f, 0.05f); // 0.45 s: the loop came round
    EXPECT_NEAR(zubo->GetTransform().LocalAngle(), 11.25f, 0.5f);
    EXPECT_EQ(sprite->GetSprite()->Name(), "left");
}

TEST_F(AnimatorTest, ParametersDriveTransitions) {
    EXPECT_EQ(animator->CurrentStateName(), "Drive");
    EXPECT_TRUE(animator->GetBool("IsDriving")) << "default from content";
    // The trigger only marks the wish; the test gives the animator a step to take the transition
    // before it looks at the state.
    animator->SetTrigger("Jump");
    engine.Step();
    EXPECT_EQ(animator->CurrentStateName(), "Happy");
    // Triggers are read back through GetBool. If this one stayed set, Happy could be entered again
    // after it ends.
    EXPECT_FALSE(animator->GetBool("Jump")) << "a transition uses up its trigger";
    engine.RunFor(0.6f);
    EXPECT_EQ(animator->CurrentStateName(), "Drive") << "Happy ends after its clip (0.5 s at speed 2)";

    animator->SetBool("IsDriving", false);
    // Leaves one condition met (IsDriving is false) and one not (Speed is 3). Three steps show
    // that the transition is refused, not merely late.
    animator->SetFloat("Speed", 3);
    engine.Step(3);
    EXPECT_EQ(animator->CurrentStateName(), "Drive") << "every condition must hold";
    animator->SetFloat("Speed", 0);
    engine.Step();
    EXPECT_EQ(animator->CurrentStateName(), "Sleep");
    // The conditions for Sleep still hold here, so a transition from Any could fire on each step.
    engine.Step(3);
    EXPECT_EQ(animator->CurrentStateName(), "Sleep") << "Any does not re-enter the state it leads to";

    animator->SetInteger("FlyType", 4);
    EXPECT_EQ(animator->GetInteger("FlyType"), 4);
    // Unknown names must change nothing but the log: the state stays Sleep and no exception is
    // expected.
    animator->SetBool("NoSuchParameter", true);
    animator->Play("NoSuchState");
    EXPECT_EQ(animator->CurrentStateName(), "Sleep");
    EXPECT_TRUE(engine.Traced("log", "Animator on Zubo: no parameter NoSuchParameter"));
    EXPECT_TRUE(engine.Traced("log", "Animator on Zubo: no state NoSuchState"));
    EXPECT_TRUE(engine.Traced("log", "Animator on Zubo: state Sleep") == false) << "a state may hold no clip";
}

TEST_F(AnimatorTest, UnscaledAnimatorsRunWhileTheGameIsPaused) {
    animator->_States[1]._Speed = 1;
    // The scale is static and not part of the animator, so it is set back to 1 before the later
    // steps.
    eng::Time::SetTimeScale(0);
    animator->Play("Happy");
    // 30 steps of 1/60 s make 0.5 s of real time, which is half of the 1 s clip once the mode is
    // unscaled.
    engine.Step(30, 1.0f / 60);
    EXPECT_FLOAT_EQ(animator->NormalizedTime(), 0) << "scaled time stands still";
    animator->_UpdateMode = eng::AnimatorUpdateMode::UnscaledTime;
    animator->Play("Happy"); // shakes in real time even while paused
    engine.Step(30, 1.0f / 60);
    EXPECT_NEAR(animator->NormalizedTime(), 0.5f, 0.02f);
    eng::Time::SetTimeScale(1);

    // Play restarts the state from its start; switching off freezes, on again restarts the default.
    animator->Play("Happy");
    EXPECT_FLOAT_EQ(animator->NormalizedTime(), 0);
    // Moves about 0.1 s into Happy, so the frozen position is neither the start nor the end and a
    // reset would show.
    engine.Step(6, 1.0f / 60);
    animator->SetEnabled(false);
    float frozen = animator->NormalizedTime();
    engine.Step(10);
    EXPECT_FLOAT_EQ(animator->NormalizedTime(), frozen);
    // Enabling does not resume Happy where it froze; the animator enters its default state again.
    animator->SetEnabled(true);
    EXPECT_EQ(animator->CurrentStateName(), "Drive");
}

TEST_F(AnimatorTest, AnimatorsBuiltByCodeTakeStatesAndParametersAddedLater) {
    auto* o = eng::Object::Create("coin");
    auto* a = o->AddComponent<eng::Animator>();
    eng::AnimatorStateDef spin;
    spin._Name = "Spin";
    spin._Clip = eng::Asset<eng::AnimationClip>("Animations/Spin");
    a->_States.push_back(spin);
    a->_Parameters.push_back({"Eaten", eng::AnimatorParameterType::Bool, 0});
    // The component already exists when its lists are filled, so it has to pick them up by this
    // step. The single state becomes current without a call to Play.
    engine.Step();
    EXPECT_EQ(a->CurrentStateName(), "Spin");
    a->SetBool("Eaten", true);
    EXPECT_TRUE(a->GetBool("Eaten"));
    // No complaint in the log shows that both the late state and the late parameter were found by
    // name.
    EXPECT_FALSE(engine.Traced("log", "Animator on coin"));
}

} // namespace
