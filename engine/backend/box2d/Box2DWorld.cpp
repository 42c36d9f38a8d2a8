#include "engine/backend/box2d/Box2DWorld.h"

#include "engine/backend/box2d/Box2DContactTracker.h"
#include "engine/backend/box2d/Box2DShapes.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactDispatcher.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Joint2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

constexpr int VelocityIterations = 8;
constexpr int PositionIterations = 3;
// Rays of "unlimited" length stop this far away.
constexpr float LongestRay = 100000.0f;

b2Vec2 ToB2(Vector2 v) {
    return {v.x, v.y};
}
Vector2 FromB2(const b2Vec2& v) {
    return {v.x, v.y};
}

b2BodyType ToB2(RigidbodyType2D t) {
    switch (t) {
    case RigidbodyType2D::Kinematic:
        return b2_kinematicBody;
    case RigidbodyType2D::Static:
        return b2_staticBody;
    default:
        return b2_dynamicBody;
    }
}

ColliderProxy* ColliderOf(b2Fixture* f) {
    return reinterpret_cast<ColliderProxy*>(f->GetUserData().pointer);
}

Affine2 AffineOf(const Matrix4& m) {
    return {m.m[0], m.m[1], m.m[4], m.m[5], m.m[12], m.m[13]};
}

struct Pose {
    Vector2 position;
    float angle; // radians
};
Pose PoseOf(const Transform& t) {
    Matrix4 m = t.LocalToWorld();
    return {{m.m[12], m.m[13]}, std::atan2(m.m[1], m.m[0])};
}

int Depth(const Transform& t) {
    int d = 0;
    for (const Transform* p = t.Parent(); p; p = p->Parent())
        ++d;
    return d;
}

bool ShouldBeEnabled(const Rigidbody2D& rb) {
    return rb.Simulated() && rb.IsActiveAndEnabled();
}

/// The turn about the view axis whose cosine and sine are `c` and `s` (no trigonometry needed).
Quaternion FromCosSin(float c, float s) {
    float w = std::sqrt(std::max(0.0f, 0.5f * (1 + c)));
    float z = std::copysign(std::sqrt(std::max(0.0f, 0.5f * (1 - c))), s);
    return {0, 0, z, w};
}

/// Writes a body's pose to its Transform, keeping depth and any tilt out of the view plane. The
/// position of a child is written after its rotation, which may move it.
void WritePose(Transform& t, Vector2 position, float radians, const b2Rot& q, bool turned) {
    float degrees = radians * Rad2Deg;
    if (!t.Parent()) {
        if (turned) {
            Quaternion r = t.LocalRotation();
            if (r.x == 0 && r.y == 0)
                t.SetLocalRotation(FromCosSin(q.c, q.s));
            else
                t.SetLocalRotation(Quaternion::FromZ(DeltaAngle(r.ZAngle(), degrees)) * r);
        }
        Vector3 lp = t.LocalPosition();
        t.SetLocalPosition({position.x, position.y, lp.z});
        return;
    }
    Quaternion r = t.Rotation();
    if (r.x == 0 && r.y == 0)
        t.SetRotation(Quaternion::FromZ(degrees));
    else
        t.SetRotation(Quaternion::FromZ(DeltaAngle(r.ZAngle(), degrees)) * r);
    Vector3 wp = t.Position();
    t.SetPosition({position.x, position.y, wp.z});
}

} // namespace

bool Affine2::NearlyEquals(const Affine2& o, float eps) const {
    return std::fabs(a - o.a) <= eps && std::fabs(b - o.b) <= eps && std::fabs(c - o.c) <= eps &&
           std::fabs(d - o.d) <= eps && std::fabs(tx - o.tx) <= eps && std::fabs(ty - o.ty) <= eps;
}

// ---- Box2D callbacks: they only record; hooks run once Box2D is done ----

class Box2DWorld::Listener : public b2ContactListener, public b2ContactFilter, public b2DestructionListener {
public:
    explicit Listener(Box2DWorld& world) : m_World(world) {}
    void BeginContact(b2Contact* contact) override { m_World.m_Contacts->Begin(contact); }
    void EndContact(b2Contact* contact) override { m_World.m_Contacts->End(contact); }
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        ColliderProxy* pa = ColliderOf(a);
        ColliderProxy* pb = ColliderOf(b);
        return !pa || !pb || m_World.ShouldCollide(*pa, *pb);
    }
    void SayGoodbye(b2Joint* joint) override { m_World.ForgetJoint(joint); }
    void SayGoodbye(b2Fixture* fixture) override {
        if (ColliderProxy* c = ColliderOf(fixture)) std::erase(c->fixtures, fixture);
    }

private:
    Box2DWorld& m_World;
};

Box2DWorld::Box2DWorld(Vector2 gravity)
    : m_World(std::make_unique<b2World>(ToB2(gravity))), m_Listener(std::make_unique<Listener>(*this)),
      m_Contacts(std::make_unique<Box2DContactTracker>()) {
    m_World->SetContactListener(m_Listener.get());
    m_World->SetContactFilter(m_Listener.get());
    m_World->SetDestructionListener(m_Listener.get());
    b2BodyDef ground;
    m_Ground = m_World->CreateBody(&ground);
    std::fill(std::begin(m_LayerMatrix), std::end(m_LayerMatrix), ~0u);
}

