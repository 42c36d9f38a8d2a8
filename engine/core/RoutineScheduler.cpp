#include "engine/core/RoutineScheduler.h"

#include "engine/core/Component.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace eng {

namespace {
// A scaled wait stores its end as a double; compare with a little slack so 0.1 + 0.2 style sums
// do not cost an extra frame.
constexpr double TimeSlack = 1e-5;

bool Ready(const RoutineWait& w, bool endOfFrame) {
    using K = RoutineWait::Kind;
    if (w.kind == K::EndOfFrame) return endOfFrame;
    if (endOfFrame) return false;
    if (w.kind != K::Until && Time::FrameCount() <= w.frame) return false;
    switch (w.kind) {
    case K::None:
    case K::Frame:
        return true;
    case K::Scaled:
        return double(Time::TimeSinceStart()) + TimeSlack >= w.until;
    case K::Real:
        return double(Time::RealTimeSinceStart()) + TimeSlack >= w.until;
    case K::Until:
        return Time::FrameCount() > w.frame && (!w.condition || w.condition());
    default:
        return false;
    }
}
} // namespace

RoutineScheduler::~RoutineScheduler() {
    for (auto& e : m_Entries)
        if (e->handle) e->handle.destroy();
}

RoutineId RoutineScheduler::Start(Component& owner, Routine routine) {
    if (!routine.Valid() || routine.Done()) return {};
    auto e = std::make_unique<Entry>();
    e->id = m_NextId++;
    e->owner = &owner;
    e->ownerLife = owner.Life();
    e->handle = routine.Release();
    Entry* raw = e.get();
    m_Entries.push_back(std::move(e));
    ++m_Depth;
    raw->handle.resume();
    --m_Depth;
    if (raw->handle.done()) {
        raw->stopped = true;
        if (m_Depth == 0) Sweep();
        return {};
    }
    return RoutineId{raw->id};
}

void RoutineScheduler::Stop(RoutineId id) {
    for (auto& e : m_Entries)
        if (e->id == id.value) e->stopped = true;
}

void RoutineScheduler::StopAll(const Component& owner) {
    for (auto& e : m_Entries)
        if (e->owner == &owner) e->stopped = true;
}

size_t RoutineScheduler::Count() const {
    return size_t(std::count_if(m_Entries.begin(), m_Entries.end(), [](auto& e) { return !e->stopped; }));
}

namespace {
/// The innermost running child of `h`: the one whose wait matters.
Routine::Handle Innermost(Routine::Handle h) {
    while (h.promise().child)
        h = h.promise().child;
    return h;
}

/// The routine that awaits `child`, found from the chain's root (chains are a few deep).
Routine::Handle ParentOf(Routine::Handle root, Routine::Handle child) {
    while (root.promise().child != child)
        root = root.promise().child;
    return root;
}
} // namespace

bool RoutineScheduler::Step(Entry& e, bool endOfFrame) {
    // Walked in place rather than copied into a list: every routine steps every frame.
    Routine::Handle h = Innermost(e.handle);
    if (!Ready(h.promise().wait, endOfFrame)) return false;
    for (;;) {
        h.resume();
        if (e.stopped || e.ownerLife.expired()) return true;
        if (!h.done()) return false;
        if (h == e.handle) return true;
        // A finished child hands control back to the routine that awaited it.
        Routine::Handle parent = ParentOf(e.handle, h);
        parent.promise().child.destroy();
        parent.promise().child = {};
        h = parent;
    }
}

void RoutineScheduler::ResumeFrame() {
    ++m_Depth;
    size_t n = m_Entries.size();
    for (size_t i = 0; i < n; ++i) {
        Entry& e = *m_Entries[i];
        if (e.stopped) continue;
        if (e.ownerLife.expired()) {
            e.stopped = true;
            continue;
        }
        if (Step(e, false) && e.handle.done()) e.stopped = true;
    }
    --m_Depth;
    if (m_Depth == 0) Sweep();
}

void RoutineScheduler::ResumeEndOfFrame() {
    ++m_Depth;
    size_t n = m_Entries.size();
    for (size_t i = 0; i < n; ++i) {
        Entry& e = *m_Entries[i];
        if (e.stopped || e.ownerLife.expired()) continue;
        if (Step(e, true) && e.handle.done()) e.stopped = true;
    }
    --m_Depth;
    if (m_Depth == 0) Sweep();
}

void RoutineScheduler::Sweep() {
    auto ended = [](auto& e) { return e->stopped || e->ownerLife.expired(); };
    // Most frames end none: stable_partition would still take a buffer the size of the list.
    if (std::none_of(m_Entries.begin(), m_Entries.end(), ended)) return;
    std::vector<std::unique_ptr<Entry>> dead;
    auto it = std::stable_partition(m_Entries.begin(), m_Entries.end(), [&](auto& e) { return !ended(e); });
    for (auto d = it; d != m_Entries.end(); ++d)
        dead.push_back(std::move(*d));
    m_Entries.erase(it, m_Entries.end());
    // Destroying a frame runs its locals' destructors, which may start or stop routines: do it last.
    for (auto& d : dead)
        if (d->handle) d->handle.destroy();
}

} // namespace eng
