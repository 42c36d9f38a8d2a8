#pragma once
// Game time: scaled time with a time scale (0 pauses), real time, frame and fixed-step deltas.
#include <atomic>

namespace eng {

class Time {
public:
    static constexpr float FixedDeltaTime = 0.02f;
    /// Seconds of scaled game time this frame (the fixed step inside fixed-step hooks).
    static float DeltaTime();
    /// Seconds of real time this frame, whatever the time scale.
    static float UnscaledDeltaTime();
    /// Scaled seconds since the engine started; also read by worker threads that log or trace.
    static float TimeSinceStart();
    /// Real seconds since the engine started.
    static float RealTimeSinceStart();
    static float TimeScale();
    static void SetTimeScale(float scale);
    static long long FrameCount();
    static bool InFixedStep();

private:
    friend class Engine;
    struct State {
        float deltaTime = 0, unscaledDelta = 0, time = 0, realTime = 0, scale = 1;
        long long frame = 0;
        bool inFixed = false;
    };
    static State s;
    /// s.time as last published by the engine, for readers on any thread.
    static std::atomic<float> s_Time;
    static void PublishTime() { s_Time.store(s.time, std::memory_order_relaxed); }
};

} // namespace eng
