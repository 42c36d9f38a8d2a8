#pragma once
// Turns Box2D's fixture contacts into collider pairs: a pair begins when its first fixture contact
// starts touching and ends when its last one stops (a concave polygon or an edge is several
// fixtures). Begins and ends are queued as events; the pairs still touching are kept for the stays.
// Each collider keeps the list of its touching pairs, so finding a pair walks the shorter of two
// short lists and needs no table.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/ContactDispatcher.h"

#include <cstddef>
#include <memory>
#include <vector>

class b2Body;
class b2Contact;

namespace eng {

class Collider2D;
struct ColliderProxy;

class Box2DContactTracker {
public:
    struct Pair {
        ColliderProxy* a = nullptr;
        ColliderProxy* b = nullptr;
        // The bodies under the fixtures; they stay while the pair lasts.
        b2Body* bodyA = nullptr;
        b2Body* bodyB = nullptr;
        int touching = 0;
        bool trigger = false;
        bool ended = false;
        long long enteredStep = 0;
        /// Neighbours in the pair lists of `a` (index 0) and of `b` (index 1) while touching.
        Pair* next[2] = {nullptr, nullptr};
        Pair* prev[2] = {nullptr, nullptr};
    };
    struct Event {
        ContactPhase phase;
        bool trigger;
        Ref<Collider2D> a, b;
        Vector2 velocityA, velocityB;
    };

    Box2DContactTracker() = default;
    Box2DContactTracker(const Box2DContactTracker&) = delete;
    Box2DContactTracker& operator=(const Box2DContactTracker&) = delete;

    /// From the Box2D listener (inside the step or inside a Box2D call that ends contacts).
    void Begin(b2Contact* contact);
    void End(b2Contact* contact);

    /// Starts a new step number; pairs that begin during it get their first stay on the next step.
    void NextStep() { ++m_Step; }
    long long CurrentStep() const { return m_Step; }

    std::vector<Event>& Events() { return m_Events; }
    /// Touching pairs (and ended ones until Compact).
    const std::vector<Pair*>& Active() const { return m_Active; }
    /// Bumped whenever a pair begins or ends (lists made from Active() are stale then).
    unsigned long long PairsVersion() const { return m_PairsVersion; }
    /// Sets the pairs that ended aside for reuse.
    void Compact();
    bool IsTouching(const ColliderProxy* a, const ColliderProxy* b) const;

    /// Makes room for the pairs and events a world of `colliders` colliders is expected to need, so
    /// that steps allocate nothing (called as colliders come, outside the step).
    void ReserveFor(size_t colliders);
    /// Pairs the lists have room for.
    size_t Capacity() const { return m_Capacity; }

private:
    Pair* NewPair();
    void AddPairBlock();
    Pair* Find(const ColliderProxy* a, const ColliderProxy* b) const;
    void Link(Pair& pair);
    void Unlink(Pair& pair);

    // Contacts begin and end every step: pairs are reused and the lists are sized as colliders come,
    // so a step allocates nothing unless the world touches more at once than it was sized for.
    std::vector<Pair*> m_Active;
    /// Pairs are made 64 at a time and never freed before the tracker.
    std::vector<std::unique_ptr<Pair[]>> m_PairBlocks;
    std::vector<Pair*> m_Spare;
    std::vector<Event> m_Events;
    size_t m_Capacity = 0;
    long long m_Step = 0;
    unsigned long long m_PairsVersion = 0;
    /// Pairs marked ended since the last Compact (a settled world has none to set aside).
    size_t m_Ended = 0;
};

} // namespace eng
