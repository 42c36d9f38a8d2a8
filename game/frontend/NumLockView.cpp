#include "game/frontend/NumLockView.h"

#include "engine/anim/Animator.h"
#include "engine/core/FieldCodecs.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/tween/ScaleTween.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "game/frontend/DeviceLanguage.h"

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
        .Add("_AnsNums", &NumLockView::_AnsNums);
}

void NumLockView::SetCallbacks(std::function<void()> onPassed, std::function<void()> onCancel) {
    m_OnPassed = std::move(onPassed);
    m_OnCancel = std::move(onCancel);
}

void NumLockView::Start() {
    m_OpenedAt = eng::Time::RealTimeSinceStart();
    NewPuzzle();
    ShowGreeting();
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
            if (!m_Decided) Close();
        });
    for (const eng::Ref<eng::Object>& answer : _Anses)
        if (answer) eng::UIEventListener::Get(*answer).Press.Add(*this, &NumLockView::OnAnswerPress);
}

void NumLockView::NewPuzzle() {
    // Random::Range(int, int) leaves out its upper end.
    const int a = eng::Random::Range(1, 6);
    const int b = eng::Random::Range(1, 5);
    const int sum = a + b;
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
    m_Addends = {a, b};
    m_Answers[size_t(right)] = sum;
    m_Answers[size_t(other)] = wrong1;
    m_Answers[size_t(3 - right - other)] = wrong2;

    if (_AddNum1) _AddNum1->SetText(std::to_string(a));
    if (_AddNum2) _AddNum2->SetText(std::to_string(b));
    for (size_t i = 0; i < _AnsNums.size() && i < m_Answers.size(); ++i)
        if (_AnsNums[i]) _AnsNums[i]->SetText(std::to_string(m_Answers[i]));
}

int NumLockView::IndexOf(const eng::Object& button) const {
    for (size_t i = 0; i < _Anses.size(); ++i)
        if (_Anses[i].Get() == &button) return int(i);
    return -1;
}

void NumLockView::OnAnswerPress(eng::Object& button, bool pressed) {
    if (m_Decided) return;
    const bool right = IndexOf(button) == m_AnswerIndex;
    if (pressed) {
        PressBounce(button, BounceSeconds, BounceFactor);
        if (!right) Shake();
        return;
    }
    // Without this a child pressing the three buttons in turn would always get through.
    const bool read = eng::Time::RealTimeSinceStart() - m_OpenedAt >= ReadSeconds;
    if (right && read)
        Solved(button);
    else
        Failed();
}

void NumLockView::OnClosePress(eng::Object&, bool pressed) {
    if (pressed && !m_Decided) Close();
}

void NumLockView::Shake() {
    if (m_Animator) m_Animator->Play("Shake");
}

void NumLockView::Solved(eng::Object& button) {
    m_Decided = true;
    eng::Vector3 slot =
        _QuePos ? _QuePos->GetTransform().LocalPosition() : button.GetTransform().LocalPosition();
    if (auto* slide = eng::TweenPosition::Begin(button, SlideSeconds, slot)) slide->_IgnoreTimeScale = true;
    StartRoutine(PassLater());
}

void NumLockView::Failed() {
    m_Decided = true;
    StartRoutine(CloseLater());
}

eng::Routine NumLockView::PassLater() {
    co_await eng::WaitRealSeconds(PassAfter);
    Pass();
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
    m_Decided = true;
    if (m_OnCancel) m_OnCancel();
    eng::Destroy(&GetObject());
}

void NumLockView::PressBounce(eng::Object& button, float duration, float factor) {
    if (m_BaseScale == eng::Vector3{}) m_BaseScale = button.GetTransform().LocalScale();
    if (auto* grow = eng::ScaleTween::Begin(button, duration, m_BaseScale * factor))
        grow->_IgnoreTimeScale = true;
    StartRoutine(BounceBack(eng::Ref<eng::Object>(&button), duration));
}

eng::Routine NumLockView::BounceBack(eng::Ref<eng::Object> button, float duration) {
    co_await eng::WaitRealSeconds(0.1f);
    if (!button) co_return;
    if (auto* back = eng::ScaleTween::Begin(*button, duration, m_BaseScale)) back->_IgnoreTimeScale = true;
}