Box2DWorld::~Box2DWorld() {
    // Components normally leave before the world; any still here forget it.
    for (BodyProxy* p : m_Bodies) {
        if (p->rigidbody) p->rigidbody->m_Proxy = nullptr;
        delete p;
    }
    for (ColliderProxy* c : m_Colliders) {
        c->collider->m_Proxy = nullptr;
        delete c;
    }
    for (JointProxy* j : m_Joints) {
        j->joint->m_Proxy = nullptr;
        delete j;
    }
    m_World->SetContactListener(nullptr);
    m_World->SetDestructionListener(nullptr);
    m_World.reset();
}

Vector2 Box2DWorld::Gravity() const {
    return FromB2(m_World->GetGravity());
}
void Box2DWorld::SetGravity(Vector2 g) {
    m_World->SetGravity(ToB2(g));
    for (b2Body* b = m_World->GetBodyList(); b; b = b->GetNext())
        if (b->GetType() == b2_dynamicBody) b->SetAwake(true);
}

Rigidbody2D* Box2DWorld::NearestBody(const Object& o) {
    for (const Object* x = &o; x; x = x->Parent())
        if (Rigidbody2D* rb = x->GetComponent<Rigidbody2D>()) return rb;
    return nullptr;
}

ColliderProxy* Box2DWorld::ProxyOf(const Collider2D& c) const {
    return c.m_Proxy;
}

// ---- Bodies ----

BodyProxy* Box2DWorld::CreateBodyProxy(Rigidbody2D* rb, Collider2D* owner, Transform& t) {
    auto* p = new BodyProxy;
    p->rigidbody = rb;
    p->owner = owner;
    p->transform = &t;
    Pose pose = PoseOf(t);
    b2BodyDef def;
    def.position = ToB2(pose.position);
    def.angle = pose.angle;
    if (rb) {
        def.type = ToB2(rb->_BodyType);
        def.linearVelocity = ToB2(rb->_Velocity);
        def.angularVelocity = rb->_AngularVelocity * Deg2Rad;
        def.linearDamping = rb->_LinearDrag;
        def.angularDamping = rb->_AngularDrag;
        def.fixedRotation = rb->_FreezeRotation;
        def.bullet = rb->_ContinuousCollision;
        def.gravityScale = rb->_GravityScale;
        def.enabled = ShouldBeEnabled(*rb);
        p->type = rb->_BodyType;
        p->mass = rb->_Mass;
        p->centerOfMass = rb->_CenterOfMass;
        p->autoCenterOfMass = rb->_AutoCenterOfMass;
        p->gravityScale = rb->_GravityScale;
        p->linearDrag = rb->_LinearDrag;
        p->angularDrag = rb->_AngularDrag;
        p->freezeRotation = rb->_FreezeRotation;
        p->simulated = rb->_Simulated;
        p->continuous = rb->_ContinuousCollision;
    } else {
        def.type = b2_staticBody;
    }
    p->body = m_World->CreateBody(&def);
    p->body->GetUserData().pointer = reinterpret_cast<uintptr_t>(p);
    p->seenVersion = t.Version();
    p->depth = Depth(t);
    p->writtenX = pose.position.x;
    p->writtenY = pose.position.y;
    p->writtenAngle = pose.angle;
    m_Bodies.push_back(p);
    m_SortBodies = true;
    if (rb) {
        rb->m_Proxy = p;
        ApplyMass(*p);
    }
    return p;
}

void Box2DWorld::DestroyBodyProxy(BodyProxy* p) {
    for (JointProxy* j : m_Joints)
        if (j->joint2 && (j->joint2->GetBodyA() == p->body || j->joint2->GetBodyB() == p->body)) {
            DestroyJoint(*j);
            j->dirty = true;
        }
    m_World->DestroyBody(p->body);
    std::erase(m_Bodies, p);
    if (p->rigidbody) p->rigidbody->m_Proxy = nullptr;
    delete p;
}

void Box2DWorld::EnableBody(Rigidbody2D& rb) {
    ApiScope scope(*this);
    if (BodyProxy* p = rb.m_Proxy) {
        p->body->SetEnabled(ShouldBeEnabled(rb));
        return;
    }
    BodyProxy* p = CreateBodyProxy(&rb, nullptr, rb.GetTransform());
    // Colliders below that were static or on a body further up now move with this one.
    std::vector<Collider2D*> below;
    rb.GetObject().GetComponentsInChildren(below);
    for (Collider2D* c : below) {
        ColliderProxy* cp = c->m_Proxy;
        if (!cp || cp->body == p || NearestBody(c->GetObject()) != &rb) continue;
        DetachCollider(*cp, true);
        AttachCollider(*cp);
    }
}

