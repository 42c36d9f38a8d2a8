// The parental gate on its real template, touched through the widget toolkit.
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/ui/UILabel.h"
#include "tests/game/frontend/GateFixture.h"

#include <set>

namespace {

class NumLockViewTest : public GateFixture {
protected:
    void SetUp() override {
        GateFixture::SetUp();
        engine.LoadScene("grownups");
    }
    /// Frames of 1/60 s: game time stands still while paused, so RunFor would never end.
    void RealFor(float seconds) { engine.Step(int(seconds * 60 + 0.5f)); }
    void TearDown() override {
        eng::Time::SetTimeScale(1);
        GateFixture::TearDown();
    }
};

TEST_F(NumLockViewTest, ThreeDifferentNumbersAndTheSumOnExactlyOneButton) {
    NumLockView* gate = OpenGate();
    ASSERT_NE(gate, nullptr);
    std::set<int> rightIndices, sums;
    for (int draw = 0; draw < 2000; ++draw) {
        gate->NewPuzzle();
        auto [a, b] = gate->Addends();
        auto answers = gate->Answers();
        ASSERT_TRUE(a >= 1 && a <= 5 && b >= 1 && b <= 4) << a << " + " << b;
        ASSERT_EQ(answers[size_t(gate->AnswerIndex())], a + b);
        ASSERT_EQ(std::set<int>(answers.begin(), answers.end()).size(), 3u);
        for (int n : answers)
            ASSERT_TRUE(n >= 1 && n <= 9);
        rightIndices.insert(gate->AnswerIndex());
        sums.insert(a + b);
        for (size_t i = 0; i < 3; ++i)
            ASSERT_EQ(gate->_AnsNums[i]->Text(), std::to_string(answers[i]));
        ASSERT_EQ(gate->_AddNum1->Text(), std::to_string(a));
    }
    EXPECT_EQ(rightIndices.size(), 3u) << "the right sum lands on every button";
    EXPECT_EQ(sums, (std::set<int>{2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST_F(NumLockViewTest, TheRightAnswerPassesOnceEvenWhenPaused) {
    eng::Time::SetTimeScale(0);
    NumLockView* gate = OpenGate();
    eng::Ref<eng::Object> popup(&gate->GetObject());
    eng::Object* right = Answer(gate, gate->AnswerIndex());
    const eng::Vector3 slot = gate->_QuePos->GetTransform().LocalPosition();
    RealFor(NumLockView::ReadSeconds);
    Down(*right);
    RealFor(0.1f);
    EXPECT_GT(right->GetTransform().LocalScale().x, 0.8f) << "the press bounce runs in real time";
    Up(*right);
    Tap(*right); // a second release right after: ignored
    RealFor(0.4f);
    EXPECT_EQ(right->GetTransform().LocalPosition(), slot) << "the answer slid into the slot";
    EXPECT_EQ(passed, 0) << "the action waits half a second";
    RealFor(0.15f);
    EXPECT_EQ(passed, 1);
    RealFor(0.2f);
    EXPECT_FALSE(popup) << "gone 0.6 s after the release";
    EXPECT_EQ(passed, 1) << "one action per pass";
}

TEST_F(NumLockViewTest, AWrongAnswerShakesAndClosesWithoutTheAction) {
    eng::Time::SetTimeScale(0);
    NumLockView* gate = OpenGate();
    eng::Ref<eng::Object> popup(&gate->GetObject());
    eng::Object* wrong = WrongAnswer(gate);
    eng::Object* right = Answer(gate, gate->AnswerIndex());
    Down(*wrong);
    RealFor(0.06f);
    EXPECT_NE(gate->_Anses[0]->Parent()->GetTransform().LocalPosition().x, 0)
        << "the panel shakes while paused";
    Up(*wrong);
    EXPECT_TRUE(gate->Decided());
    Tap(*right); // pressing the buttons in turn no longer gets through
    RealFor(1.5f);
    EXPECT_FALSE(popup);
    EXPECT_EQ(passed, 0);
}

TEST_F(NumLockViewTest, TheRightAnswerBeforeTheSumCouldBeReadCloses) {
    NumLockView* gate = OpenGate();
    eng::Ref<eng::Object> popup(&gate->GetObject());
    Tap(*Answer(gate, gate->AnswerIndex()));
    engine.RunFor(1.5f);
    EXPECT_FALSE(popup);
    EXPECT_EQ(passed, 0);
}

TEST_F(NumLockViewTest, ClosingNeverPasses) {
    for (int way = 0; way < 2; ++way) {
        SCOPED_TRACE(way == 0 ? "close button" : "beside the panel");
        NumLockView* gate = OpenGate();
        int cancelled = 0;
        gate->SetCallbacks([this] { ++passed; }, [&] { ++cancelled; });
        eng::Ref<eng::Object> popup(&gate->GetObject());
        if (way == 0)
            Tap(*gate->_Close);
        else {
            auto s = ScreenAt({-500, -250});
            engine.Tap(s.x, s.y);
        }
        engine.RunFor(1);
        EXPECT_FALSE(popup);
        EXPECT_EQ(cancelled, 1);
    }
    EXPECT_EQ(passed, 0);
}

} // namespace
