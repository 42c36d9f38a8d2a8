/*
 * Runs delayed calls and scale bounces as routines, and random repeats from a list that Update
 * walks each frame. Both forms of RepeatRandomly end in AddRepeat, which draws the first interval.
 * The bounces share one record of the last press, which decides whether a new one may start.
 * Targets and owners are held as Refs, so the work ends quietly once they are destroyed.
 */
#include "game/core/MgrTool.h"

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/tween/ScaleTween.h"

namespace {

// The steps add up to 0.45 s, just under PopGuardSeconds, and the last factor of 1.0 brings the
// target back to its starting scale.
constexpr ScaleStep kPopSteps[] = {{1.3f, 0.1f},  {0.9f, 0.09f},  {1.2f, 0.08f},
                                   {1.0f, 0.07f}, {1.05f, 0.06f}, {1.0f, 0.05f}};
constexpr ScaleStep kPopSmallSteps[] = {{1.1f, 0.1f}, {0.9f, 0.09f}, {1.05f, 0.08f}, {1.0f, 0.07f}};
constexpr float PopGuardSeconds = 0.5f;
} // namespace

void MgrTool::DelayCall(float delay, std::function<void()> action) {
    StartRoutine(DelayRoutine(delay, std::move(action)));
}

eng::Routine MgrTool::DelayRoutine(float delay, std::function<void()> action) {
    co_await eng::WaitSeconds(delay);
    if (action) action();
}

void MgrTool::RepeatRandomly(eng::Object* owner, std::function<void()> action, float min, float max) {
    RepeatRandomly(owner, std::function<void(float)>([action = std::move(action)](float) {
                       if (action) action();
                   }),
                   min, max);
}

void MgrTool::RepeatRandomly(eng::Object* owner, std::function<void(float)> valueAction, float min,
                             float max) {
    Repeat r;
    r.owner = owner;
    r.valueAction = std::move(valueAction);
    r.minInterval = min;
    r.maxInterval = max;
    AddRepeat(std::move(r));
}

void MgrTool::AddRepeat(Repeat entry) {
    // With min 2 and max 5, an interval of 4 and a phase of 1.5 make the first call come after
    // about 2.5 s; later ones wait their full interval.
    entry.interval = eng::Random::Range(entry.minInterval, entry.maxInterval);
    // A random phase, so owners added in the same frame do not fire together.
    entry.elapsed = eng::Random::Range(0.0f, entry.minInterval);
    m_Repeats.push_back(std::move(entry));
}

void MgrTool::Update() {
    UpdateRepeats();
}

void MgrTool::UpdateRepeats() {
    for (size_t i = 0; i < m_Repeats.size();) {
        if (!m_Repeats[i].owner) {
            // The next entry moves into slot i, so i must not advance here.
            m_Repeats.erase(m_Repeats.begin() + long(i));
            continue;
        }
        Repeat& r = m_Repeats[i];
        if (r.elapsed > r.interval) {
            // The callback gets the interval that was drawn, not the time that really passed, and
            // the next one is drawn before it runs.
            float ended = r.interval;
            r.interval = eng::Random::Range(r.minInterval, r.maxInterval);
            r.elapsed = 0;
            // Callbacks may add repeats (the vector may grow), so copy it out first.
            auto valueAction = r.valueAction;
            // After this call r may dangle, since the callback can grow or clear the list; only
            // the index is used from here on.
            if (valueAction) valueAction(ended);
        } else {
            r.elapsed += eng::Time::DeltaTime();
        }
        ++i;
    }
}

void MgrTool::PopScale(eng::Object* target, float delay) {
    if (!target) return;
    float now = eng::Time::TimeSinceStart();
    // The guard counts from the press, not from the end of the delay. After a press at 10.0 s the
    // same object is refused at 10.3 s, while another object may start.
    if (m_HasPopped && m_LastPopped == target && now - m_LastPopTime < PopGuardSeconds) return;
    m_LastPopped = target;
    m_LastPopTime = now;
    m_HasPopped = true;
    StartRoutine(PopRoutine(target, delay));
}

void MgrTool::PopScaleSmall(eng::Object* target, float delay) {
    if (!target) return;
    float now = eng::Time::TimeSinceStart();
    // m_HasPopped matters here: m_LastPopTime starts at 0, so without it a first press within half
    // a second of the start would be refused.
    if (m_HasPopped && now - m_LastPopTime < PopGuardSeconds) return;
    m_LastPopped = target;
    m_LastPopTime = now;
    m_HasPopped = true;
    // The scale is read at the press, whereas PopRoutine reads it after the delay.
    StartRoutine(PopSmallRoutine(target, target->GetTransform().LocalScale(), delay));
}

eng::Routine MgrTool::ScaleSteps(eng::Ref<eng::Object> target, eng::Vector3 base,
                                 std::span<const ScaleStep> steps) {
    for (auto [factor, seconds] : steps) {
        if (!target) co_return;
        // Factors apply to the base, not to the scale reached so far: a base of 2 goes to 2.6,
        // then 1.8, and so on.
        eng::ScaleTween::Begin(*target, seconds, base * factor);
        co_await eng::WaitSeconds(seconds);
    }
}

eng::Routine MgrTool::PopRoutine(eng::Ref<eng::Object> target, float delay) {
    co_await eng::WaitSeconds(delay);
    if (!target) co_return;
    eng::Vector3 s = target->GetTransform().LocalScale();
    co_await ScaleSteps(target, s, kPopSteps);
}

eng::Routine MgrTool::PopSmallRoutine(eng::Ref<eng::Object> target, eng::Vector3 scale, float delay) {
    co_await eng::WaitSeconds(delay);
    co_await ScaleSteps(target, scale, kPopSmallSteps);
}

void MgrTool::PulseScale(eng::Object* target, float duration, float factor) {
    if (!target) return;
    if (auto* running = target->GetComponent<eng::ScaleTween>()) eng::DestroyImmediate(running);
    eng::Vector3 s = target->GetTransform().LocalScale();
    eng::ScaleTween::Begin(*target, duration, s * factor);
    eng::Ref<eng::Object> keep(target);
    // The way back aims at the scale read before the growth began, and starts after 0.1 s whatever
    // the duration.
    DelayCall(0.1f, [keep, s, duration] {
        if (keep) eng::ScaleTween::Begin(*keep, duration, s);
    });
}

void MgrTool::StopAll() {
    m_Repeats.clear();
    // Delayed calls are routines too, so those still waiting never run their action.
    StopAllRoutines();
}