void Box2DWorld::DisableBody(Rigidbody2D& rb) {
    ApiScope scope(*this);
    if (BodyProxy* p = rb.m_Proxy) p->body->SetEnabled(false);
}

void Box2DWorld::RemoveBody(Rigidbody2D& rb) {
    ApiScope scope(*this);
    BodyProxy* p = rb.m_Proxy;
    if (!p) return;
    std::vector<ColliderProxy*> orphans = p->colliders;
    for (ColliderProxy* c : orphans)
        DetachCollider(*c, false);
    DestroyBodyProxy(p);
    // A collider that stays (only the body went) moves on to the next body up, or becomes static.
    for (ColliderProxy* c : orphans) {
        c->target.Reset();
        if (c->collider->IsActiveAndEnabled() && !c->collider->GetObject().IsDestroying()) AttachCollider(*c);
    }
}

void Box2DWorld::SyncBody(Rigidbody2D& rb) {
    ApiScope scope(*this);
    if (BodyProxy* p = rb.m_Proxy) ApplyBodySettings(*p);
}

void Box2DWorld::ApplyBodySettings(BodyProxy& p) {
    Rigidbody2D& rb = *p.rigidbody;
    b2Body* b = p.body;
    bool massDirty = false, wake = false;
    if (rb._BodyType != p.type) {
        p.type = rb._BodyType;
        b->SetType(ToB2(p.type));
        massDirty = wake = true;
    }
    if (rb._Simulated != p.simulated) {
        p.simulated = rb._Simulated;
        b->SetEnabled(ShouldBeEnabled(rb));
        wake = true;
    }
    if (rb._FreezeRotation != p.freezeRotation) {
        p.freezeRotation = rb._FreezeRotation;
        b->SetFixedRotation(p.freezeRotation);
        massDirty = wake = true;
    }
    if (rb._GravityScale != p.gravityScale) {
        p.gravityScale = rb._GravityScale;
        b->SetGravityScale(p.gravityScale);
        wake = true;
    }
    if (rb._LinearDrag != p.linearDrag) {
        p.linearDrag = rb._LinearDrag;
        b->SetLinearDamping(p.linearDrag);
    }
    if (rb._AngularDrag != p.angularDrag) {
        p.angularDrag = rb._AngularDrag;
        b->SetAngularDamping(p.angularDrag);
    }
    if (rb._ContinuousCollision != p.continuous) {
        p.continuous = rb._ContinuousCollision;
        b->SetBullet(p.continuous);
    }
    if (rb._Mass != p.mass || rb._CenterOfMass != p.centerOfMass ||
        rb._AutoCenterOfMass != p.autoCenterOfMass) {
        p.mass = rb._Mass;
        p.centerOfMass = rb._CenterOfMass;
        p.autoCenterOfMass = rb._AutoCenterOfMass;
        massDirty = wake = true;
    }
    if (massDirty) {
        ApplyMass(p);
        RefreshJointsOf(p);
    }
    if (wake && b->GetType() == b2_dynamicBody) b->SetAwake(true);
}

// The body's mass is the one set on it; the colliders' densities only say where it sits and how it
// is spread (centre of mass, rotational inertia).
void Box2DWorld::ApplyMass(BodyProxy& p) {
    b2Body* b = p.body;
    if (b->GetType() != b2_dynamicBody || !p.rigidbody) return;
    const Rigidbody2D& rb = *p.rigidbody;
    float shapeMass = 0, shapeInertia = 0;
    b2Vec2 shapeCenter(0, 0);
    for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
        if (f->GetDensity() <= 0) continue;
        b2MassData md;
        f->GetMassData(&md);
        shapeMass += md.mass;
        shapeCenter += md.mass * md.center;
        shapeInertia += md.I;
    }
    float mass = std::max(rb._Mass, 0.0001f);
    float inertia = mass / 6.0f; // a shapeless body turns like a unit square
    if (shapeMass > 0) {
        shapeCenter *= 1.0f / shapeMass;
        inertia = (shapeInertia - shapeMass * b2Dot(shapeCenter, shapeCenter)) * (mass / shapeMass);
    }
    b2Vec2 center = rb._AutoCenterOfMass ? shapeCenter : ToB2(rb._CenterOfMass);
    b2MassData md;
    md.mass = mass;
    md.center = center;
    md.I = std::max(inertia, 1e-6f) + mass * b2Dot(center, center);
    b->SetMassData(&md);
}

void Box2DWorld::OnTransformMoved(BodyProxy& p, unsigned version) {
    p.seenVersion = version;
    ++p.moves;
    int depth = Depth(*p.transform);
    if (depth != p.depth) {
        p.depth = depth;
        m_SortBodies = true;
    }
    Pose pose = PoseOf(*p.transform);
    b2Body* b = p.body;
    b2Vec2 cur = b->GetPosition();
    float curAngle = b->GetAngle();
    // The nearest equal angle, so hinge angles do not jump by a turn.
    float angle = curAngle + std::remainder(pose.angle - curAngle, 2.0f * Pi);
    if (std::fabs(cur.x - pose.position.x) > 1e-6f || std::fabs(cur.y - pose.position.y) > 1e-6f ||
        std::fabs(angle - curAngle) > 1e-6f) {
        b->SetTransform(ToB2(pose.position), angle);
        if (b->GetType() != b2_staticBody) b->SetAwake(true);
    }
    p.writtenX = pose.position.x;
    p.writtenY = pose.position.y;
    p.writtenAngle = angle;
}

