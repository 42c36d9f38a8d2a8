#include "engine/backend/box2d/Box2DContactTracker.h"

#include "engine/backend/box2d/Box2DConvert.h"
#include "engine/backend/box2d/Box2DWorld.h"
#include "engine/physics/Collider2D.h"

#include <box2d/box2d.h>

namespace eng {

namespace {
Vector2 VelocityOf(const b2Fixture* f) {
    const b2Vec2& v = f->GetBody()->GetLinearVelocity();
    return {v.x, v.y};
}
} // namespace

Box2DContactTracker::Pair* Box2DContactTracker::NewPair() {
    if (m_Spare.empty()) {
        constexpr int BlockSize = 64;
        m_PairBlocks.push_back(std::make_unique<Pair[]>(BlockSize));
        for (int i = BlockSize - 1; i >= 0; --i)
            m_Spare.push_back(&m_PairBlocks.back()[i]);
    }
    Pair* pair = m_Spare.back();
    m_Spare.pop_back();
    *pair = Pair{};
    return pair;
}

void Box2DContactTracker::Begin(b2Contact* contact) {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    ColliderProxy* a = ColliderOf(fa);
    ColliderProxy* b = ColliderOf(fb);
    if (!a || !b || a == b) return;
    Key key = MakeKey(a, b);
    Pair*& pair = m_Pairs[key];
    if (!pair) {
        pair = NewPair();
        pair->a = const_cast<ColliderProxy*>(key.a);
        pair->b = const_cast<ColliderProxy*>(key.b);
    }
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
    if (!a || !b) return;
    auto it = m_Pairs.find(MakeKey(a, b));
    if (it == m_Pairs.end()) return;
    Pair* pair = it->second;
    if (--pair->touching > 0) return;
    ++m_PairsVersion;
    m_Pairs.erase(it);
    pair->ended = true;
    bool aFirst = pair->a == a;
    Vector2 va = VelocityOf(aFirst ? fa : fb), vb = VelocityOf(aFirst ? fb : fa);
    m_Events.push_back({ContactPhase::Exit, pair->trigger, Ref<Collider2D>(pair->a->collider),
                        Ref<Collider2D>(pair->b->collider), va, vb});
}

void Box2DContactTracker::Compact() {
    size_t kept = 0;
    for (Pair* p : m_Active) {
        if (p->ended)
            m_Spare.push_back(p);
        else
            m_Active[kept++] = p;
    }
    m_Active.resize(kept);
}

bool Box2DContactTracker::IsTouching(const ColliderProxy* a, const ColliderProxy* b) const {
    return m_Pairs.count(MakeKey(a, b)) > 0;
}

} // namespace eng
