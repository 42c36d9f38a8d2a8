/*
 * Turns Box2D contacts, which come per fixture pair, into Enter and Exit events per collider pair.
 * Begin finds or creates the pair and counts its touching fixtures; End counts down and, at zero,
 * unlinks it from both colliders' lists. An ended pair stays in m_Active until Compact hands it
 * back to m_Spare, so its memory is not reused before then. Pairs live in fixed blocks, so
 * pointers to them survive growth.
 */
#include "engine/backend/box2d/Box2DContactTracker.h"

#include "engine/backend/box2d/Box2DConvert.h"
#include "engine/backend/box2d/Box2DWorld.h"
#include "engine/physics/Collider2D.h"

#include <box2d/box2d.h>

#include <algorithm>

namespace eng {

namespace {

constexpr size_t BlockSize = 64;
// Shapes that do not overlap touch as a planar graph: at most three pairs a collider. Triggers may
// overlap more; then the lists grow during a step.
constexpr size_t PairsPerCollider = 3;

Vector2 VelocityOf(const b2Fixture* f) {
    const b2Vec2& v = f->GetBody()->GetLinearVelocity();
    return {v.x, v.y};
}

/// Which of the pair's lists holds `c`'s side.
int SideOf(const Box2DContactTracker::Pair& p, const ColliderProxy* c) {
    return p.a == c ? 0 : 1;
}

} // namespace

void Box2DContactTracker::AddPairBlock() {
    m_PairBlocks.push_back(std::make_unique<Pair[]>(BlockSize));
    // Pushed from last to first, so NewPair, which pops from the back, hands out a block in
    // address order.
    for (size_t i = BlockSize; i-- > 0;)
        m_Spare.push_back(&m_PairBlocks.back()[i]);
}

void Box2DContactTracker::ReserveFor(size_t colliders) {
    size_t pairs = colliders * PairsPerCollider;
    if (pairs <= m_Capacity) return;
    pairs = std::max(pairs, m_Capacity * 2); // doubling: colliders come one by one
    // Rounds up to whole blocks: 10 colliders need 30 pairs and get 64; at 22, the 66 needed
    // become 128.
    pairs = (pairs + BlockSize - 1) / BlockSize * BlockSize;
    m_PairBlocks.reserve(pairs / BlockSize);
    m_Spare.reserve(pairs);
    while (m_PairBlocks.size() * BlockSize < pairs)
        AddPairBlock();
    m_Active.reserve(pairs);
    m_Events.reserve(pairs);
    m_Capacity = pairs;
}

Box2DContactTracker::Pair* Box2DContactTracker::NewPair() {
    if (m_Spare.empty()) AddPairBlock();
    Pair* pair = m_Spare.back();
    m_Spare.pop_back();
    *pair = Pair{};
    return pair;
}

Box2DContactTracker::Pair* Box2DContactTracker::Find(const ColliderProxy* a, const ColliderProxy* b) const {
    // Both colliders' lists hold the pair, so walking the shorter one is enough: a crate on ground
    // with 200 pairs is looked up through the crate.
    const ColliderProxy* from = a->pairCount <= b->pairCount ? a : b;
    const ColliderProxy* to = from == a ? b : a;
    for (Pair* p = from->pairs; p; p = p->next[SideOf(*p, from)])
        if ((p->a == from ? p->b : p->a) == to) return p;
    return nullptr;
}

void Box2DContactTracker::Link(Pair& pair) {
    for (int side = 0; side < 2; ++side) {
        ColliderProxy* c = side == 0 ? pair.a : pair.b;
        pair.prev[side] = nullptr;
        pair.next[side] = c->pairs;
        // c may be side 0 in one pair and side 1 in the next, so the neighbour's side is looked
        // up; this has to happen before c->pairs is replaced.
        if (c->pairs) c->pairs->prev[SideOf(*c->pairs, c)] = &pair;
        c->pairs = &pair;
        ++c->pairCount;
    }
}

void Box2DContactTracker::Unlink(Pair& pair) {
    for (int side = 0; side < 2; ++side) {
        ColliderProxy* c = side == 0 ? pair.a : pair.b;
        Pair* next = pair.next[side];
        Pair* prev = pair.prev[side];
        if (next) next->prev[SideOf(*next, c)] = prev;
        if (prev)
            prev->next[SideOf(*prev, c)] = next;
        else
            c->pairs = next;
        --c->pairCount;
    }
}

void Box2DContactTracker::Begin(b2Contact* contact) {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    ColliderProxy* a = ColliderOf(fa);
    ColliderProxy* b = ColliderOf(fb);
    if (!a || !b || a == b) return;
    Pair* pair = Find(a, b);
    if (!pair) {
        pair = NewPair();
        // Ordering by address gives the pair the same a and b whichever fixture Box2D lists first;
        // aFirst then picks the matching bodies and velocities.
        pair->a = std::min(a, b);
        pair->b = std::max(a, b);
        Link(*pair);
    }
    // With two fixture contacts the count goes 1, 2, and only the first sends Enter; in End it
    // goes 1, 0, and only the 0 sends Exit.
    if (pair->touching++ > 0) return;
    ++m_PairsVersion;
    pair->trigger = fa->IsSensor() || fb->IsSensor();
    pair->enteredStep = m_Step;
    bool aFirst = pair->a == a;
    pair->bodyA = (aFirst ? fa : fb)->GetBody();
    pair->bodyB = (aFirst ? fb : fa)->GetBody();
    m_Active.push_back(pair);
    Vector2 va = VelocityOf(aFirst ? fa : fb), vb = VelocityOf(aFirst ? fb : fa);
    m_Events.push_back({ContactPhase::Enter, pair->trigger, Ref<Collider2D>(pair->a->collider),
                        Ref<Collider2D>(pair->b->collider), va, vb});
}

void Box2DContactTracker::End(b2Contact* contact) {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    ColliderProxy* a = ColliderOf(fa);
    ColliderProxy* b = ColliderOf(fb);
    if (!a || !b || a == b) return;
    Pair* pair = Find(a, b);
    if (!pair) return;
    if (--pair->touching > 0) return;
    ++m_PairsVersion;
    // From here Find misses the pair, so if the colliders meet again before Compact, Begin takes a
    // fresh one.
    Unlink(*pair);
    pair->ended = true;
    ++m_Ended;
    bool aFirst = pair->a == a;
    Vector2 va = VelocityOf(aFirst ? fa : fb), vb = VelocityOf(aFirst ? fb : fa);
    m_Events.push_back({ContactPhase::Exit, pair->trigger, Ref<Collider2D>(pair->a->collider),
                        Ref<Collider2D>(pair->b->collider), va, vb});
}

void Box2DContactTracker::Compact() {
    if (m_Ended == 0) return;
    m_Ended = 0;
    size_t kept = 0;
    // Packs the live pairs forward in place, keeping their order; kept never passes the element
    // being read.
    for (Pair* p : m_Active) {
        if (p->ended)
            m_Spare.push_back(p);
        else
            m_Active[kept++] = p;
    }
    m_Active.resize(kept);
}

bool Box2DContactTracker::IsTouching(const ColliderProxy* a, const ColliderProxy* b) const {
    return Find(a, b) != nullptr;
}

} // namespace eng
