/*
 * Advances a raw progress value each update and hands its eased form to the subclass through
 * Sample. The Play calls choose the direction, reload the delay and enable the component, but
 * leave the progress where it was.
 */
#include "engine/tween/TweenBase.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Time.h"

namespace eng {

const EnumTable& EnumNames(TweenLoop) {
    static const EnumTable t{{0, "Once"}, {1, "Loop"}, {2, "PingPong"}};
    return t;
}

void TweenBase::Describe(Fields<TweenBase>& f) {
    f.Add("_Duration", &TweenBase::_Duration)
        .Add("_Delay", &TweenBase::_Delay)
        .Add("_Ease", &TweenBase::_Ease)
        .Add("_Loop", &TweenBase::_Loop)
        .Add("_IgnoreTimeScale", &TweenBase::_IgnoreTimeScale);
}

void TweenBase::OnEnable() {
    // Only the first enable loads the delay, and not if a Play call came before it, so disabling
    // and enabling midway resumes with the delay that was left.
    if (!m_Primed) {
        m_Primed = true;
        m_DelayLeft = _Delay;
    }
}

void TweenBase::PlayForward() {
    m_Direction = 1;
    m_Finished = false;
    m_DelayLeft = _Delay;
    m_Primed = true;
    SetEnabled(true);
}

void TweenBase::PlayBackward() {
    m_Direction = -1;
    m_Finished = false;
    m_DelayLeft = _Delay;
    m_Primed = true;
    SetEnabled(true);
}

void TweenBase::ResetToBeginning() {
    // The beginning depends on the direction, which is why RunTween calls PlayForward before this.
    m_Factor = m_Direction > 0 ? 0.0f : 1.0f;
    m_Finished = false;
    m_DelayLeft = _Delay;
}

void TweenBase::Update() {
    if (m_Finished) return;
    float dt = _IgnoreTimeScale ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    if (m_DelayLeft > 0) {
        m_DelayLeft -= dt;
        if (m_DelayLeft > 0) return;
        // Time beyond the delay goes into the progress: with 0.01 left and a step of 0.03, 0.02 is
        // used.
        dt = -m_DelayLeft;
        m_DelayLeft = 0;
    }
    float step = _Duration > 0 ? dt / _Duration : 1.0f;
    m_Factor += step * m_Direction;
    bool done = false;
    if (_Loop == TweenLoop::Once) {
        if (m_Factor >= 1 || m_Factor <= 0) {
            m_Factor = Clamp01(m_Factor);
            done = true;
        }
    } else if (_Loop == TweenLoop::Loop) {
        while (m_Factor > 1)
            m_Factor -= 1;
        while (m_Factor < 0)
            m_Factor += 1;
    } else {
        if (m_Factor > 1) {
            m_Factor = 2 - m_Factor;
            m_Direction = -1;
        } else if (m_Factor < 0) {
            m_Factor = -m_Factor;
            m_Direction = 1;
        }
    }
    Sample(Evaluate(_Ease, m_Factor));
    if (done) {
        // The run is closed before the callback, so onFinished can start another one with
        // PlayForward without it being stopped here.
        m_Finished = true;
        SetEnabled(false);
        if (onFinished) onFinished();
    }
}

} // namespace eng
