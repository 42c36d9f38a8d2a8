#pragma once
// One running tween of the property-table library (see Tween.h), as a component on the object it
// moves, so that it dies with the object and pauses while the object is inactive.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Message.h"
#include "engine/core/Ref.h"
#include "engine/tween/Easing.h"
#include "engine/tween/TweenArgs.h"
#include "engine/tween/TweenBase.h"

#include <string>

namespace eng {

enum class TweenKind { MoveTo, MoveBy, RotateTo, ScaleTo, ValueTo };
const EnumTable& EnumNames(TweenKind);

class PropertyTween : public Component {
public:
    using Base = Component;
    static constexpr const char* TypeName = "PropertyTween";

    /// Reads the table; false (with a log line) when it cannot drive a tween of `kind`.
    bool Setup(TweenKind kind, const TweenArgs& args);
    /// No more updates or callbacks from now on; the component goes at the end of the frame.
    void Stop();
    /// Stopped, finished, or never set up (a copy made of a tweening object): it does nothing.
    bool Stopped() const { return m_Stopped || !m_Ready; }
    TweenKind Kind() const { return m_Kind; }
    /// Seconds one run takes (known once the delay is over; from "speed" it depends on the start).
    float Duration() const { return m_Duration; }
    /// The delay is over and the start value was taken.
    bool Running() const { return m_Running; }

    /// A tween that was never set up removes itself.
    void Start() override;
    /// Every frame, in scaled time or, with "ignoretimescale", in real time.
    void Update() override;

private:
    bool Begin();
    void Apply(float progress);
    void Finish();
    /// A method called by name ("oncomplete" with "oncompletetarget", ...).
    struct Callback {
        std::string method;
        bool hasTarget = false;
        Ref<Object> target;
        bool warned = false;
    };
    void ReadCallback(Callback& cb, std::string_view key, std::string_view targetKey);
    void Call(Callback& cb, const MessageArg& arg);
    Vector3 Current() const;
    void Write(Vector3 v);
    std::string Label() const;

    TweenKind m_Kind = TweenKind::MoveTo;
    TweenArgs m_Args;
    float m_Time = 1, m_Speed = 0, m_Delay = 0;
    Ease m_Ease = Ease::EaseOutExpo;
    TweenLoop m_Loop = TweenLoop::Once;
    bool m_IsLocal = false, m_IgnoreTimeScale = false;
    Callback m_OnStart, m_OnUpdate, m_OnComplete;
    MessageArg m_CompleteParam;

    Vector3 m_From, m_To;
    float m_Duration = 0, m_Elapsed = 0;
    int m_Pass = 0;
    bool m_Ready = false, m_Running = false, m_Stopped = false;
};

} // namespace eng
