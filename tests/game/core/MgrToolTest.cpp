// Delayed calls, random repeats and the press bounces, on the real clock of a headless engine.
#include "game/core/MgrTool.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

namespace {

// Gives each test a fresh engine, a MgrTool on an object of its own and two plain objects to act
// on. Because the tool does not sit on the button, a test can destroy the button and watch the
// tool carry on.
class MgrToolTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fixed seed makes the random intervals the same in every run.
        eng::Random::Seed(7);
        tool = eng::Object::Create("tool")->AddComponent<MgrTool>();
        button = eng::Object::Create("button");
        other = eng::Object::Create("other");
    }
    float ScaleOf(eng::Object* o) const { return o->GetTransform().LocalScale().x; }

    TestEngine engine;
    MgrTool* tool = nullptr;
    eng::Object* button = nullptr;
    eng::Object* other = nullptr;
};

TEST_F(MgrToolTest, DelayCallFiresOnceAfterItsDelay) {
    int calls = 0;
    tool->DelayCall(0.5f, [&] { ++calls; });
    engine.RunFor(0.4f);
    EXPECT_EQ(calls, 0);
    engine.RunFor(0.2f);
    EXPECT_EQ(calls, 1);
    engine.RunFor(2.0f);
    EXPECT_EQ(calls, 1);
}

TEST_F(MgrToolTest, StopAllDropsPendingCallsAndRepeats) {
    int delayed = 0, repeated = 0;
    tool->DelayCall(5.0f, [&] { ++delayed; });
    tool->RepeatRandomly(
        button, [&] { ++repeated; }, 0.2f, 0.2f);
    engine.RunFor(1.0f);
    int before = repeated;
    tool->StopAll();
    engine.RunFor(6.0f);
    EXPECT_EQ(delayed, 0);
    EXPECT_EQ(repeated, before);
    EXPECT_EQ(tool->RepeatCount(), 0u);
}

TEST_F(MgrToolTest, RepeatWithEqualBoundsKeepsItsBeatAndReportsTheInterval) {
    std::vector<float> intervals;
    // The explicit function type selects the form that receives the interval; the other tests pass
    // callbacks without arguments.
    tool->RepeatRandomly(button, std::function<void(float)>([&](float v) { intervals.push_back(v); }), 2.0f,
                         2.0f);
    engine.RunFor(10.5f);
    // Beats 2 s apart fit five times into 10.5 s; one more or less is allowed for where the first
    // falls.
    ASSERT_GE(intervals.size(), 4u);
    ASSERT_LE(intervals.size(), 6u);
    for (float v : intervals)
        EXPECT_FLOAT_EQ(v, 2.0f);
}

TEST_F(MgrToolTest, RepeatEndsWhenItsOwnerIsDestroyed) {
    int calls = 0;
    tool->RepeatRandomly(
        button, [&] { ++calls; }, 0.1f, 0.1f);
    engine.RunFor(1.0f);
    EXPECT_GT(calls, 0);
    eng::Destroy(button);
    engine.Step();
    // Counted after the step that completes the destruction, so a last call within that step does
    // no harm.
    int atDeath = calls;
    engine.RunFor(1.0f);
    EXPECT_EQ(calls, atDeath);
    EXPECT_EQ(tool->RepeatCount(), 0u);
}

TEST_F(MgrToolTest, SameButtonTwiceWithinHalfASecondBouncesOnce) {
    tool->PopScale(button, 0);
    engine.RunFor(0.05f);
    tool->PopScale(button, 0);
    engine.RunFor(0.05f);
    // Taken 0.1 s after the first press and 0.05 s after the second, which falls inside the guard
    // time.
    float firstPeak = ScaleOf(button);
    EXPECT_GT(firstPeak, 1.1f);
    engine.RunFor(1.0f);
    EXPECT_NEAR(ScaleOf(button), 1.0f, 1e-3f);
}

TEST_F(MgrToolTest, LargeBounceGuardsPerButtonSmallBounceGuardsAll) {
    tool->PopScale(button, 0);
    tool->PopScale(other, 0);
    engine.RunFor(0.07f);
    EXPECT_GT(ScaleOf(button), 1.1f);
    EXPECT_GT(ScaleOf(other), 1.1f);
    // Lets the large bounces end, so the small ones start from a scale of 1.
    engine.RunFor(1.0f);

    auto* third = eng::Object::Create("third");
    tool->PopScaleSmall(button, 0);
    tool->PopScaleSmall(third, 0);
    engine.RunFor(0.07f);
    EXPECT_GT(ScaleOf(button), 1.04f);
    // The press on button came first and blocks the one on third, although it is a different
    // object.
    EXPECT_FLOAT_EQ(ScaleOf(third), 1.0f);
}

TEST_F(MgrToolTest, LargeBounceReadsTheScaleAfterItsDelaySmallBounceBefore) {
    tool->PopScale(button, 0.2f);
    // Set during the 0.2 s delay, so the bounce starts from 2 and returns there.
    button->GetTransform().SetLocalScale({2, 2, 2});
    engine.RunFor(1.5f);
    EXPECT_NEAR(ScaleOf(button), 2.0f, 1e-3f);

    engine.RunFor(1.0f);
    other->GetTransform().SetLocalScale({1, 1, 1});
    tool->PopScaleSmall(other, 0.2f);
    // This change comes too late: the small bounce already noted 1 when it was called and puts
    // that back.
    other->GetTransform().SetLocalScale({3, 3, 3});
    engine.RunFor(1.5f);
    EXPECT_NEAR(ScaleOf(other), 1.0f, 1e-3f);
}

} // namespace
