#pragma once
// A tween as a component: runs from its start to its end value over a duration, after a delay,
// forward or backward, optionally in real time. Subclasses say what "value" means (Sample).
#include "engine/core/Component.h"
#include "engine/tween/Easing.h"

#include <functional>

namespace eng {

enum class TweenLoop { Once, Loop, PingPong };
const EnumTable& EnumNames(TweenLoop);

class TweenBase : public Component {
public:
    using Base = Component;
    static constexpr const char* TypeName = "TweenBase";
    static void Describe(Fields<TweenBase>& f);

    float _Duration = 1;
    float _Delay = 0;
    Ease _Ease = Ease::Linear;
    TweenLoop _Loop = TweenLoop::Once;
    bool _IgnoreTimeScale = false;

    /// Runs toward the end value from where it is now.
    void PlayForward();
    /// Runs back toward the start value from where it is now.
    void PlayBackward();
    /// Puts the tween at its start (forward) again, without sampling.
    void ResetToBeginning();
    /// Raw progress 0..1.
    float Progress() const { return m_Factor; }
    bool Running() const { return Enabled() && !m_Finished; }
    /// Called each time a one-shot run reaches its end.
    std::function<void()> onFinished;

    void Update() override;
    void OnEnable() override;

protected:
    virtual void Sample(float easedProgress) = 0;

private:
    float m_Factor = 0;
    float m_Direction = 1;
    float m_DelayLeft = 0;
    bool m_Finished = false;
    bool m_Primed = false;
};

} // namespace eng
