/*
 * Runs the sum gate as a state machine held in m_Phase. NewPuzzle deals the numbers, and a press
 * goes through OnAnswerDown either to StartHold or to WrongPressed. Update fills the bar and calls
 * RoundSolved once it is full; from there a routine leads to the next sum or to Pass. Failures go
 * through Failed to a delayed Close. Pass and Close read the callbacks at the moment they run, so
 * SetCallbacks has to come before that.
 */
#include "game/frontend/NumLockView.h"

#include "engine/anim/Animator.h"
#include "engine/core/FieldCodecs.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/tween/ScaleTween.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/frontend/DeviceLanguage.h"

#include <algorithm>
#include <string>

void NumLockView::Describe(eng::Fields<NumLockView>& f) {
    f.Add("_Close", &NumLockView::_Close)
        .Add("_Mask", &NumLockView::_Mask)
        .Add("_AddNum1", &NumLockView::_AddNum1)
        .Add("_AddNum2", &NumLockView::_AddNum2)
        .Add("_QuePos", &NumLockView::_QuePos)
        .Add("_HiEn", &NumLockView::_HiEn)
        .Add("_HiCn", &NumLockView::_HiCn)
        .Add("_HiCnTr", &NumLockView::_HiCnTr)
        .Add("_HiKo", &NumLockView::_HiKo)
        .Add("_HiJa", &NumLockView::_HiJa)
        .Add("_HiRussian", &NumLockView::_HiRussian)
        .Add("_HiSpanish", &NumLockView::_HiSpanish)
        .Add("_HiFrench", &NumLockView::_HiFrench)
        .Add("_HiGerman", &NumLockView::_HiGerman)
        .Add("_Hidanish", &NumLockView::_Hidanish)
        .Add("_Anses", &NumLockView::_Anses)
        .Add("_AnsNums", &NumLockView::_AnsNums)
        .Add("_HoldBar", &NumLockView::_HoldBar)
        .Add("_HoldFill", &NumLockView::_HoldFill)
        .Add("_RoundMarks", &NumLockView::_RoundMarks)
        .Add("_RoundDoneSprite", &NumLockView::_RoundDoneSprite);
}

void NumLockView::SetCallbacks(std::function<void()> onPassed, std::function<void()> onCancel) {
    m_OnPassed = std::move(onPassed);
    m_OnCancel = std::move(onCancel);
}

void NumLockView::Start() {
    // Must be read before ShowHold(0) below, which shrinks the fill to a width of 1 and would lose
    // the full width.
    if (_HoldFill) m_FillWidth = _HoldFill->Size().x;
    NewPuzzle();
    ShowGreeting();
    ShowHold(0);
    m_Animator = GetObject().GetComponent<eng::Animator>();
    // The shake must play while the game is paused.
    if (m_Animator) m_Animator->_UpdateMode = eng::AnimatorUpdateMode::UnscaledTime;
    Listen();
}

void NumLockView::ShowGreeting() {
    const bool chinese = DeviceLanguage::IsChinese();
    if (_HiCn) _HiCn->SetActive(chinese);
    if (_HiEn) _HiEn->SetActive(!chinese);
}

void NumLockView::Listen() {
    if (_Close) eng::UIEventListener::Get(*_Close).Press.Add(*this, &NumLockView::OnClosePress);
    if (_Mask)
        eng::UIEventListener::Get(*_Mask).Click.Add(*this, [this](eng::Object&) {
            // Once decided, a delayed routine is already due to finish the popup; closing here as
            // well would run the cancel action after a pass, or twice after a failure.
            if (!Decided()) Close();
        });
    for (const eng::Ref<eng::Object>& answer : _Anses)
        if (answer) eng::UIEventListener::Get(*answer).Press.Add(*this, &NumLockView::OnAnswerPress);
}

