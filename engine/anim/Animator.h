#pragma once
// Plays an object's animations: one state at a time on layer 0, each state a clip from content,
// switched by Play() or by transitions on bool, int, float and trigger parameters. Clip events call
// methods by name on the object. Disabling stops it where it is; enabling again starts the default
// state afresh (parameters keep their values).
#include "engine/anim/AnimatorGraph.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <set>
#include <string>
#include <vector>

namespace eng {

class Animator : public Component {
public:
    using Base = Component;
    static constexpr const char* TypeName = "Animator";
    static void Describe(Fields<Animator>& f);

    std::vector<AnimatorStateDef> _States;
    /// State entered first; empty: the first of `_States`.
    std::string _DefaultState;
    std::vector<AnimatorParameterDef> _Parameters;
    std::vector<AnimatorTransitionDef> _Transitions;
    /// Normal follows scaled game time (stops while paused); UnscaledTime runs in real time.
    AnimatorUpdateMode _UpdateMode = AnimatorUpdateMode::Normal;
    /// Playback speed of every state.
    float _Speed = 1;

    /// Switches to `state` at once, from `normalizedTime` of its clip (0: its start), on layer 0.
    /// Unknown names are logged and change nothing.
    void Play(const std::string& state, float normalizedTime = 0);
    /// Name of the state playing on layer 0 (empty when the animator has no states).
    const std::string& CurrentStateName() const;
    bool IsInState(const std::string& state) const { return CurrentStateName() == state; }
    /// Time in the current state divided by its clip's length (grows past 1 while a loop repeats).
    float NormalizedTime() const;
    bool HasState(const std::string& state) const { return FindState(state) >= 0; }

    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void SetInteger(const std::string& name, int value);
    int GetInteger(const std::string& name) const;
    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name) const;
    /// Sets a trigger; it stays set until a transition uses it or ResetTrigger.
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);

    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    struct Param {
        std::string name;
        AnimatorParameterType type;
        float value;
    };
    int FindState(const std::string& name) const;
    Param* FindParam(const std::string& name, AnimatorParameterType type);
    const Param* FindParam(const std::string& name) const;
    void Enter(int state, float normalizedTime);
    bool ConditionsHold(const AnimatorTransitionDef& t) const;
    bool TryTransitions();
    void Advance(float dt);
    void Warn(const std::string& message) const;

    void SyncParams() const;
    mutable std::vector<Param> m_Params;
    int m_State = -1;
    unsigned m_Entered = 0; // bumped by every Enter, so events notice a switch
    float m_Time = 0;       // seconds in the current state, not wrapped
    bool m_FireFromStart = false;
    bool m_EverEnabled = false;
    std::vector<Ref<Object>> m_Targets;
    mutable std::set<std::string> m_Warned;
};

} // namespace eng
