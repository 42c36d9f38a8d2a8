#pragma once
// The parental gate popup ("Lock/NumLockView"): "a + b" and three answer buttons. Pressing and
// releasing the button with the right sum runs the grown-up action; a wrong release, the close
// button or a tap beside the panel closes the popup without it. Everything here runs in real time,
// so the gate works while the game is paused.
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <array>
#include <functional>
#include <vector>

namespace eng {
class Animator;
class Object;
class UILabel;
} // namespace eng

class NumLockView : public eng::Component {
public:
    using Base = eng::Component;
    static constexpr const char* TypeName = "NumLockView";
    static void Describe(eng::Fields<NumLockView>& f);

    /// Seconds (real time) of the answer's slide, and from the right release to the action and to
    /// the popup's removal.
    static constexpr float SlideSeconds = 0.3f;
    static constexpr float PassAfter = 0.5f;
    static constexpr float RemoveAfter = 0.6f;
    /// The press bounce: seconds each way and the growth.
    static constexpr float BounceSeconds = 0.2f;
    static constexpr float BounceFactor = 1.2f;
    /// Seconds (real time) a grown-up needs to read the sum: an answer released sooner counts as
    /// wrong, so a child tapping quickly at random never gets through.
    static constexpr float ReadSeconds = 1.0f;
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

    /// Stores the two actions; either may be empty.
    void SetCallbacks(std::function<void()> onPassed, std::function<void()> onCancel);
    /// Draws a new sum and deals the right answer and two different wrong ones to the buttons.
    void NewPuzzle();
    /// The puzzle was solved: runs the on-passed action, if set.
    void Pass();
    /// Runs the cancel action, if set, and removes the popup at once.
    void Close();

    /// A press (true) or release (false) of one of `_Anses`.
    void OnAnswerPress(eng::Object& button, bool pressed);
    /// A press of `_Close`: closes at once.
    void OnClosePress(eng::Object& button, bool pressed);

    bool HasOnPassed() const { return bool(m_OnPassed); }
    bool HasOnCancel() const { return bool(m_OnCancel); }
    int AnswerIndex() const { return m_AnswerIndex; }
    /// The two addends and the numbers on the three buttons, as last drawn.
    std::array<int, 2> Addends() const { return m_Addends; }
    std::array<int, 3> Answers() const { return m_Answers; }
    /// True from the first decisive release (right or wrong) on: the popup then ignores all input.
    bool Decided() const { return m_Decided; }

    void Start() override;

private:
    void ShowGreeting();
    void Listen();
    void PressBounce(eng::Object& button, float duration, float factor);
    void Shake();
    void Solved(eng::Object& button);
    void Failed();
    eng::Routine BounceBack(eng::Ref<eng::Object> button, float duration);
    eng::Routine PassLater();
    eng::Routine CloseLater();
    int IndexOf(const eng::Object& button) const;

    std::function<void()> m_OnPassed;
    std::function<void()> m_OnCancel;
    int m_AnswerIndex = 0;
    std::array<int, 2> m_Addends{};
    std::array<int, 3> m_Answers{};
    eng::Ref<eng::Animator> m_Animator;
    eng::Vector3 m_BaseScale{}; // zero until the first press
    bool m_Decided = false;
    float m_OpenedAt = 0; // real time at start
};