void NumLockView::NewPuzzle() {
    // Random::Range(int, int) leaves out its upper end.
    const int a = eng::Random::Range(1, 6);
    // a is 1 to 5 and b is 1 to 4, so the sum is 2 to 9 and lies within the 1 to 9 the wrong
    // answers are drawn from.
    const int b = eng::Random::Range(1, 5);
    const int sum = a + b;
    // Starting both at the sum makes each loop draw at least once. At most two of the nine values
    // are ruled out, so a valid draw remains possible.
    int wrong1 = sum, wrong2 = sum;
    while (wrong1 == sum)
        wrong1 = eng::Random::Range(1, 10);
    while (wrong2 == sum || wrong2 == wrong1)
        wrong2 = eng::Random::Range(1, 10);
    const int right = eng::Random::Range(0, 3);
    int other = right;
    while (other == right)
        other = eng::Random::Range(0, 3);
    m_AnswerIndex = right;
    // Restarted with every sum, so the second one needs its own reading time too.
    m_DealtAt = eng::Time::RealTimeSinceStart();
    m_Addends = {a, b};
    m_Answers[size_t(right)] = sum;
    m_Answers[size_t(other)] = wrong1;
    // The three slots 0, 1 and 2 add up to 3, so this is the one left over: with right = 2 and
    // other = 0 it is 1.
    m_Answers[size_t(3 - right - other)] = wrong2;

    if (_AddNum1) _AddNum1->SetText(std::to_string(a));
    if (_AddNum2) _AddNum2->SetText(std::to_string(b));
    for (size_t i = 0; i < _AnsNums.size() && i < m_Answers.size(); ++i)
        if (_AnsNums[i]) _AnsNums[i]->SetText(std::to_string(m_Answers[i]));
}

int NumLockView::IndexOf(const eng::Object& button) const {
    for (size_t i = 0; i < _Anses.size(); ++i)
        if (_Anses[i].Get() == &button) return int(i);
    // OnAnswerDown ignores a negative index while it waits for a press.
    return -1;
}

void NumLockView::OnAnswerPress(eng::Object& button, bool pressed) {
    if (pressed)
        OnAnswerDown(IndexOf(button));
    else
        OnAnswerUp();
}

void NumLockView::OnAnswerDown(int index) {
    if (m_Phase == Phase::Holding || m_Phase == Phase::WrongPressed) {
        Failed(); // a second finger: grown-ups answer with one
        return;
    }
    // Presses in the Between and Decided phases are dropped here without counting as a failure.
    if (m_Phase != Phase::Waiting || index < 0) return;
    PressBounce(*_Anses[size_t(index)], BounceSeconds, BounceFactor);
    // A correct answer pressed 0.8 s after the deal takes the wrong branch: the popup shakes and
    // the release fails the gate.
    const bool read = eng::Time::RealTimeSinceStart() - m_DealtAt >= ReadSeconds;
    if (index == m_AnswerIndex && read) {
        StartHold(index);
    } else {
        m_Phase = Phase::WrongPressed;
        Shake();
    }
}

void NumLockView::OnAnswerUp() {
    // A release after the sum was solved, or of a press made while the answer slid away, is no answer.
    if (m_Phase == Phase::Holding || m_Phase == Phase::WrongPressed) Failed();
}

void NumLockView::OnClosePress(eng::Object&, bool pressed) {
    if (pressed && !Decided()) Close();
}

float NumLockView::HoldProgress() const {
    if (m_Phase != Phase::Holding) return 0;
    // Half a second into the hold gives 0.5 / 2 = 0.25; the clamp keeps a late frame from going
    // past 1.
    return eng::Clamp01((eng::Time::RealTimeSinceStart() - m_HoldStartedAt) / HoldSeconds);
}

void NumLockView::Update() {
    if (m_Phase != Phase::Holding) return;
    // Also catches a finger that lands beside the answers, which sends no answer press.
    if (eng::Input::TouchCount() > 1) {
        Failed();
        return;
    }
    const float progress = HoldProgress();
    ShowHold(progress);
    if (progress >= 1) RoundSolved();
}

void NumLockView::StartHold(int index) {
    m_Phase = Phase::Holding;
    m_HeldIndex = index;
    m_HoldStartedAt = eng::Time::RealTimeSinceStart();
    if (_HoldBar) {
        const eng::Vector3 at = _Anses[size_t(index)]->GetTransform().LocalPosition();
        eng::Transform& bar = _HoldBar->GetTransform();
        // Only x follows the held button; the bar keeps its own height and depth.
        bar.SetLocalPosition({at.x, bar.LocalPosition().y, bar.LocalPosition().z});
    }
    ShowHold(0);
}

void NumLockView::ShowHold(float progress) {
    // The phase decides whether the bar shows, so callers set m_Phase before calling this.
    const bool holding = m_Phase == Phase::Holding;
    if (_HoldBar) _HoldBar->SetActive(holding);
    if (!_HoldFill) return;
    // A width of 0 would mean the picture's own width, so an empty bar hides its fill instead.
    _HoldFill->GetObject().SetActive(holding && progress > 0);
    // With a full width of 200, a progress of 0.25 gives 50; the lower limit of 1 keeps the width
    // from reaching 0.
    _HoldFill->SetSize(std::max(1.0f, progress * m_FillWidth), _HoldFill->Size().y);
}