void Box2DWorld::TeleportBody(Rigidbody2D& rb, Vector2 position, float degrees) {
    ApiScope scope(*this);
    Transform& t = rb.GetTransform();
    Vector3 p = t.Position();
    t.SetPosition({position.x, position.y, p.z});
    Quaternion r = t.Rotation();
    t.SetRotation(Quaternion::FromZ(DeltaAngle(r.ZAngle(), degrees)) * r);
    if (BodyProxy* bp = rb.m_Proxy) OnTransformMoved(*bp, t.Version());
}

// ---- Colliders ----

void Box2DWorld::EnableCollider(Collider2D& c) {
    ApiScope scope(*this);
    if (c.m_Proxy) return;
    auto* cp = new ColliderProxy;
    cp->collider = &c;
    cp->transform = &c.GetTransform();
    cp->object = &c.GetObject();
    cp->layer = c.GetObject().Layer();
    c.m_Proxy = cp;
    m_Colliders.push_back(cp);
    AttachCollider(*cp);
}

void Box2DWorld::RemoveCollider(Collider2D& c) {
    ApiScope scope(*this);
    ColliderProxy* cp = c.m_Proxy;
    if (!cp) return;
    DetachCollider(*cp, true);
    std::erase(m_Colliders, cp);
    c.m_Proxy = nullptr;
    delete cp;
}

void Box2DWorld::ForgetIgnores(Collider2D& c) {
    if (c.m_IgnoreCount == 0) return;
    for (auto it = m_IgnoredPairs.begin(); it != m_IgnoredPairs.end();) {
        if (it->first == &c || it->second == &c) {
            const Collider2D* other = it->first == &c ? it->second : it->first;
            const_cast<Collider2D*>(other)->m_IgnoreCount--;
            it = m_IgnoredPairs.erase(it);
        } else {
            ++it;
        }
    }
    c.m_IgnoreCount = 0;
}

void Box2DWorld::SyncCollider(Collider2D& c) {
    ApiScope scope(*this);
    if (ColliderProxy* cp = c.m_Proxy) CheckCollider(*cp);
}

void Box2DWorld::AttachCollider(ColliderProxy& c) {
    Rigidbody2D* target = NearestBody(c.collider->GetObject());
    c.target.Reset(target);
    c.seenVersion = c.transform->Version();
    c.layer = c.collider->GetObject().Layer();
    BodyProxy* bp = nullptr;
    if (target) {
        bp = target->m_Proxy;
        if (!bp) return; // waits until its body exists
        if (unsigned v = bp->transform->Version(); v != bp->seenVersion) OnTransformMoved(*bp, v);
    } else {
        bp = CreateBodyProxy(nullptr, c.collider, *c.transform);
    }
    c.body = bp;
    c.seenMoves = bp->moves;
    if (c.transform != bp->transform) ++bp->childColliders;
    c.rigidbody = bp->rigidbody;
    c.bodyObject = target && &target->GetObject() != c.object ? &target->GetObject() : nullptr;
    bp->colliders.push_back(&c);
    BuildFixtures(c);
    if (bp->rigidbody) ApplyMass(*bp);
}

void Box2DWorld::DetachCollider(ColliderProxy& c, bool updateMass) {
    DestroyFixtures(c);
    BodyProxy* bp = c.body;
    if (!bp) return;
    c.body = nullptr;
    std::erase(bp->colliders, &c);
    if (c.transform != bp->transform) --bp->childColliders;
    if (!bp->rigidbody)
        DestroyBodyProxy(bp);
    else if (updateMass)
        ApplyMass(*bp);
}

Affine2 Box2DWorld::RelativeMatrix(const ColliderProxy& c) const {
    Affine2 w = AffineOf(c.transform->LocalToWorld());
    const b2Transform& bt = c.body->body->GetTransform();
    float cs = bt.q.c, sn = bt.q.s;
    float dx = w.tx - bt.p.x, dy = w.ty - bt.p.y;
    return {cs * w.a + sn * w.b,  -sn * w.a + cs * w.b, cs * w.c + sn * w.d,
            -sn * w.c + cs * w.d, cs * dx + sn * dy,    -sn * dx + cs * dy};
}

