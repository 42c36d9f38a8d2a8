/*
 * Records in a coroutine's promise what it waits for, which the scheduler reads to decide when to
 * resume it. Constructors set the kind and any end time or condition; await_suspend then stamps
 * the frame and moves the wait into the promise.
 */
#include "engine/core/Routine.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <exception>
#include <string>

namespace eng {

void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        // Not rethrown, so the routine counts as finished and a parent awaiting it carries on.
        Log::Error(std::string("Routine failed: ") + e.what());
    } catch (...) {
        Log::Error("Routine failed");
    }
}

void Routine::await_suspend(Handle parent) {
    // The parent's promise now owns the child's frame and destroys it with its own.
    parent.promise().child = Release();
    parent.promise().wait = RoutineWait{RoutineWait::Kind::Child, 0, Time::FrameCount(), {}};
}

void detail::WaitBase::await_suspend(Routine::Handle h) {
    wait.frame = Time::FrameCount();
    h.promise().wait = std::move(wait);
}

WaitFrame::WaitFrame() {
    wait.kind = RoutineWait::Kind::Frame;
}

WaitSeconds::WaitSeconds(float seconds) {
    wait.kind = RoutineWait::Kind::Scaled;
    // Counted from construction, not from the co_await: 0.5 made at 10 s ends at 10.5.
    wait.until = double(Time::TimeSinceStart()) + double(seconds);
}

WaitRealSeconds::WaitRealSeconds(float seconds) {
    wait.kind = RoutineWait::Kind::Real;
    wait.until = double(Time::RealTimeSinceStart()) + double(seconds);
}

WaitUntil::WaitUntil(std::function<bool()> condition) {
    wait.kind = RoutineWait::Kind::Until;
    wait.condition = std::move(condition);
}

WaitEndOfFrame::WaitEndOfFrame() {
    wait.kind = RoutineWait::Kind::EndOfFrame;
}

} // namespace eng
