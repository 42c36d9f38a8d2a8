#pragma once
// Keeps the running routines of all components and resumes them when their waits end.
#include "engine/core/Routine.h"

#include <memory>
#include <vector>

namespace eng {

class Component;

class RoutineScheduler {
public:
    ~RoutineScheduler();
    /// Runs `routine` at once up to its first wait; returns an empty id when it finished right away.
    RoutineId Start(Component& owner, Routine routine);
    void Stop(RoutineId id);
    void StopAll(const Component& owner);
    /// Resumes routines waiting for a frame, a time or a condition.
    void ResumeFrame();
    void ResumeEndOfFrame();
    size_t Count() const;

private:
    struct Entry {
        std::uint64_t id = 0;
        const Component* owner = nullptr;
        std::weak_ptr<char> ownerLife;
        Routine::Handle handle;
        bool stopped = false;
    };
    bool Step(Entry& e, bool endOfFrame);
    void Sweep();
    std::vector<std::unique_ptr<Entry>> m_Entries;
    std::uint64_t m_NextId = 1;
    int m_Depth = 0;
};

} // namespace eng