void Box2DWorld::BuildFixtures(ColliderProxy& c) {
    const Collider2D& col = *c.collider;
    c.relative = RelativeMatrix(c);
    c.offset = col._Offset;
    c.trigger = col._IsTrigger;
    c.density = col._Density;
    c.friction = col._Friction;
    c.bounciness = col._Bounciness;
    switch (col.Shape()) {
    case ColliderShape2D::Box:
        c.size = static_cast<const BoxCollider2D&>(col).Size();
        break;
    case ColliderShape2D::Circle:
        c.radius = static_cast<const CircleCollider2D&>(col).Radius();
        break;
    case ColliderShape2D::Polygon:
        c.points = static_cast<const PolygonCollider2D&>(col).Points();
        break;
    case ColliderShape2D::Edge:
        c.points = static_cast<const EdgeCollider2D&>(col).Points();
        break;
    }
    CreateFixtures(*c.body->body, col, c.relative, reinterpret_cast<uintptr_t>(&c), c.fixtures);
}

void Box2DWorld::DestroyFixtures(ColliderProxy& c) {
    if (!c.body) return;
    for (b2Fixture* f : c.fixtures)
        c.body->body->DestroyFixture(f);
    c.fixtures.clear();
}

bool Box2DWorld::ShapeChanged(const ColliderProxy& c) const {
    const Collider2D& col = *c.collider;
    if (col._Offset != c.offset || col._IsTrigger != c.trigger || col._Density != c.density) return true;
    switch (col.Shape()) {
    case ColliderShape2D::Box:
        return static_cast<const BoxCollider2D&>(col).Size() != c.size;
    case ColliderShape2D::Circle:
        return static_cast<const CircleCollider2D&>(col).Radius() != c.radius;
    case ColliderShape2D::Polygon:
        return static_cast<const PolygonCollider2D&>(col).Points() != c.points;
    case ColliderShape2D::Edge:
        return static_cast<const EdgeCollider2D&>(col).Points() != c.points;
    }
    return false;
}

void Box2DWorld::CheckPlacement(ColliderProxy& c) {
    const Collider2D& col = *c.collider;
    if (!c.body) {
        // Waiting for its body; or it was moved under another.
        unsigned v = c.transform->Version();
        Rigidbody2D* target = c.target.Get();
        if (!target || target->m_Proxy || (v != c.seenVersion && NearestBody(col.GetObject()) != target))
            AttachCollider(c);
        else
            c.seenVersion = v;
        return;
    }
    // On its body's own object the bodies' pass has just looked at the Transform.
    bool moved;
    if (c.body->transform == c.transform) {
        moved = c.seenMoves != c.body->moves;
        c.seenMoves = c.body->moves;
    } else {
        unsigned v = c.transform->Version();
        moved = v != c.seenVersion;
        c.seenVersion = v;
    }
    if (moved) {
        if (NearestBody(col.GetObject()) != c.target.Get()) {
            DetachCollider(c, true);
            AttachCollider(c);
            return;
        }
        if (!RelativeMatrix(c).NearlyEquals(c.relative)) Rebuild(c);
    }
    if (int layer = c.object->Layer(); layer != c.layer) {
        c.layer = layer;
        Refilter(c);
    }
}

void Box2DWorld::CheckCollider(ColliderProxy& c) {
    CheckPlacement(c);
    if (!c.body) return;
    const Collider2D& col = *c.collider;
    if (ShapeChanged(c)) {
        Rebuild(c);
    } else if (col._Friction != c.friction || col._Bounciness != c.bounciness) {
        c.friction = col._Friction;
        c.bounciness = col._Bounciness;
        for (b2Fixture* f : c.fixtures) {
            f->SetFriction(std::max(c.friction, 0.0f));
            f->SetRestitution(std::max(c.bounciness, 0.0f));
        }
    }
}

void Box2DWorld::Rebuild(ColliderProxy& c) {
    DestroyFixtures(c);
    BuildFixtures(c);
    if (c.body->rigidbody) {
        ApplyMass(*c.body);
        RefreshJointsOf(*c.body);
        // A sleeping body whose shape changed must find its new contacts.
        if (c.body->body->GetType() != b2_staticBody) c.body->body->SetAwake(true);
    }
}

void Box2DWorld::Refilter(ColliderProxy& c) {
    for (b2Fixture* f : c.fixtures)
        f->Refilter();
}

// ---- The step ----

void Box2DWorld::SortBodies() {
    if (!m_SortBodies) return;
    std::stable_sort(m_Bodies.begin(), m_Bodies.end(),
                     [](const BodyProxy* a, const BodyProxy* b) { return a->depth < b->depth; });
    m_SortBodies = false;
}

void Box2DWorld::Sync() {
    ApiScope scope(*this);
    SortBodies();
    // Settings change through the components' setters; what code can change unseen is placement
    // (Transforms) and layers.
    for (size_t i = 0; i < m_Bodies.size(); ++i) {
        BodyProxy& p = *m_Bodies[i];
        if (unsigned v = p.transform->Version(); v != p.seenVersion) OnTransformMoved(p, v);
    }
    for (size_t i = 0; i < m_Colliders.size(); ++i)
        CheckPlacement(*m_Colliders[i]);
    for (size_t i = 0; i < m_Joints.size(); ++i)
        if (m_Joints[i]->dirty || !m_Joints[i]->joint2) CheckJoint(*m_Joints[i]);
}

