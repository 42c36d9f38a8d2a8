#pragma once
// Routines: timed behaviour written as C++20 coroutines that the engine resumes.
//
//   eng::Routine Blink() {
//       co_await eng::WaitSeconds(0.5f);   // scaled game time
//       co_await eng::WaitFrame();         // next frame
//       co_await OtherRoutine();           // runs the other routine to its end
//   }
//   StartRoutine(Blink());
//
// GCC 12 destroys a lambda written inside a co_await expression twice, so name it first:
//   auto ready = [this] { return m_Ready; };
//   co_await eng::WaitUntil(ready);      // not co_await eng::WaitUntil([this] { ... });
#include <coroutine>
#include <cstdint>
#include <functional>

namespace eng {

struct RoutineId {
    std::uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
    bool operator==(const RoutineId&) const = default;
};

struct RoutineWait {
    enum class Kind { None, Frame, Scaled, Real, Until, EndOfFrame, Child };
    Kind kind = Kind::None;
    double until = 0;
    long long frame = 0; // frame in which the routine suspended; it never resumes in that frame
    std::function<bool()> condition;
};

class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        std::coroutine_handle<promise_type> child;
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
        ~promise_type() {
            if (child) child.destroy();
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : m_Handle(h) {}
    Routine(Routine&& o) noexcept : m_Handle(o.m_Handle) { o.m_Handle = {}; }
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            m_Handle = o.m_Handle;
            o.m_Handle = {};
        }
        return *this;
    }
    ~Routine() { Reset(); }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;

    bool Valid() const { return bool(m_Handle); }
    bool Done() const { return !m_Handle || m_Handle.done(); }
    Handle Release() {
        Handle h = m_Handle;
        m_Handle = {};
        return h;
    }

    // Awaiting a routine runs it as a child of the awaiting one.
    bool await_ready() const noexcept { return Done(); }
    void await_suspend(Handle parent);
    void await_resume() const noexcept {}

private:
    void Reset() {
        if (m_Handle) m_Handle.destroy();
        m_Handle = {};
    }
    Handle m_Handle;
};

namespace detail {
struct WaitBase {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};
} // namespace detail

/// Resume in the next frame.
struct WaitFrame : detail::WaitBase {
    WaitFrame();
};
/// Resume after `seconds` of scaled game time (never before the next frame).
struct WaitSeconds : detail::WaitBase {
    explicit WaitSeconds(float seconds);
};
/// Resume after `seconds` of real time, whatever the time scale.
struct WaitRealSeconds : detail::WaitBase {
    explicit WaitRealSeconds(float seconds);
};
/// Resume in the first frame (after this one) in which `condition` holds.
struct WaitUntil : detail::WaitBase {
    explicit WaitUntil(std::function<bool()> condition);
};
/// Resume after this frame was drawn.
struct WaitEndOfFrame : detail::WaitBase {
    WaitEndOfFrame();
};

} // namespace eng
