#pragma once
// The parental gate popup ("Lock/NumLockView"): "a + b" and three answer buttons. A grown-up holds
// the button with the right sum until the bar under it is full, twice in a row with a new sum each
// time; then the grown-up action runs. Anything else closes the popup without it: a wrong answer, a
// right one let go early or pressed before the sum could be read, a second finger, the close button
// or a tap beside the panel. A child tapping at random therefore never gets through: a tap is never a
// two-second hold, and a chance hold still has to land on the right button twice. Everything here
// runs in real time, so the gate works while the game is paused.
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace eng {
class Animator;
class Object;
class UILabel;
class UISprite;
class UIWidget;
} // namespace eng

class NumLockView : public eng::Component {
public:
    using Base = eng::Component;
    static constexpr const char* TypeName = "NumLockView";
    static void Describe(eng::Fields<NumLockView>& f);

    /// Seconds (real time) of the answer's slide, and from the last sum's full hold to the action and
    /// to the popup's removal (and, between sums, to the next sum).
    static constexpr float SlideSeconds = 0.3f;
    static constexpr float PassAfter = 0.5f;
    static constexpr float RemoveAfter = 0.6f;
    /// The press bounce: seconds each way and the growth.
    static constexpr float BounceSeconds = 0.2f;
    static constexpr float BounceFactor = 1.2f;
    /// Seconds (real time) a grown-up needs to read a sum: an answer pressed sooner counts as wrong.
    static constexpr float ReadSeconds = 1.0f;
    /// Seconds (real time) the right answer must be held; the bar under it fills meanwhile.
    static constexpr float HoldSeconds = 2.0f;
    /// Sums to answer in a row before the action runs.
    static constexpr int Rounds = 2;
    /// Seconds (real time) a wrong answer keeps the popup up so its shake shows.
    static constexpr float WrongCloseAfter = 0.4f;

    eng::Ref<eng::Object> _Close;
    /// A tap here (the dimmed screen beside the panel) closes the popup.
    eng::Ref<eng::Object> _Mask;
    eng::Ref<eng::UILabel> _AddNum1, _AddNum2;
    eng::Ref<eng::Object> _QuePos;
    eng::Ref<eng::Object> _HiEn, _HiCn;
    eng::Ref<eng::Object> _HiCnTr, _HiKo, _HiJa, _HiRussian, _HiSpanish, _HiFrench, _HiGerman, _Hidanish;
    std::vector<eng::Ref<eng::Object>> _Anses;
    std::vector<eng::Ref<eng::UILabel>> _AnsNums;
    /// The hold bar: shown under the held answer while it is held; `_HoldFill` grows across it.
    eng::Ref<eng::Object> _HoldBar;
    eng::Ref<eng::UIWidget> _HoldFill;
    /// One marker per sum; a solved sum's marker shows `_RoundDoneSprite`.
    std::vector<eng::Ref<eng::UISprite>> _RoundMarks;
    std::string _RoundDoneSprite;

    /// Stores the two actions; either may be empty.
    void SetCallbacks(std::function<void()> onPassed, std::function<void()> onCancel);
    /// Draws a new sum and deals the right answer and two different wrong ones to the buttons.
    void NewPuzzle();
    /// The puzzle was solved: runs the on-passed action, if set.
    void Pass();
    /// Runs the cancel action, if set, and removes the popup at once.
    void Close();

    /// A press (true) or release (false) of one of `_Anses`: the right one, pressed once the sum could
    /// be read, starts the hold; a wrong one shakes the popup, and its release closes it.
    void OnAnswerPress(eng::Object& button, bool pressed);
    /// A press of `_Close`: closes at once.
    void OnClosePress(eng::Object& button, bool pressed);

    bool HasOnPassed() const { return bool(m_OnPassed); }
    bool HasOnCancel() const { return bool(m_OnCancel); }
    int AnswerIndex() const { return m_AnswerIndex; }
    /// The two addends and the numbers on the three buttons, as last drawn.
    std::array<int, 2> Addends() const { return m_Addends; }
    std::array<int, 3> Answers() const { return m_Answers; }
    /// True once the gate is passed or failed: the popup then ignores all input.
    bool Decided() const { return m_Phase == Phase::Decided; }
    /// Sums solved so far.
    int SolvedRounds() const { return m_Round; }
    /// How far the hold on the right answer is, 0..1 (0 while nothing is held).
    float HoldProgress() const;

    void Start() override;
    /// Fills the hold bar; a full bar solves the sum.
    void Update() override;

private:
    void ShowGreeting();
    void Listen();
    void PressBounce(eng::Object& button, float duration, float factor);
    void Shake();
    void OnAnswerDown(int index);
    void OnAnswerUp();
    void StartHold(int index);
    void ShowHold(float progress);
    void RoundSolved();
    void Failed();
    eng::Routine BounceBack(eng::Ref<eng::Object> button, float duration);
    eng::Routine NextRoundLater(eng::Ref<eng::Object> button, eng::Vector3 home);
    eng::Routine PassLater();
    eng::Routine CloseLater();
    int IndexOf(const eng::Object& button) const;

    /// Waiting for a press; holding the right answer; a wrong press waiting for its release;
    /// the solved sum's answer sliding away before the next sum; passed or failed.
    enum class Phase { Waiting, Holding, WrongPressed, Between, Decided };

    std::function<void()> m_OnPassed;
    std::function<void()> m_OnCancel;
    int m_AnswerIndex = 0;
    std::array<int, 2> m_Addends{};
    std::array<int, 3> m_Answers{};
    eng::Ref<eng::Animator> m_Animator;
    eng::Vector3 m_BaseScale{}; // zero until the first press
    Phase m_Phase = Phase::Waiting;
    int m_Round = 0;
    int m_HeldIndex = -1;
    float m_DealtAt = 0;       // real time the current sum was shown
    float m_HoldStartedAt = 0; // real time the hold began
    float m_FillWidth = 0;     // the full bar's width in layout units
};