void Box2DWorld::FixedStep(float dt) {
    Sync();
    SortBodies(); // write-back needs parents before children
    m_Contacts->NextStep();
    m_InStep = true;
    m_World->Step(dt, VelocityIterations, PositionIterations);
    m_InStep = false;
    WriteBack();
    FlushEvents();
    DeliverStays();
    m_Contacts->Compact();
}

void Box2DWorld::WriteBack() {
    for (BodyProxy* p : m_Bodies) {
        if (!p->rigidbody) continue;
        b2Body* b = p->body;
        if (b->GetType() == b2_staticBody || !b->IsEnabled()) continue;
        // A sleeping root body stays as it was written when it fell asleep.
        if (b->IsAwake()) {
            p->resting = false;
        } else {
            if (p->resting && p->depth == 0) continue;
            p->resting = true;
        }
        const b2Vec2& pos = b->GetPosition();
        float angle = b->GetAngle();
        // Unmoved and not carried along by a parent body written just before: nothing to do.
        bool turned = angle != p->writtenAngle;
        if (!turned && pos.x == p->writtenX && pos.y == p->writtenY &&
            (!p->transform->Parent() || p->transform->Version() == p->seenVersion))
            continue;
        WritePose(*p->transform, FromB2(pos), angle, b->GetTransform().q, turned);
        p->writtenX = pos.x;
        p->writtenY = pos.y;
        p->writtenAngle = angle;
        p->seenVersion = p->transform->Version();
        if (p->childColliders > 0)
            for (ColliderProxy* c : p->colliders)
                if (c->transform != p->transform) c->seenVersion = c->transform->Version();
    }
}

void Box2DWorld::FlushEvents() {
    if (m_InStep) return;
    auto& events = m_Contacts->Events();
    ++m_FlushDepth;
    while (m_NextEvent < events.size()) {
        // Moved out: a hook may queue more events and grow the list.
        Box2DContactTracker::Event e = std::move(events[m_NextEvent++]);
        Collider2D* a = e.a.Get();
        Collider2D* b = e.b.Get();
        if (a && b)
            ContactDispatcher::Deliver(e.phase, e.trigger, ContactParty::Of(*a, e.velocityA),
                                       ContactParty::Of(*b, e.velocityB));
    }
    if (--m_FlushDepth == 0) {
        events.clear();
        m_NextEvent = 0;
    }
}

// Stays of pairs nobody listens to are skipped. Looked at once a step: a component added during this
// step's hooks hears its stays from the next step on.
bool Box2DWorld::Listened(ColliderProxy& c, long long step) {
    if (c.listenedStep != step) {
        c.listenedStep = step;
        c.listened = ContactDispatcher::MayListen(*c.object, c.collider, c.rigidbody) ||
                     (c.bodyObject && ContactDispatcher::MayListen(*c.bodyObject, c.rigidbody));
    }
    return c.listened;
}

void Box2DWorld::DeliverStays() {
    const auto& active = m_Contacts->Active();
    long long step = m_Contacts->CurrentStep();
    // Hooks may end contacts (marking pairs ended) but no contact begins outside the step.
    for (size_t i = 0; i < active.size(); ++i) {
        Box2DContactTracker::Pair* pair = active[i];
        if (pair->ended || pair->enteredStep == step) continue;
        if (!Listened(*pair->a, step) && !Listened(*pair->b, step)) continue;
        b2Body* ba = pair->bodyA;
        b2Body* bb = pair->bodyB;
        const ColliderProxy& a = *pair->a;
        const ColliderProxy& b = *pair->b;
        ContactDispatcher::Deliver(
            ContactPhase::Stay, pair->trigger,
            {a.collider, a.rigidbody, FromB2(ba->GetLinearVelocity()), a.object, a.bodyObject},
            {b.collider, b.rigidbody, FromB2(bb->GetLinearVelocity()), b.object, b.bodyObject});
    }
}

// ---- Queries ----

bool Box2DWorld::TestPoint(const Collider2D& c, Vector2 point) const {
    if (!c.m_Proxy) return false;
    for (b2Fixture* f : c.m_Proxy->fixtures)
        if (f->TestPoint(ToB2(point))) return true;
    return false;
}

Rect Box2DWorld::Bounds(const Collider2D& c) const {
    if (!c.m_Proxy || c.m_Proxy->fixtures.empty()) return {};
    b2AABB box;
    box.lowerBound.SetZero();
    box.upperBound.SetZero();
    bool first = true;
    for (b2Fixture* f : c.m_Proxy->fixtures)
        for (int32 i = 0; i < f->GetShape()->GetChildCount(); ++i) {
            const b2AABB& a = f->GetAABB(i);
            if (first)
                box = a;
            else
                box.Combine(a);
            first = false;
        }
    return {box.lowerBound.x, box.lowerBound.y, box.upperBound.x - box.lowerBound.x,
            box.upperBound.y - box.lowerBound.y};
}

bool Box2DWorld::IsTouching(const Collider2D& a, const Collider2D& b) const {
    return a.m_Proxy && b.m_Proxy && m_Contacts->IsTouching(a.m_Proxy, b.m_Proxy);
}

