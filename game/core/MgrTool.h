#pragma once
// The game's shared clock: delayed calls, random repeats and the bouncy press animations.
// Everything here is dropped by StopAll before every scene switch.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <functional>
#include <span>
#include <vector>

namespace eng {
class Object;
}

/// One step of a press bounce: scale factor and the seconds it takes to get there.
struct ScaleStep {
    float factor;
    float seconds;
};

class MgrTool : public eng::Component {
public:
    using Base = eng::Component;
    static constexpr const char* TypeName = "MgrTool";

    /// Calls `action` after `delay` seconds of game time (0 still waits for the next frame).
    void DelayCall(float delay, std::function<void()> action);
    /// Calls `action` now and then, every min..max seconds, for as long as `owner` exists.
    void RepeatRandomly(eng::Object* owner, std::function<void()> action, float min, float max);
    /// As above; `valueAction` receives the interval that just ended.
    void RepeatRandomly(eng::Object* owner, std::function<void(float)> valueAction, float min, float max);
    /// The large press bounce; a second press of the same object within 0.5 s is ignored.
    void PopScale(eng::Object* target, float delay);
    /// The small press bounce; ignored within 0.5 s of any bounce.
    void PopScaleSmall(eng::Object* target, float delay);
    /// Grows to `factor` times the scale over `duration`, and 0.1 s later back over `duration`.
    void PulseScale(eng::Object* target, float duration, float factor);
    /// Drops all repeats and every routine running here.
    void StopAll();

    void Update() override;
    size_t RepeatCount() const { return m_Repeats.size(); }

private:
    struct Repeat {
        eng::Ref<eng::Object> owner;
        std::function<void(float)> valueAction;
        float elapsed = 0, interval = 0, minInterval = 0, maxInterval = 0;
    };
    void AddRepeat(Repeat entry);
    void UpdateRepeats();
    eng::Routine DelayRoutine(float delay, std::function<void()> action);
    eng::Routine PopRoutine(eng::Ref<eng::Object> target, float delay);
    eng::Routine PopSmallRoutine(eng::Ref<eng::Object> target, eng::Vector3 scale, float delay);
    eng::Routine ScaleSteps(eng::Ref<eng::Object> target, eng::Vector3 base,
                            std::span<const ScaleStep> steps);

    std::vector<Repeat> m_Repeats;
    eng::Ref<eng::Object> m_LastPopped;
    float m_LastPopTime = 0;
    bool m_HasPopped = false;
};
