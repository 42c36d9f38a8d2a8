/*
 * Runs one tween from a table of keys. Setup filters the table against the rules in Keys and reads
 * the settings; Update then waits out the delay, calls Begin once to fix start, end and duration,
 * and feeds elapsed time to Apply until Finish or Stop. Positions, Euler angles, scales and plain
 * numbers all travel as a Vector3, with Current reading and Write storing whichever the kind
 * needs. Callbacks may stop the tween at any point, so m_Stopped is checked again after they run.
 */
#include "engine/tween/PropertyTween.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <cmath>

namespace eng {

namespace {

using Type = TweenValue::Type;
constexpr unsigned Bit(Type t) {
    return 1u << unsigned(t);
}
constexpr unsigned N = Bit(Type::Number), B = Bit(Type::Bool), P = Bit(Type::Point), T = Bit(Type::Text),
                   O = Bit(Type::Object);
// One bit for each of the five TweenKind values; a sixth kind needs a wider mask.
constexpr unsigned AllKinds = 0x1f;
constexpr unsigned KindBit(TweenKind k) {
    return 1u << unsigned(k);
}
constexpr unsigned Moves = KindBit(TweenKind::MoveTo) | KindBit(TweenKind::MoveBy);
// All kinds but ValueTo, which drives no transform: 0x1f without bit 4 is 0x0f.
constexpr unsigned Transforms = AllKinds & ~KindBit(TweenKind::ValueTo);

// One permitted key. Setup tests both masks, so a key is kept only if its value type and the
// tween's kind are both listed.
struct KeyRule {
    const char* key;
    unsigned types; // value kinds accepted
    unsigned kinds; // tweens that use the key
};
constexpr KeyRule Keys[] = {
    {"position", P | O, Moves},
    {"rotation", P | N | O, KindBit(TweenKind::RotateTo)},
    {"scale", P | N | O, KindBit(TweenKind::ScaleTo)},
    {"amount", P, KindBit(TweenKind::MoveBy)},
    {"x", N, Transforms},
    {"y", N, Transforms},
    {"z", N, Transforms},
    {"from", N, KindBit(TweenKind::ValueTo)},
    {"to", N, KindBit(TweenKind::ValueTo)},
    {"time", N, AllKinds},
    {"speed", N, AllKinds},
    {"delay", N, AllKinds},
    {"easetype", T, AllKinds},
    {"looptype", T, AllKinds},
    {"islocal", B | N, Transforms},
    {"ignoretimescale", B | N, AllKinds},
    {"onstart", T, AllKinds},
    {"onstarttarget", O, AllKinds},
    {"onupdate", T, AllKinds},
    {"onupdatetarget", O, AllKinds},
    {"oncomplete", T, AllKinds},
    {"oncompletetarget", O, AllKinds},
    {"oncompleteparams", N | T | O | B, AllKinds},
};

// The comparison is exact and the table is in lower case, so keys must be in lower case when they
// get here.
const KeyRule* FindKey(const std::string& key) {
    for (const KeyRule& k : Keys)
        if (key == k.key) return &k;
    return nullptr;
}

std::string KindName(TweenKind k) {
    for (auto& [value, name] : EnumNames(TweenKind{}))
        if (value == int(k)) return name;
    return "Tween";
}

// Replaces the components that "x", "y" and "z" name.
Vector3 WithAxes(Vector3 v, const TweenArgs& args) {
    if (auto* x = args.Find("x")) v.x = x->Number();
    if (auto* y = args.Find("y")) v.y = y->Number();
    if (auto* z = args.Find("z")) v.z = z->Number();
    return v;
}

// Tests presence, not value: "x" set to 0 is a valid target.
bool HasAxis(const TweenArgs& args) {
    return args.Has("x") || args.Has("y") || args.Has("z");
}

} // namespace

const EnumTable& EnumNames(TweenKind) {
    static const EnumTable t{{int(TweenKind::MoveTo), "MoveTo"},
                             {int(TweenKind::MoveBy), "MoveBy"},
                             {int(TweenKind::RotateTo), "RotateTo"},
                             {int(TweenKind::ScaleTo), "ScaleTo"},
                             {int(TweenKind::ValueTo), "ValueTo"}};
    return t;
}

std::string PropertyTween::Label() const {
    return "Tween." + KindName(m_Kind) + " on \"" + GetObject().Name() + "\"";
}

// Settings whose keys are absent or rejected keep their member defaults. On false, m_Ready stays
// unset and the tween counts as stopped.
bool PropertyTween::Setup(TweenKind kind, const TweenArgs& args) {
    // Set before anything can warn, because Label puts the kind in the message.
    m_Kind = kind;
    auto warn = [this](const std::string& what) { Log::Warning(Label() + ": " + what); };

    // Keep only what this kind of tween can use, so that the rest of the code can trust the table.
    m_Args = TweenArgs{};
    m_Args.Reserve(args.Entries().size()); // one block, not one per size the table grows through
    // The two function callbacks are not among the entries, so the loop below would not carry them
    // over.
    m_Args.onUpdate = args.onUpdate;
    m_Args.onComplete = args.onComplete;
    for (auto& [key, value] : args.Entries()) {
        const KeyRule* rule = FindKey(key);
        if (!rule)
            warn("unknown key \"" + key + "\", ignored");
        else if (!(rule->kinds & KindBit(kind)))
            warn("\"" + key + "\" does nothing here, ignored");
        else if (!(rule->types & Bit(value.GetType())))
            warn("\"" + key + "\" cannot be " + TweenValue::TypeName(value.GetType()) + ", ignored");
        else
            m_Args.Set(key, value);
    }

    bool hasTarget = false;
    switch (kind) {
    case TweenKind::MoveTo:
        hasTarget = m_Args.Has("position") || HasAxis(m_Args);
        break;
    case TweenKind::MoveBy:
        hasTarget = m_Args.Has("amount") || m_Args.Has("position") || HasAxis(m_Args);
        break;
    case TweenKind::RotateTo:
        hasTarget = m_Args.Has("rotation") || HasAxis(m_Args);
        break;
    case TweenKind::ScaleTo:
        hasTarget = m_Args.Has("scale") || HasAxis(m_Args);
        break;
    case TweenKind::ValueTo:
        // Both are required because Current and Begin read them without a null check.
        hasTarget = m_Args.Has("from") && m_Args.Has("to");
        break;
    }
    if (!hasTarget) {
        // Indexed by the kind's number, so the order must match TweenKind.
        static const char* needs[] = {"\"position\"", "\"amount\"", "\"rotation\"", "\"scale\"",
                                      "\"from\" and \"to\""};
        warn(std::string("needs ") + needs[int(kind)] + ", not started");
        return false;
    }

    if (auto* v = m_Args.Find("time")) m_Time = v->Number();
    if (auto* v = m_Args.Find("delay")) m_Delay = v->Number();
    if (auto* v = m_Args.Find("speed")) m_Speed = v->Number();
    // The warnings come before the clamping, which would hide the bad values.
    if (m_Time < 0) warn("\"time\" below 0 taken as 0");
    if (m_Delay < 0) warn("\"delay\" below 0 taken as 0");
    if (m_Args.Has("speed") && !(m_Speed > 0)) warn("\"speed\" must be above 0, \"time\" used instead");
    // With 0 as the first argument, std::max also turns NaN into 0. A speed of 0 makes Begin use
    // m_Time.
    m_Time = std::max(0.0f, m_Time);
    m_Delay = std::max(0.0f, m_Delay);
    m_Speed = std::max(0.0f, m_Speed);

    if (auto* v = m_Args.Find("easetype")) {
        // Two different fallbacks agree only when the name is known.
        m_Ease = EaseFromName(v->Text(), Ease::Linear);
        // "linear" gives Linear both times and "spring" gives Spring both times, but an unknown
        // name gives Linear, then Spring. m_Ease holds Linear by then, so the default has to be
        // put back.
        if (m_Ease != EaseFromName(v->Text(), Ease::Spring)) {
            warn("unknown easetype \"" + v->Text() + "\", easeOutExpo used");
            m_Ease = Ease::EaseOutExpo;
        }
    }
    if (auto* v = m_Args.Find("looptype")) {
        std::string loop = AsciiLower(v->Text());
        if (loop == "none" || loop == "once")
            m_Loop = TweenLoop::Once;
        else if (loop == "loop")
            m_Loop = TweenLoop::Loop;
        else if (loop == "pingpong")
            m_Loop = TweenLoop::PingPong;
        else
            warn("unknown looptype \"" + v->Text() + "\", none used");
    }
    if (auto* v = m_Args.Find("islocal")) m_IsLocal = v->Bool();
    if (auto* v = m_Args.Find("ignoretimescale")) m_IgnoreTimeScale = v->Bool();
    ReadCallback(m_OnStart, "onstart", "onstarttarget");
    ReadCallback(m_OnUpdate, "onupdate", "onupdatetarget");
    ReadCallback(m_OnComplete, "oncomplete", "oncompletetarget");
    if (auto* v = m_Args.Find("oncompleteparams")) {
        switch (v->GetType()) {
        case Type::Number:
            m_CompleteParam = v->Number();
            break;
        case Type::Bool:
            m_CompleteParam = int(v->Bool());
            break;
        case Type::Text:
            m_CompleteParam = v->Text();
            break;
        case Type::Object:
            m_CompleteParam = v->GetObject();
            break;
        // The rule for this key does not accept points, so none arrives here.
        case Type::Point:
            break;
        }
    }
    // Set last, so that only a fully read table makes the tween live.
    m_Ready = true;
    return true;
}

// hasTarget records that a target was named, so that Call can tell a target that has since gone
// from one never given.
void PropertyTween::ReadCallback(Callback& cb, std::string_view key, std::string_view targetKey) {
    if (auto* v = m_Args.Find(key)) cb.method = v->Text();
    if (auto* t = m_Args.Find(targetKey)) {
        cb.hasTarget = true;
        cb.target.Reset(t->GetObject());
    }
}

void PropertyTween::Call(Callback& cb, const MessageArg& arg) {
    // Once stopped, only "oncomplete" may still go out, because Finish stops the tween before
    // sending it. The callback is recognised by its address, so callers must pass the member
    // itself, not a copy.
    if (cb.method.empty() || (m_Stopped && &cb != &m_OnComplete)) return;
    Object* target = cb.hasTarget ? cb.target.Get() : &GetObject();
    if (!target) return; // the named target is gone: nobody to tell
    // The message is sent every time; warned only keeps an unanswered one from filling the log on
    // each update.
    if (!target->SendMessage(cb.method, arg) && !cb.warned) {
        cb.warned = true;
        Log::Warning(Label() + ": nothing on \"" + target->Name() + "\" answers \"" + cb.method + "\"");
    }
}

void PropertyTween::Stop() {
    if (m_Stopped) return;
    m_Ready = true; // stopped for good, whether or not it ever ran
    m_Stopped = true;
    // Removal waits until the end of the frame, so Finish can go on using the members after this
    // call.
    eng::Destroy(this);
}

// The value the tween starts from. Scale is read as local whatever "islocal" says, and a ValueTo
// puts its number in x.
Vector3 PropertyTween::Current() const {
    const Transform& t = GetTransform();
    switch (m_Kind) {
    case TweenKind::MoveTo:
    case TweenKind::MoveBy:
        return m_IsLocal ? t.LocalPosition() : t.Position();
    case TweenKind::RotateTo:
        return (m_IsLocal ? t.LocalRotation() : t.Rotation()).EulerAngles();
    case TweenKind::ScaleTo:
        return t.LocalScale();
    case TweenKind::ValueTo:
        return {m_Args.Find("from")->Number(), 0, 0};
    }
    return {};
}

void PropertyTween::Write(Vector3 v) {
    Transform& t = GetTransform();
    switch (m_Kind) {
    case TweenKind::MoveTo:
    case TweenKind::MoveBy:
        if (m_IsLocal)
            t.SetLocalPosition(v);
        else
            t.SetPosition(v);
        break;
    case TweenKind::RotateTo:
        if (m_IsLocal)
            t.SetLocalRotation(Quaternion::Euler(v.x, v.y, v.z));
        else
            t.SetRotation(Quaternion::Euler(v.x, v.y, v.z));
        break;
    case TweenKind::ScaleTo:
        t.SetLocalScale(v);
        break;
    // A ValueTo has nothing to store; its value leaves through the update callbacks.
    case TweenKind::ValueTo:
        break;
    }
}

// Called by Update when the delay is over, so the start value, a target object's transform and the
// distance for "speed" all date from that moment. Returns false if the tween was stopped here, by
// a lost target or by the "onstart" handler.
bool PropertyTween::Begin() {
    m_Running = true;
    m_From = Current();
    // Starting from the current value keeps axes that no key names: from (1, 2, 3), "x" = 5 alone
    // gives (5, 2, 3).
    Vector3 target = m_From;
    // Handles the case where a key names an object. A missing key or another value type leaves the
    // output alone and counts as success; only an object that is gone fails.
    auto fromObject = [this](const char* key, Vector3& out, auto read) {
        const TweenValue* v = m_Args.Find(key);
        if (!v || v->GetType() != Type::Object) return true;
        Object* o = v->GetObject();
        if (!o) {
            Log::Warning(Label() + ": the object given as \"" + key + "\" is gone, stopped");
            return false;
        }
        out = read(o->GetTransform());
        return true;
    };
    bool ok = true;
    switch (m_Kind) {
    case TweenKind::MoveTo:
        if (auto* v = m_Args.Find("position"); v && v->GetType() == Type::Point) target = v->Point();
        ok = fromObject("position", target,
                        [this](const Transform& t) { return m_IsLocal ? t.LocalPosition() : t.Position(); });
        // Applied last, so single axes override the point or the object's position.
        target = WithAxes(target, m_Args);
        break;
    case TweenKind::MoveBy: {
        const TweenValue* amount = m_Args.Find("amount");
        // "amount" wins when both keys are given.
        if (!amount) amount = m_Args.Find("position");
        Vector3 by = WithAxes(amount ? amount->Point() : Vector3{}, m_Args);
        target = m_From + by;
        break;
    }
    case TweenKind::RotateTo: {
        if (auto* v = m_Args.Find("rotation")) {
            if (v->GetType() == Type::Point)
                target = v->Point();
            else if (v->GetType() == Type::Number)
                target = {m_From.x, m_From.y, v->Number()};
        }
        ok = fromObject("rotation", target, [this](const Transform& t) {
            return (m_IsLocal ? t.LocalRotation() : t.Rotation()).EulerAngles();
        });
        // Single axes go in before the wrap below, so they turn the short way too. The end angle
        // may leave the 0 to 360 range: 350 to 10 is stored as 370, which Apply can interpolate
        // directly.
        target = WithAxes(target, m_Args);
        // The short way round on every axis: from 350 to 10 degrees turns 20, not 340.
        target = {m_From.x + DeltaAngle(m_From.x, target.x), m_From.y + DeltaAngle(m_From.y, target.y),
                  m_From.z + DeltaAngle(m_From.z, target.z)};
        break;
    }
    case TweenKind::ScaleTo:
        if (auto* v = m_Args.Find("scale")) {
            if (v->GetType() == Type::Point)
                target = v->Point();
            else if (v->GetType() == Type::Number)
                target = Vector3::One() * v->Number();
        }
        ok = fromObject("scale", target, [](const Transform& t) { return t.LocalScale(); });
        target = WithAxes(target, m_Args);
        break;
    case TweenKind::ValueTo:
        target = {m_Args.Find("to")->Number(), 0, 0};
        break;
    }
    if (!ok) {
        Stop();
        return false;
    }
    m_To = target;
    // From (0, 0, 0) to (3, 4, 0) at speed 2 takes 5 / 2 = 2.5 seconds. If start and end are
    // equal, speed gives 0 and Update finishes at once.
    m_Duration = m_Speed > 0 ? (m_To - m_From).Length() / m_Speed : m_Time;
    // Sent once the end and duration are known, so a handler can already read Duration().
    Call(m_OnStart, {});
    return !m_Stopped;
}

void PropertyTween::Apply(float progress) {
    float e = Evaluate(m_Ease, progress);
    // Not limited to the two ends: a curve value of 1.1 between 0 and 10 gives 11, which lets
    // overshooting curves work.
    Vector3 v = m_From + (m_To - m_From) * e;
    Write(v);
    // The function callback gets the number of a ValueTo, but the eased progress for other kinds;
    // the "onupdate" message carries a value only for ValueTo.
    float reported = m_Kind == TweenKind::ValueTo ? v.x : e;
    if (m_Kind == TweenKind::ValueTo)
        Call(m_OnUpdate, v.x);
    else
        Call(m_OnUpdate, {});
    if (m_Args.onUpdate && !m_Stopped) m_Args.onUpdate(reported);
}

void PropertyTween::Finish() {
    // The exact end value, whatever the curve's rounding.
    Write(m_To);
    if (m_Kind == TweenKind::ValueTo)
        Call(m_OnUpdate, m_To.x);
    else
        Call(m_OnUpdate, {});
    if (m_Args.onUpdate && !m_Stopped) m_Args.onUpdate(m_Kind == TweenKind::ValueTo ? m_To.x : 1.0f);
    // An update handler that stopped the tween also cancels its completion.
    if (m_Stopped) return;
    // Stopping first means completion handlers already see this tween as stopped, so Tween::Count
    // leaves it out and Tween::Stop passes over it.
    Stop();
    Call(m_OnComplete, m_CompleteParam);
    if (m_Args.onComplete) m_Args.onComplete();
}

void PropertyTween::Start() {
    if (!m_Ready) Stop();
}

void PropertyTween::Update() {
    if (Stopped()) return;
    float dt = m_IgnoreTimeScale ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    if (!m_Running) {
        if (m_Delay > 0) {
            m_Delay -= dt;
            if (m_Delay > 0) return;
            // With 0.05 s of delay left and a frame of 0.08 s, m_Delay becomes -0.03 and the tween
            // starts 0.03 s in.
            dt = -m_Delay; // the rest of this frame counts toward the tween
            m_Delay = 0;
        }
        if (!Begin()) return;
    }
    m_Elapsed += dt;
    // Time may fall a hair short of the duration after many float sums; that counts as reaching it.
    constexpr float Epsilon = 1e-5f;
    // A duration of 0 ends here even with a loop type; the loop below would never get under it,
    // and the division would be by 0.
    if (m_Duration <= 0 || m_Loop == TweenLoop::Once) {
        if (m_Duration <= 0 || m_Elapsed >= m_Duration - Epsilon)
            Finish();
        else
            Apply(m_Elapsed / m_Duration);
        return;
    }
    // Looping: each pass that ends counts as a completed run.
    while (m_Elapsed >= m_Duration - Epsilon) {
        // The tolerance can end a pass slightly early, so the remainder is kept from going
        // negative. A long frame may end several passes: 2.5 s elapsed with a duration of 1
        // completes two and leaves 0.5.
        m_Elapsed = std::max(0.0f, m_Elapsed - m_Duration);
        ++m_Pass;
        Call(m_OnComplete, m_CompleteParam);
        if (m_Args.onComplete) m_Args.onComplete();
        // A completion handler is the usual way to end a loop, so passes still due are dropped.
        if (m_Stopped) return;
    }
    float f = m_Elapsed / m_Duration;
    // PingPong runs odd passes backwards: a quarter into pass 1, progress is 0.75. The curve is
    // retraced, not eased afresh from the far end.
    bool forward = m_Loop == TweenLoop::Loop || m_Pass % 2 == 0;
    Apply(forward ? f : 1 - f);
}

} // namespace eng