void Box2DWorld::GatherContacts(const Collider2D& self, const Collider2D& other,
                                std::vector<ContactPoint2D>& out) const {
    const ColliderProxy* ps = self.m_Proxy;
    const ColliderProxy* po = other.m_Proxy;
    if (!ps || !po || !ps->body) return;
    for (b2ContactEdge* e = ps->body->body->GetContactList(); e; e = e->next) {
        b2Contact* c = e->contact;
        if (!c->IsTouching()) continue;
        const ColliderProxy* a = ColliderOf(c->GetFixtureA());
        const ColliderProxy* b = ColliderOf(c->GetFixtureB());
        bool selfIsA = a == ps && b == po;
        if (!selfIsA && !(a == po && b == ps)) continue;
        b2WorldManifold wm;
        c->GetWorldManifold(&wm);
        Vector2 normal = FromB2(wm.normal) * (selfIsA ? -1.0f : 1.0f);
        for (int32 i = 0; i < c->GetManifold()->pointCount; ++i)
            out.push_back({FromB2(wm.points[i]), normal, wm.separations[i]});
    }
}

std::vector<Collider2D*> Box2DWorld::OverlapPoint(Vector2 point, unsigned mask, bool firstOnly) {
    Sync();
    struct Query : b2QueryCallback {
        b2Vec2 p;
        unsigned mask;
        bool triggers, firstOnly;
        std::vector<Collider2D*> found;
        bool ReportFixture(b2Fixture* f) override {
            ColliderProxy* c = ColliderOf(f);
            if (!c || !(mask & (1u << c->layer)) || (f->IsSensor() && !triggers)) return true;
            if (std::find(found.begin(), found.end(), c->collider) != found.end()) return true;
            if (!f->TestPoint(p)) return true;
            found.push_back(c->collider);
            return !firstOnly;
        }
    } q;
    q.p = ToB2(point);
    q.mask = mask;
    q.triggers = m_QueriesHitTriggers;
    q.firstOnly = firstOnly;
    b2AABB box;
    box.lowerBound = q.p - b2Vec2(0.001f, 0.001f);
    box.upperBound = q.p + b2Vec2(0.001f, 0.001f);
    m_World->QueryAABB(&q, box);
    return q.found;
}

std::vector<RaycastHit2D> Box2DWorld::RaycastAll(Vector2 origin, Vector2 direction, float distance,
                                                 unsigned mask) {
    std::vector<RaycastHit2D> hits;
    Vector2 dir = direction.Normalized();
    if (dir.SqrLength() == 0 || !(distance >= 0)) return hits;
    float length = std::min(distance, LongestRay);
    // A ray that starts inside a collider meets it right there.
    for (Collider2D* c : OverlapPoint(origin, mask, false))
        hits.push_back({c, origin, -dir, 0, 0});
    if (length <= 0) return hits;
    struct Cast : b2RayCastCallback {
        unsigned mask;
        bool triggers;
        float length;
        std::vector<RaycastHit2D>* hits;
        float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float fraction) override {
            ColliderProxy* c = ColliderOf(f);
            if (!c || !(mask & (1u << c->layer)) || (f->IsSensor() && !triggers)) return -1;
            for (RaycastHit2D& h : *hits)
                if (h.collider == c->collider) {
                    if (fraction < h.fraction)
                        h = {c->collider, FromB2(p), FromB2(n), fraction * length, fraction};
                    return 1;
                }
            hits->push_back({c->collider, FromB2(p), FromB2(n), fraction * length, fraction});
            return 1;
        }
    } cast;
    cast.mask = mask;
    cast.triggers = m_QueriesHitTriggers;
    cast.length = length;
    cast.hits = &hits;
    m_World->RayCast(&cast, ToB2(origin), ToB2(origin + dir * length));
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.fraction < b.fraction; });
    return hits;
}

RaycastHit2D Box2DWorld::Raycast(Vector2 origin, Vector2 direction, float distance, unsigned mask) {
    Vector2 dir = direction.Normalized();
    if (dir.SqrLength() == 0 || !(distance >= 0)) return {};
    auto inside = OverlapPoint(origin, mask, true);
    if (!inside.empty()) return {inside[0], origin, -dir, 0, 0};
    float length = std::min(distance, LongestRay);
    if (length <= 0) return {};
    struct Closest : b2RayCastCallback {
        unsigned mask;
        bool triggers;
        float length;
        RaycastHit2D hit;
        float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float fraction) override {
            ColliderProxy* c = ColliderOf(f);
            if (!c || !(mask & (1u << c->layer)) || (f->IsSensor() && !triggers)) return -1;
            hit = {c->collider, FromB2(p), FromB2(n), fraction * length, fraction};
            return fraction;
        }
    } cast;
    cast.mask = mask;
    cast.triggers = m_QueriesHitTriggers;
    cast.length = length;
    m_World->RayCast(&cast, ToB2(origin), ToB2(origin + dir * length));
    return cast.hit;
}

// ---- Filtering ----