void NumLockView::RoundSolved() {
    eng::Object& button = *_Anses[size_t(m_HeldIndex)];
    // m_Round still counts the sums solved before this one, so it is the index of this sum's
    // marker.
    if (size_t(m_Round) < _RoundMarks.size() && _RoundMarks[size_t(m_Round)] && !_RoundDoneSprite.empty())
        _RoundMarks[size_t(m_Round)]->SetSprite(_RoundDoneSprite);
    ++m_Round;
    // With two rounds, the first solved sum gives 1 and leads to Between, the second gives 2 and
    // leads to Decided.
    const bool last = m_Round >= Rounds;
    m_Phase = last ? Phase::Decided : Phase::Between;
    m_HeldIndex = -1;
    ShowHold(0);
    // Taken before the slide starts, so NextRoundLater can put the button back where it was.
    // Without _QuePos the slide ends where it began.
    const eng::Vector3 home = button.GetTransform().LocalPosition();
    eng::Vector3 slot = _QuePos ? _QuePos->GetTransform().LocalPosition() : home;
    if (auto* slide = eng::TweenPosition::Begin(button, SlideSeconds, slot)) slide->_IgnoreTimeScale = true;
    if (last)
        StartRoutine(PassLater());
    else
        StartRoutine(NextRoundLater(eng::Ref<eng::Object>(&button), home));
}

eng::Routine NumLockView::NextRoundLater(eng::Ref<eng::Object> button, eng::Vector3 home) {
    co_await eng::WaitRealSeconds(PassAfter);
    // Closing the popup during the wait sets Decided, and then no new sum may be dealt.
    if (m_Phase != Phase::Between) co_return;
    if (eng::Object* b = button.Get()) {
        // The 0.3 s slide should be over after 0.5 s; switching it off keeps it from moving the
        // button away from home again.
        if (auto* slide = b->GetComponent<eng::TweenPosition>()) slide->SetEnabled(false);
        b->GetTransform().SetLocalPosition(home);
    }
    NewPuzzle();
    // Set last, so answers count only once the new numbers are in place.
    m_Phase = Phase::Waiting;
}

void NumLockView::Shake() {
    if (m_Animator) m_Animator->Play("Shake");
}

void NumLockView::Failed() {
    // Decided at once, so the release that follows a second finger, or a tap on the mask, does
    // nothing during the delay.
    m_Phase = Phase::Decided;
    ShowHold(0);
    StartRoutine(CloseLater());
}

eng::Routine NumLockView::PassLater() {
    co_await eng::WaitRealSeconds(PassAfter);
    Pass();
    // Waits the remaining 0.6 - 0.5 = 0.1 s. The popup is then destroyed directly, because Close
    // would run the cancel action.
    co_await eng::WaitRealSeconds(RemoveAfter - PassAfter);
    eng::Destroy(&GetObject());
}

eng::Routine NumLockView::CloseLater() {
    co_await eng::WaitRealSeconds(WrongCloseAfter);
    Close();
}

void NumLockView::Pass() {
    if (m_OnPassed) m_OnPassed();
}

void NumLockView::Close() {
    // Set before the callback, so the input handlers already count the popup as decided while it
    // runs.
    m_Phase = Phase::Decided;
    if (m_OnCancel) m_OnCancel();
    eng::Destroy(&GetObject());
}

void NumLockView::PressBounce(eng::Object& button, float duration, float factor) {
    // A zero scale means not stored yet. It is taken once, because a later press may find a button
    // still enlarged by a bounce. The value serves every answer button, so they need to share one
    // scale.
    if (m_BaseScale == eng::Vector3{}) m_BaseScale = button.GetTransform().LocalScale();
    if (auto* grow = eng::ScaleTween::Begin(button, duration, m_BaseScale * factor))
        grow->_IgnoreTimeScale = true;
    StartRoutine(BounceBack(eng::Ref<eng::Object>(&button), duration));
}

eng::Routine NumLockView::BounceBack(eng::Ref<eng::Object> button, float duration) {
    // The way back begins after 0.1 s, before the 0.2 s growth has run its full time.
    co_await eng::WaitRealSeconds(0.1f);
    // The button may have been destroyed during the wait.
    if (!button) co_return;
    if (auto* back = eng::ScaleTween::Begin(*button, duration, m_BaseScale)) back->_IgnoreTimeScale = true;
}
