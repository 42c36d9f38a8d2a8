/*
 * Answers time queries from one shared state, which the Engine class, a friend, can write
 * directly.
 */
#include "engine/core/Time.h"

namespace eng {

Time::State Time::s;
std::atomic<float> Time::s_Time = 0;

float Time::DeltaTime() {
    // Inside a fixed step the scale only switches time on or off: scale 0.5 still gives 0.02,
    // scale 0 gives 0.
    return s.inFixed ? FixedDeltaTime * (s.scale > 0 ? 1.0f : 0.0f) : s.deltaTime;
}
float Time::UnscaledDeltaTime() {
    return s.unscaledDelta;
}
float Time::TimeSinceStart() {
    return s_Time.load(std::memory_order_relaxed);
}
float Time::RealTimeSinceStart() {
    return s.realTime;
}
float Time::TimeScale() {
    return s.scale;
}
void Time::SetTimeScale(float scale) {
    s.scale = scale < 0 ? 0 : scale;
}
long long Time::FrameCount() {
    return s.frame;
}
bool Time::InFixedStep() {
    return s.inFixed;
}

} // namespace eng
