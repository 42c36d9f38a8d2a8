/*
 * Runs a small state machine over an object's clips. Each Update may take one transition, then
 * moves the state's time forward, poses the object and sends the clip events that the step passed.
 * Play, transitions and enabling all switch state through Enter, which resets the time, binds the
 * clip's targets and poses the object at once. Parameter values live in m_Params, seeded from the
 * authored definitions, and are read by the transition conditions. Advance works with the targets
 * of the last Enter, so the state index and the target list must change together.
 */
#include "engine/anim/Animator.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

namespace eng {

// Lists only the authored settings. Playback values such as m_State and m_Time aren't included;
// Enter sets them.
void Animator::Describe(Fields<Animator>& f) {
    f.Add("_States", &Animator::_States)
        .Add("_DefaultState", &Animator::_DefaultState)
        .Add("_Parameters", &Animator::_Parameters)
        .Add("_Transitions", &Animator::_Transitions)
        .Add("_UpdateMode", &Animator::_UpdateMode)
        .Add("_Speed", &Animator::_Speed);
}

// Logs each distinct message once per animator, as insert reports whether the text is new.
// Conditions are tested every frame, so a wrong name would otherwise flood the log.
void Animator::Warn(const std::string& message) const {
    if (m_Warned.insert(message).second) Log::Warning("Animator on " + GetObject().Name() + ": " + message);
}

void Animator::Awake() {
    // Puts every parameter back to its default. OnEnable doesn't do this, which is why values
    // survive disabling.
    m_Params.clear();
    for (const AnimatorParameterDef& p : _Parameters)
        m_Params.push_back({p._Name, p._Type, p._Default});
    // Every clip is read now, with the scene, not when a contact or a tap first plays its state in
    // the middle of a level; the targets' list is sized for the largest.
    size_t curves = 0;
    for (const AnimatorStateDef& state : _States)
        if (auto clip = state._Clip.Get()) {
            clip->LoadSprites();
            curves = std::max(curves, clip->Curves().size());
        }
    // Bind clears and refills this list, and clearing a vector keeps its capacity, so switching
    // among these states doesn't have to grow it.
    m_Targets.reserve(curves);
}

void Animator::OnEnable() {
    // Each time it is switched on, the animator starts over from its default state.
    if (_States.empty()) return;
    // An empty name means the first state, and an unknown one falls back to it after a warning.
    // Index 0 is valid because the list was found not empty.
    int state = _DefaultState.empty() ? 0 : FindState(_DefaultState);
    if (state < 0) {
        Warn("no default state " + _DefaultState);
        state = 0;
    }
    Enter(state, 0);
}

// Returns the first match, so a later state with the same name can't be reached by name; -1 means
// there is none.
int Animator::FindState(const std::string& name) const {
    for (size_t i = 0; i < _States.size(); ++i)
        if (_States[i]._Name == name) return int(i);
    return -1;
}

// The reference points into _States, or to a static empty string, so it's good only until the
// state list changes.
const std::string& Animator::CurrentStateName() const {
    static const std::string none;
    return m_State >= 0 && size_t(m_State) < _States.size() ? _States[size_t(m_State)]._Name : none;
}

// Not wrapped: 2.5 seconds into a one-second loop gives 2.5. A state without a clip, or with one
// of zero length, counts as finished and gives 1, so a transition waiting for the end can leave it
// at once.
float Animator::NormalizedTime() const {
    if (m_State < 0) return 0;
    auto clip = _States[size_t(m_State)]._Clip.Get();
    float len = clip ? clip->Length() : 0;
    return len > 0 ? m_Time / len : 1.0f;
}

// Naming the state already playing restarts it. Called from a clip event, this also drops the
// remaining events of that step.
void Animator::Play(const std::string& state, float normalizedTime) {
    int s = FindState(state);
    if (s < 0) {
        Warn("no state " + state);
        return;
    }
    Enter(s, normalizedTime);
}

void Animator::Enter(int state, float normalizedTime) {
    m_State = state;
    ++m_Entered;
    auto clip = _States[size_t(state)]._Clip.Get();
    // A state may have no clip on purpose, so only a path that yields nothing is reported.
    if (!clip && !_States[size_t(state)]._Clip.Path().empty())
        Warn("state " + _States[size_t(state)]._Name + " has no clip " + _States[size_t(state)]._Clip.Path());
    float len = clip ? clip->Length() : 0;
    // A negative start becomes 0, but one past 1 is kept: 1.5 of a two-second clip is 3 seconds,
    // posed at 1 second when looping and at the end otherwise.
    m_Time = std::max(0.0f, normalizedTime) * len;
    // Lets the first Advance fire events lying exactly at the starting time, which its usual test
    // leaves out.
    m_FireFromStart = true;
    // Cleared before the early return so that a state without a clip doesn't keep the previous
    // state's targets.
    m_Targets.clear();
    if (!clip) return;
    clip->Bind(GetObject(), m_Targets);
    // Poses now, so the object doesn't show the old state's pose until the next Advance.
    clip->Sample(clip->Loop() && len > 0 ? std::fmod(m_Time, len) : std::min(m_Time, len), m_Targets);
}

// Copies by position, so only definitions appended at the end are picked up; with two copied and a
// third added, it starts at index 2. Growing the list can move its elements, so a Param pointer
// shouldn't be kept across calls.
void Animator::SyncParams() const {
    // Parameters added by code after the animator woke are picked up on first use.
    for (size_t i = m_Params.size(); i < _Parameters.size(); ++i)
        m_Params.push_back({_Parameters[i]._Name, _Parameters[i]._Type, _Parameters[i]._Default});
}

// Used by the setters. A parameter of another kind is reported but still returned, so the value is
// set anyway.
Animator::Param* Animator::FindParam(const std::string& name, AnimatorParameterType type) {
    SyncParams();
    for (Param& p : m_Params)
        if (p.name == name) {
            if (p.type != type) Warn("parameter " + name + " is not of the kind set");
            return &p;
        }
    Warn("no parameter " + name);
    return nullptr;
}

// Used by the getters and conditions. It doesn't warn, and the getters turn nullptr into false or
// 0.
const Animator::Param* Animator::FindParam(const std::string& name) const {
    SyncParams();
    for (const Param& p : m_Params)
        if (p.name == name) return &p;
    return nullptr;
}

void Animator::SetBool(const std::string& name, bool value) {
    if (Param* p = FindParam(name, AnimatorParameterType::Bool)) p->value = value ? 1.0f : 0.0f;
}
bool Animator::GetBool(const std::string& name) const {
    const Param* p = FindParam(name);
    return p && p->value != 0;
}
void Animator::SetInteger(const std::string& name, int value) {
    // All kinds share one float, which holds whole numbers exactly up to 16,777,216.
    if (Param* p = FindParam(name, AnimatorParameterType::Int)) p->value = float(value);
}
int Animator::GetInteger(const std::string& name) const {
    const Param* p = FindParam(name);
    return p ? int(std::lround(p->value)) : 0;
}
void Animator::SetFloat(const std::string& name, float value) {
    if (Param* p = FindParam(name, AnimatorParameterType::Float)) p->value = value;
}
float Animator::GetFloat(const std::string& name) const {
    const Param* p = FindParam(name);
    return p ? p->value : 0.0f;
}
void Animator::SetTrigger(const std::string& name) {
    if (Param* p = FindParam(name, AnimatorParameterType::Trigger)) p->value = 1;
}
void Animator::ResetTrigger(const std::string& name) {
    if (Param* p = FindParam(name, AnimatorParameterType::Trigger)) p->value = 0;
}

// All conditions must hold. Without any, the transition waits for the clip's end, or for _ExitTime
// if that is enabled. As the time isn't wrapped, an exit time of 0.75 stays passed in later loops,
// and 1.5 means halfway through the second pass.
bool Animator::ConditionsHold(const AnimatorTransitionDef& t) const {
    bool exitTime = t._HasExitTime || t._Conditions.empty();
    if (exitTime && NormalizedTime() < (t._HasExitTime ? t._ExitTime : 1.0f)) return false;
    for (const AnimatorCondition& c : t._Conditions) {
        const Param* p = FindParam(c._Parameter);
        if (!p) {
            Warn("no parameter " + c._Parameter);
            return false;
        }
        bool ok = false;
        switch (c._Mode) {
        case AnimatorConditionMode::If:
            ok = p->value != 0;
            break;
        case AnimatorConditionMode::IfNot:
            ok = p->value == 0;
            break;
        case AnimatorConditionMode::Greater:
            ok = p->value > c._Threshold;
            break;
        case AnimatorConditionMode::Less:
            ok = p->value < c._Threshold;
            break;
        case AnimatorConditionMode::Equals:
            ok = p->value == c._Threshold;
            break;
        case AnimatorConditionMode::NotEqual:
            ok = p->value != c._Threshold;
            break;
        }
        if (!ok) return false;
    }
    return true;
}

// The list order is the priority: the first transition that fits is taken, and at most one per
// call.
bool Animator::TryTransitions() {
    const std::string& current = CurrentStateName();
    for (const AnimatorTransitionDef& t : _Transitions) {
        // "Any" excludes the state already playing; otherwise a bool that stays true would restart
        // it every frame.
        bool from = t._From == "Any" ? t._To != current : t._From == current;
        if (!from || !ConditionsHold(t)) continue;
        int to = FindState(t._To);
        if (to < 0) {
            Warn("a transition leads to the missing state " + t._To);
            continue;
        }
        // Uses up only the triggers of the transition taken. Bools and numbers keep their values,
        // and triggers named only by other transitions stay set.
        for (const AnimatorCondition& c : t._Conditions)
            for (Param& p : m_Params)
                if (p.name == c._Parameter && p.type == AnimatorParameterType::Trigger) p.value = 0;
        Enter(to, 0);
        return true;
    }
    return false;
}

void Animator::Advance(float dt) {
    if (m_State < 0) return;
    auto clip = _States[size_t(m_State)]._Clip.Get();
    float prev = m_Time;
    // Time never runs backward; a negative speed holds the state still.
    float cur = prev + std::max(0.0f, dt * _States[size_t(m_State)]._Speed);
    m_Time = cur;
    bool fromStart = m_FireFromStart;
    m_FireFromStart = false;
    if (!clip) return;
    float len = clip->Length();

    std::vector<const AnimEvent*> due;
    // The step covers times after `prev` up to and including `cur`, so an event on a boundary
    // fires once. Going from 0.9 to 1.1 fires one at 1.0 but not one at 0.9, unless the state was
    // just entered there.
    auto take = [&](const AnimEvent& e, float at) {
        if ((at > prev || (fromStart && at >= prev)) && at <= cur) due.push_back(&e);
    };
    if (clip->Loop() && len > 0) {
        // Visits each pass of the loop the step touches, so long frames lose no events. With
        // length 1 and a step from 0.9 to 2.1, an event at 0.95 is due at 0.95 and 1.95; 2.95 lies
        // beyond the step.
        for (float k = std::floor(prev / len); k <= std::floor(cur / len); k += 1)
            for (const AnimEvent& e : clip->Events())
                take(e, e.time + k * len);
        clip->Sample(std::fmod(cur, len), m_Targets);
    } else {
        // No event lies past the clip's length, so a step starting beyond it has none to send.
        if (prev <= len)
            for (const AnimEvent& e : clip->Events())
                take(e, e.time);
        clip->Sample(std::min(cur, len), m_Targets);
    }

    // Events run last: they may switch the state, disable the animator or destroy the object.
    Ref<Animator> self(this);
    // Enter raises this count even when it re-enters the same state, which comparing state indexes
    // would miss.
    unsigned entered = m_Entered;
    for (const AnimEvent* e : due) {
        // `self` is tested first because the other two checks read this animator, which a handler
        // may have destroyed.
        if (!self || m_Entered != entered || !IsActiveAndEnabled()) break;
        std::string function = e->function;
        if (!GetObject().SendMessage(function, e->arg))
            Warn("animation event " + function + " of " + clip->Name() + " has no receiver");
    }
}

void Animator::Update() {
    float dt =
        _UpdateMode == AnimatorUpdateMode::UnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    if (m_State < 0 && !_States.empty()) OnEnable(); // states given by code after waking
    // Transitions see the time reached in the previous step, and a state entered here already
    // advances by this frame's time.
    TryTransitions();
    // The state's own speed is multiplied in by Advance, so 2 here and 0.5 there play at normal
    // speed.
    Advance(dt * _Speed);
}

} // namespace eng
