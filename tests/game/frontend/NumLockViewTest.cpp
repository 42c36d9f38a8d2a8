// The parental gate on its real template, touched through the widget toolkit.
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/ui/UILabel.h"
#include "tests/game/frontend/GateFixture.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

// Loads the screen but opens no gate, so each test chooses when the reading time starts to run.
// The time scale is global to the engine, and a test that pauses would leave the tests after it at
// 0 if TearDown did not put it back to 1.
class NumLockViewTest : public GateFixture {
protected:
    void SetUp() override {
        GateFixture::SetUp();
        engine.LoadScene("grownups");
    }
    void TearDown() override {
        eng::Time::SetTimeScale(1);
        GateFixture::TearDown();
    }
};

TEST_F(NumLockViewTest, ThreeDifferentNumbersAndTheSumOnExactlyOneButton) {
    NumLockView* gate = OpenGate();
    ASSERT_NE(gate, nullptr);
    std::set<int> rightIndices, sums;
    // The sums run from 1 + 1 = 2 to 5 + 4 = 9. If all 20 pairs are equally likely, 2 and 9 each
    // come from a single pair, about 100 times in 2000 draws, so the final check for every sum has
    // plenty of room.
    for (int draw = 0; draw < 2000; ++draw) {
        gate->NewPuzzle();
        auto [a, b] = gate->Addends();
        auto answers = gate->Answers();
        ASSERT_TRUE(a >= 1 && a <= 5 && b >= 1 && b <= 4) << a << " + " << b;
        ASSERT_EQ(answers[size_t(gate->AnswerIndex())], a + b);
        // Three different numbers, one of which was just found to be the sum, mean that no second
        // button can show the right answer.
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

TEST_F(NumLockViewTest, TwoSumsHeldToTheEndPassOnceEvenWhenPaused) {
    // With game time stopped, the gate can only move on by real time, which is why this test waits
    // with RealFor throughout.
    eng::Time::SetTimeScale(0);
    NumLockView* gate = OpenGate();
    eng::Ref<eng::Object> popup(&gate->GetObject());
    // Taken before the first answer moves, as the place each right answer must slide to.
    const eng::Vector3 slot = gate->_QuePos->GetTransform().LocalPosition();
    for (int round = 0; round < NumLockView::Rounds; ++round) {
        SCOPED_TRACE("sum " + std::to_string(round + 1));
        RealFor(NumLockView::ReadSeconds);
        // Looked up anew in each round, because the next sum may put the right answer on another
        // button. Its home is noted before the press, while it still stands there.
        eng::Object* right = Answer(gate, gate->AnswerIndex());
        const eng::Vector3 home = right->GetTransform().LocalPosition();
        Down(*right);
        RealFor(0.1f);
        EXPECT_GT(right->GetTransform().LocalScale().x, 0.8f) << "the press bounce runs in real time";
        RealFor(NumLockView::HoldSeconds / 2);
        // Held so far: 0.1 s plus half the hold, a share of 0.5 + 0.1 / HoldSeconds. For a hold of
        // 2 s that would be 0.55.
        EXPECT_NEAR(gate->HoldProgress(), 0.55f, 0.05f);
        EXPECT_TRUE(gate->_HoldBar->ActiveSelf()) << "the bar fills while the answer is held";
        // The two halves and the 0.1 s before them go just past the full hold, so the round is
        // counted while the finger is still down.
        RealFor(NumLockView::HoldSeconds / 2);
        EXPECT_EQ(gate->SolvedRounds(), round + 1);
        EXPECT_FALSE(gate->_HoldBar->ActiveSelf());
        Up(*right); // letting go after the bar is full is no answer
        RealFor(0.3f);
        EXPECT_EQ(right->GetTransform().LocalPosition(), slot) << "the answer slid into the slot";
        // About 0.4 s since the bar filled: 0.1 s of extra hold and 0.3 s here. The next wait
        // brings it to about 0.65 s, past the half second.
        EXPECT_EQ(passed, 0) << "the action waits half a second after the last sum";
        RealFor(0.25f);
        if (round + 1 < NumLockView::Rounds) {
            EXPECT_EQ(right->GetTransform().LocalPosition(), home) << "back for the next sum";
        }
    }
    EXPECT_EQ(passed, 1);
    Tap(*Answer(gate, gate->AnswerIndex())); // input after the pass: ignored
    RealFor(0.2f);
    EXPECT_FALSE(popup) << "gone 0.6 s after the last sum";
    EXPECT_EQ(passed, 1) << "one action per pass";
}

// Every way a right answer still fails: the popup closes and the action never runs.
TEST_F(NumLockViewTest, ARightAnswerNotHeldAsAGrownUpDoesCloses) {
    NumLockView* gate = nullptr;
    // Captures `gate` by reference and asks for the answer at the moment of the call. The cases
    // are built while `gate` is still null, and each one acts on the gate the loop opens for it.
    auto right = [&] { return Answer(gate, gate->AnswerIndex()); };
    struct Case {
        const char* label;
        float wait; // after the popup opens
        std::function<void()> act;
    };
    const std::vector<Case> cases{
        {"let go early", NumLockView::ReadSeconds,
         [&] {
             Down(*right());
             RealFor(NumLockView::HoldSeconds - 0.3f);
             Up(*right());
         }},
        {"pressed before the sum could be read", 0.5f,
         [&] {
             Down(*right());
             // Longer than the full hold, so the early press is the only thing wrong with this
             // answer.
             RealFor(NumLockView::HoldSeconds + 0.1f);
             Up(*right());
         }},
        {"a second finger during the hold", NumLockView::ReadSeconds,
         [&] {
             Down(*right());
             RealFor(0.5f);
             engine.TouchDown(0.1f, 0.9f, 1);
             // The first finger stays down for 0.5 s plus a full hold, so the answer cannot fail
             // for being too short. Only the second finger is left as the reason.
             RealFor(NumLockView::HoldSeconds);
             Up(*right());
             engine.TouchUp(0.1f, 0.9f, 1);
         }},
        {"the first sum right, the second wrong", NumLockView::ReadSeconds,
         [&] {
             HoldRightAnswer(gate);
             // Waits until the first sum has made way for the second and that one has had its
             // reading time, so the tap fails for being wrong and not for being early.
             RealFor(NumLockView::PassAfter + NumLockView::ReadSeconds);
             Tap(*WrongAnswer(gate));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        gate = OpenGate();
        eng::Ref<eng::Object> popup(&gate->GetObject());
        RealFor(c.wait);
        c.act();
        RealFor(1.5f);
        EXPECT_FALSE(popup);
    }
    // Checked once after the loop, as `passed` adds up over all cases.
    EXPECT_EQ(passed, 0);
}

TEST_F(NumLockViewTest, AWrongAnswerShakesAndClosesWithoutTheAction) {
    eng::Time::SetTimeScale(0);
    NumLockView* gate = OpenGate();
    eng::Ref<eng::Object> popup(&gate->GetObject());
    eng::Object* wrong = WrongAnswer(gate);
    eng::Object* right = Answer(gate, gate->AnswerIndex());
    Down(*wrong);
    RealFor(0.06f);
    // The finger is still down here, so a wrong answer is judged on the press and not on the lift.
    // The answers' parent is the panel, which rests at x = 0.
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
        // Set for each new gate, because `cancelled` starts from 0 in each round. It is a local
        // taken by reference, so the popup has to be gone before the round ends, as the check
        // below makes sure.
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