bool Box2DWorld::ShouldCollide(const ColliderProxy& a, const ColliderProxy& b) const {
    if (!(m_LayerMatrix[a.layer & 31] & (1u << (b.layer & 31)))) return false;
    if (a.collider->m_IgnoreCount > 0 && b.collider->m_IgnoreCount > 0) {
        const Collider2D* x = std::min(a.collider, b.collider);
        const Collider2D* y = std::max(a.collider, b.collider);
        if (m_IgnoredPairs.count({x, y})) return false;
    }
    return true;
}

void Box2DWorld::IgnoreCollision(Collider2D& a, Collider2D& b, bool ignore) {
    if (&a == &b) return;
    ApiScope scope(*this);
    const Collider2D* x = std::min<const Collider2D*>(&a, &b);
    const Collider2D* y = std::max<const Collider2D*>(&a, &b);
    if (ignore) {
        if (!m_IgnoredPairs.insert({x, y}).second) return;
        ++a.m_IgnoreCount;
        ++b.m_IgnoreCount;
    } else {
        if (!m_IgnoredPairs.erase({x, y})) return;
        --a.m_IgnoreCount;
        --b.m_IgnoreCount;
    }
    if (a.m_Proxy) Refilter(*a.m_Proxy);
    if (b.m_Proxy && b.m_Proxy->body && b.m_Proxy->body->body->GetType() != b2_staticBody)
        b.m_Proxy->body->body->SetAwake(true);
}

bool Box2DWorld::GetIgnoreCollision(const Collider2D& a, const Collider2D& b) const {
    const Collider2D* x = std::min<const Collider2D*>(&a, &b);
    const Collider2D* y = std::max<const Collider2D*>(&a, &b);
    return m_IgnoredPairs.count({x, y}) > 0;
}

void Box2DWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (a < 0 || a >= 32 || b < 0 || b >= 32) return;
    ApiScope scope(*this);
    if (ignore) {
        m_LayerMatrix[a] &= ~(1u << b);
        m_LayerMatrix[b] &= ~(1u << a);
    } else {
        m_LayerMatrix[a] |= 1u << b;
        m_LayerMatrix[b] |= 1u << a;
    }
    for (ColliderProxy* c : m_Colliders)
        if (c->layer == a || c->layer == b) Refilter(*c);
}

bool Box2DWorld::GetIgnoreLayerCollision(int a, int b) const {
    if (a < 0 || a >= 32 || b < 0 || b >= 32) return false;
    return !(m_LayerMatrix[a] & (1u << b));
}

// ---- Body readings and pushes ----

Vector2 BodyProxy::Velocity() const {
    return FromB2(body->GetLinearVelocity());
}
void BodyProxy::SetVelocity(Vector2 v) {
    body->SetLinearVelocity(ToB2(v));
}
float BodyProxy::AngularVelocity() const {
    return body->GetAngularVelocity() * Rad2Deg;
}
void BodyProxy::SetAngularVelocity(float degreesPerSecond) {
    body->SetAngularVelocity(degreesPerSecond * Deg2Rad);
}
Vector2 BodyProxy::PointVelocity(Vector2 worldPoint) const {
    return FromB2(body->GetLinearVelocityFromWorldPoint(ToB2(worldPoint)));
}
Vector2 BodyProxy::Position() const {
    return FromB2(body->GetPosition());
}
float BodyProxy::Angle() const {
    return body->GetAngle() * Rad2Deg;
}
Vector2 BodyProxy::WorldCenter() const {
    return FromB2(body->GetWorldCenter());
}
Vector2 BodyProxy::LocalCenter() const {
    return FromB2(body->GetLocalCenter());
}
float BodyProxy::Inertia() const {
    b2Vec2 c = body->GetLocalCenter();
    return body->GetInertia() - body->GetMass() * b2Dot(c, c);
}
Vector2 BodyProxy::WorldPoint(Vector2 local) const {
    return FromB2(body->GetWorldPoint(ToB2(local)));
}
Vector2 BodyProxy::LocalPoint(Vector2 world) const {
    return FromB2(body->GetLocalPoint(ToB2(world)));
}
void BodyProxy::ApplyForce(Vector2 force, ForceMode2D mode) {
    if (mode == ForceMode2D::Impulse)
        body->ApplyLinearImpulseToCenter(ToB2(force), true);
    else
        body->ApplyForceToCenter(ToB2(force), true);
}
void BodyProxy::ApplyForceAt(Vector2 force, Vector2 point, ForceMode2D mode) {
    if (mode == ForceMode2D::Impulse)
        body->ApplyLinearImpulse(ToB2(force), ToB2(point), true);
    else
        body->ApplyForce(ToB2(force), ToB2(point), true);
}
void BodyProxy::ApplyTorque(float torque, ForceMode2D mode) {
    if (mode == ForceMode2D::Impulse)
        body->ApplyAngularImpulse(torque, true);
    else
        body->ApplyTorque(torque, true);
}
bool BodyProxy::IsAwake() const {
    return body->IsAwake();
}
void BodyProxy::SetAwake(bool awake) {
    body->SetAwake(awake);
}

} // namespace eng
