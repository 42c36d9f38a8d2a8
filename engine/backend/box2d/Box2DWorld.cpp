/*
 * Mirrors bodies, colliders and joints into a Box2D world, steps it, and copies the results back
 * to their Transforms. Before a step, Sync carries over Transform moves, layer changes and joints
 * waiting for a check, in that order. While Box2D runs, its callbacks record contacts. Afterwards
 * WriteBack writes the new poses, then the queued events and the stays are delivered, so hooks see
 * Transforms already moved. Version counters on Transforms tell outside moves from those made by
 * the write-back, so code that writes a Transform here must note the version it leaves behind.
 */
#include "engine/backend/box2d/Box2DWorld.h"

#include "engine/backend/box2d/Box2DContactTracker.h"
#include "engine/backend/box2d/Box2DConvert.h"
#include "engine/backend/box2d/Box2DShapes.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactDispatcher.h"
#include "engine/physics/Joint2D.h"
#include "engine/physics/PhysicsLimits.h"
#include "engine/physics/Rigidbody2D.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace eng {

namespace {

// Solver passes handed to b2World::Step; more passes stiffen stacks and joints at the price of
// time.
constexpr int VelocityIterations = 8;
constexpr int PositionIterations = 3;

// Dynamic has no case of its own: it and any unlisted value take the default branch.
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

struct Pose {
    Vector2 position;
    float angle; // radians
};
// Elements 12 and 13 are the world translation, and the angle comes from where the local x axis
// points. Scaling both of its components alike leaves the angle alone: an axis of (0, 2) still
// gives atan2(2, 0), a quarter turn. The result lies between -Pi and Pi, so full turns are lost
// here and restored in OnTransformMoved.
Pose PoseOf(const Transform& t) {
    Matrix4 m = t.LocalToWorld();
    return {{m.m[12], m.m[13]}, std::atan2(m.m[1], m.m[0])};
}
// The angle may have any size as long as it is finite; the position must also lie within the
// coordinate limit.
bool IsSane(const Pose& p) {
    return PhysicsLimits::Within(p.position, PhysicsLimits::MaxCoordinate) && std::isfinite(p.angle);
}

// Counts the ancestors, so a root has depth 0. SortBodies orders by this number to place parents
// before their children.
int Depth(const Transform& t) {
    int d = 0;
    for (const Transform* p = t.Parent(); p; p = p->Parent())
        ++d;
    return d;
}

// Both conditions are needed whenever either changes: enabling the component must not switch on a
// body whose simulation is off, nor the other way round.
bool ShouldBeEnabled(const Rigidbody2D& rb, bool simulated) {
    return simulated && rb.IsActiveAndEnabled();
}

/// The turn about the view axis whose cosine and sine are `c` and `s` (no trigonometry needed).
Quaternion FromCosSin(float c, float s) {
    // Half-angle formulas. A quarter turn has c = 0 and s = 1, which gives w = z = sqrt(0.5),
    // about 0.707. The clamp at zero catches rounding that puts c just outside -1 to 1, where the
    // square root would be NaN.
    float w = std::sqrt(std::max(0.0f, 0.5f * (1 + c)));
    // The root loses the direction of the turn, so the sign is taken from the sine; w stays
    // non-negative, which covers turns from -180 to 180 degrees.
    float z = std::copysign(std::sqrt(std::max(0.0f, 0.5f * (1 - c))), s);
    return {0, 0, z, w};
}

/// Writes a body's pose to its Transform, keeping depth and any tilt out of the view plane. The
/// position of a child is written after its rotation, which may move it.
void WritePose(Transform& t, Vector2 position, float radians, const b2Rot& q, bool turned) {
    float degrees = radians * Rad2Deg;
    // Without a parent, local and world space are the same, so the local values are written
    // directly. An unturned root keeps its rotation untouched, which avoids rounding drift.
    if (!t.Parent()) {
        if (turned) {
            Quaternion r = t.LocalRotation();
            // With no tilt the rotation can be replaced outright. With a tilt, just the missing
            // turn about the view axis is multiplied on from the left: a heading of 30 degrees
            // with the body at 50 gets 20 more, and the tilt survives.
            if ((r.x == 0 && r.y == 0) || !std::isfinite(r.ZAngle()))
                t.SetLocalRotation(FromCosSin(q.c, q.s));
            else
                t.SetLocalRotation(Quaternion::FromZ(DeltaAngle(r.ZAngle(), degrees)) * r);
        }
        Vector3 lp = t.LocalPosition();
        t.SetLocalPosition({position.x, position.y, lp.z});
        return;
    }
    // A child's rotation is written even when the body did not turn, because its parent may have
    // turned it since the last write.
    Quaternion r = t.Rotation();
    if ((r.x == 0 && r.y == 0) || !std::isfinite(r.ZAngle()))
        t.SetRotation(Quaternion::FromZ(degrees));
    else
        t.SetRotation(Quaternion::FromZ(DeltaAngle(r.ZAngle(), degrees)) * r);
    Vector3 wp = t.Position();
    // A depth that is not finite would spoil the whole position, so it becomes 0.
    t.SetPosition({position.x, position.y, std::isfinite(wp.z) ? wp.z : 0.0f});
}

} // namespace

// ---- Box2D callbacks: they only record; hooks run once Box2D is done ----

class Box2DWorld::Listener : public b2ContactListener, public b2ContactFilter, public b2DestructionListener {
public:
    explicit Listener(Box2DWorld& world) : m_World(world) {}
    void BeginContact(b2Contact* contact) override { m_World.m_Contacts->Begin(contact); }
    void EndContact(b2Contact* contact) override { m_World.m_Contacts->End(contact); }
    // Box2D asks this when it considers a pair of fixtures. Where either fixture has no collider
    // attached, the pair collides.
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        ColliderProxy* pa = ColliderOf(a);
        ColliderProxy* pb = ColliderOf(b);
        return !pa || !pb || m_World.ShouldCollide(*pa, *pb);
    }
    // Box2D calls this for a joint it destroys along with one of its bodies, which leaves the
    // stored joint pointer dangling unless it is forgotten here.
    void SayGoodbye(b2Joint* joint) override { m_World.ForgetJoint(joint); }
    // Called for fixtures that go down with their body, not for those removed through
    // DestroyFixture. Dropping the pointer keeps DestroyFixtures from destroying the same fixture
    // twice.
    void SayGoodbye(b2Fixture* fixture) override {
        if (ColliderProxy* c = ColliderOf(fixture)) std::erase(c->fixtures, fixture);
    }

private:
    Box2DWorld& m_World;
};

// The b2World starts with ordinary gravity, so that a refused argument still leaves a usable
// value.
Box2DWorld::Box2DWorld(Vector2 gravity)
    : m_World(std::make_unique<b2World>(b2Vec2(0, -9.81f))), m_Listener(std::make_unique<Listener>(*this)),
      m_Contacts(std::make_unique<Box2DContactTracker>()) {
    SetGravity(gravity);
    m_World->SetContactListener(m_Listener.get());
    m_World->SetContactFilter(m_Listener.get());
    m_World->SetDestructionListener(m_Listener.get());
    // A default definition gives a static body at the origin. It has no fixtures and its user data
    // is left unset, so it stands for no BodyProxy.
    b2BodyDef ground;
    m_Ground = m_World->CreateBody(&ground);
    // One row of 32 bits per layer, where a set bit means the two layers collide. At the start
    // each layer collides with all of them, itself included.
    std::fill(std::begin(m_LayerMatrix), std::end(m_LayerMatrix), ~0u);
}

Box2DWorld::~Box2DWorld() {
    // Components normally leave before the world; any still here forget it.
    for (BodyProxy* p : m_Bodies) {
        // A body made for a lone static collider has no Rigidbody2D to unlink.
        if (p->rigidbody) p->rigidbody->Unlink();
        delete p;
    }
    for (ColliderProxy* c : m_Colliders) {
        c->collider->Unlink();
        delete c;
    }
    for (JointProxy* j : m_Joints) {
        j->joint->Unlink();
        delete j;
    }
    // The proxies are deleted by now, so the listeners are detached before the b2World goes; a
    // late callback would reach freed memory.
    m_World->SetContactListener(nullptr);
    m_World->SetDestructionListener(nullptr);
    m_World.reset();
}

// ---- Checks before Box2D ----

bool Box2DWorld::Accept(bool ok, const Object& where, const char* what) {
    // Hands the test result back unchanged, so a check can sit inside a condition and warn on the
    // way. The message is built on refusal alone.
    if (!ok)
        Log::Warning("Physics: refused " + std::string(what) + " on \"" + where.Name() +
                     "\" (not a finite value in range)");
    return ok;
}

bool Box2DWorld::IsSaneCoordinate(Vector2 p) {
    return PhysicsLimits::Within(p, PhysicsLimits::MaxCoordinate);
}

// A zero direction is refused because it points nowhere, and the limit of 2 leaves room around
// unit length. A NaN distance fails the comparison with 0, while infinity passes.
bool Box2DWorld::IsSaneRay(Vector2 origin, Vector2 direction, float distance) {
    return IsSaneCoordinate(origin) && direction.SqrLength() > 0 && PhysicsLimits::Within(direction, 2) &&
           distance >= 0; // an endless ray is cut to the longest one
}

Vector2 Box2DWorld::Gravity() const {
    return FromB2(m_World->GetGravity());
}
// A refused value leaves the old gravity in force. Sleeping dynamic bodies are woken, since Box2D
// does not integrate them and they would hang still under the new gravity.
void Box2DWorld::SetGravity(Vector2 g) {
    if (!PhysicsLimits::Within(g, PhysicsLimits::MaxSetting)) {
        Log::Warning("Physics: refused a gravity that is not a finite value in range");
        return;
    }
    m_World->SetGravity(ToB2(g));
    for (b2Body* b = m_World->GetBodyList(); b; b = b->GetNext())
        if (b->GetType() == b2_dynamicBody) b->SetAwake(true);
}

// The search starts at the object itself, so its own Rigidbody2D wins over one on an ancestor.
// Null means the collider belongs on a static body of its own.
Rigidbody2D* Box2DWorld::NearestBody(const Object& o) {
    for (const Object* x = &o; x; x = x->Parent())
        if (Rigidbody2D* rb = x->GetComponent<Rigidbody2D>()) return rb;
    return nullptr;
}

void Box2DWorld::Wake(b2Body& b) {
    if (b.GetType() != b2_staticBody) b.SetAwake(true);
}

// ---- Bodies ----

BodyProxy* Box2DWorld::CreateBodyProxy(Rigidbody2D* rb, Collider2D* owner, Transform& t) {
    using namespace PhysicsLimits;
    // With `rb` null this makes a static body for the single collider `owner`; otherwise `owner`
    // is null and the settings come from the component.
    auto* p = new BodyProxy;
    p->rigidbody = rb;
    p->owner = owner;
    p->transform = &t;
    Pose pose = PoseOf(t);
    // Box2D asserts on a position that is not finite, so a refused pose is replaced by the origin
    // and the body still exists.
    if (!Accept(IsSane(pose), t.GetObject(), "a position or rotation")) pose = {{0, 0}, 0};
    b2BodyDef def;
    def.position = ToB2(pose.position);
    def.angle = pose.angle;
    if (rb) {
        // Settings from content, read once here; the setters change them from now on.
        const Object& o = rb->GetObject();
        def.type = ToB2(rb->BodyType());
        // Each refused setting simply leaves the default of b2BodyDef or of the proxy, so one bad
        // value does not cost the others.
        if (Accept(Within(rb->Velocity(), MaxSpeed), o, "a velocity"))
            def.linearVelocity = ToB2(rb->Velocity());
        // Components speak degrees per second and Box2D radians: 180 becomes about 3.14.
        if (Accept(Within(rb->AngularVelocity(), MaxAngularSpeed), o, "an angular velocity"))
            def.angularVelocity = rb->AngularVelocity() * Deg2Rad;
        if (Accept(Amount(rb->Drag()), o, "a drag")) def.linearDamping = rb->Drag();
        if (Accept(Amount(rb->AngularDrag()), o, "an angular drag")) def.angularDamping = rb->AngularDrag();
        if (Accept(Within(rb->GravityScale(), MaxSetting), o, "a gravity scale"))
            def.gravityScale = rb->GravityScale();
        def.fixedRotation = rb->FreezeRotation();
        def.bullet = rb->ContinuousCollision();
        def.enabled = ShouldBeEnabled(*rb, rb->Simulated());
        p->simulated = rb->Simulated();
        // The floor matters because Box2D replaces a mass of zero by one kilogram.
        if (Accept(Amount(rb->Mass()), o, "a mass")) p->mass = std::max(rb->Mass(), 0.0001f);
        // Left empty, the centre of mass is worked out from the shapes in ApplyMass.
        if (!rb->AutoCenterOfMass() && Accept(IsSaneCoordinate(rb->CenterOfMass()), o, "a centre of mass"))
            p->centerOfMass = rb->CenterOfMass();
    } else {
        def.type = b2_staticBody;
    }
    p->body = m_World->CreateBody(&def);
    // Lets code that holds just a b2Body find the proxy again.
    p->body->GetUserData().pointer = reinterpret_cast<uintptr_t>(p);
    // Balanced by Unwatch in DestroyBodyProxy. The version is read once watching has begun, so a
    // later move shows as a difference.
    t.Watch();
    p->seenVersion = t.Version();
    p->depth = Depth(t);
    // The pose on which body and Transform agree. WriteBack compares with it to skip bodies that
    // did not move.
    p->writtenX = pose.position.x;
    p->writtenY = pose.position.y;
    p->writtenAngle = pose.angle;
    m_Bodies.push_back(p);
    m_WriteBack.reserve(m_Bodies.capacity()); // made again in the step, without allocating there
    // The new body was put at the end whatever its depth, and it is missing from the write-back
    // list; the flag has SortBodies mend both.
    m_SortBodies = true;
    if (rb) ApplyMass(*p);
    return p;
}

// Joints go first, because Box2D would destroy them with the body. Marking them dirty makes the
// next Sync look at them again, when the body may have a successor. The proxy must have no
// collider still pointing at it, since it is deleted here.
void Box2DWorld::DestroyBodyProxy(BodyProxy* p) {
    for (JointProxy* j : m_Joints)
        if (j->joint2 && (j->joint2->GetBodyA() == p->body || j->joint2->GetBodyB() == p->body)) {
            DestroyJoint(*j);
            j->dirty = true;
        }
    m_World->DestroyBody(p->body);
    p->transform->Unwatch();
    std::erase(m_Bodies, p);
    // Entries hold raw pointers to both body and proxy, so they leave at once instead of waiting
    // for the list to be made again.
    std::erase_if(m_WriteBack, [p](const WriteBackEntry& e) { return e.proxy == p; });
    delete p;
}

BodyProxy* Box2DWorld::EnableBody(Rigidbody2D& rb) {
    ApiScope scope(*this);
    // A body that was merely disabled still has its proxy, so switching it on again keeps its
    // settings.
    if (BodyProxy* p = rb.Proxy()) {
        p->body->SetEnabled(ShouldBeEnabled(rb, p->simulated));
        return p;
    }
    BodyProxy* p = CreateBodyProxy(&rb, nullptr, rb.GetTransform());
    rb.Link(p);
    // Colliders below that were static or on a body further up now move with this one.
    std::vector<Collider2D*> below;
    rb.GetObject().GetComponentsInChildren(below);
    for (Collider2D* c : below) {
        ColliderProxy* cp = c->Proxy();
        // Skips colliders without a proxy, those already on this body, and those with a nearer
        // Rigidbody2D between them and this one.
        if (!cp || cp->body == p || NearestBody(c->GetObject()) != &rb) continue;
        // The old body stays in use if it has a Rigidbody2D, so its mass spread is worked out
        // again without this collider.
        DetachCollider(*cp, true);
        AttachCollider(*cp);
    }
    return p;
}

// The proxy, the settings and the attached colliders stay, ready for EnableBody.
void Box2DWorld::DisableBody(BodyProxy& p) {
    ApiScope scope(*this);
    p.body->SetEnabled(false);
}

void Box2DWorld::RemoveBody(Rigidbody2D& rb) {
    ApiScope scope(*this);
    BodyProxy* p = rb.Proxy();
    if (!p) return;
    // A copy, because DetachCollider erases from the proxy's own list during the loop.
    std::vector<ColliderProxy*> orphans = p->colliders;
    // No mass update: this body is about to be destroyed.
    for (ColliderProxy* c : orphans)
        DetachCollider(*c, false);
    DestroyBodyProxy(p);
    rb.Unlink();
    // A collider that stays (only the body went) moves on to the next body up, or becomes static.
    for (ColliderProxy* c : orphans) {
        // An empty target also makes CheckPlacement attach the collider when it next looks at it.
        c->target.Reset();
        if (c->collider->IsActiveAndEnabled() && !c->collider->GetObject().IsDestroying()) AttachCollider(*c);
    }
}

// ---- Body settings ----

void Box2DWorld::SetBodyType(BodyProxy& p, RigidbodyType2D type) {
    ApiScope scope(*this);
    // Box2D's SetType recomputes the mass from the densities, so a real change must be followed by
    // MassChanged to restore the mass set on the body.
    if (p.body->GetType() == ToB2(type)) return;
    p.body->SetType(ToB2(type));
    MassChanged(p);
}

void Box2DWorld::SetMass(BodyProxy& p, float mass) {
    if (!Accept(PhysicsLimits::Amount(mass), p.rigidbody->GetObject(), "a mass")) return;
    p.mass = std::max(mass, 0.0001f);
    MassChanged(p);
}

// An empty `local` hands the centre back to the shapes.
void Box2DWorld::SetCenterOfMass(BodyProxy& p, std::optional<Vector2> local) {
    if (local && !Accept(IsSaneCoordinate(*local), p.rigidbody->GetObject(), "a centre of mass")) return;
    p.centerOfMass = local;
    MassChanged(p);
}

// The wake lets a resting body respond to the new scale, for instance by starting to float at 0.
void Box2DWorld::SetGravityScale(BodyProxy& p, float scale) {
    if (!Accept(PhysicsLimits::Within(scale, PhysicsLimits::MaxSetting), p.rigidbody->GetObject(),
                "a gravity scale"))
        return;
    p.body->SetGravityScale(scale);
    if (p.body->GetType() == b2_dynamicBody) p.body->SetAwake(true);
}

// Both values are checked together: one bad value refuses the pair, so the body never gets half of
// the change.
void Box2DWorld::SetDamping(BodyProxy& p, float linear, float angular) {
    const Object& o = p.rigidbody->GetObject();
    if (!Accept(PhysicsLimits::Amount(linear) && PhysicsLimits::Amount(angular), o, "a drag")) return;
    p.body->SetLinearDamping(linear);
    p.body->SetAngularDamping(angular);
}

void Box2DWorld::SetFixedRotation(BodyProxy& p, bool fixed) {
    ApiScope scope(*this);
    // Box2D recomputes the mass from the densities here too, hence MassChanged.
    p.body->SetFixedRotation(fixed);
    MassChanged(p);
}

void Box2DWorld::SetSimulated(BodyProxy& p, bool simulated) {
    ApiScope scope(*this);
    // Remembered apart from the body's enabled state, so that EnableBody can combine it with the
    // component's state later.
    p.simulated = simulated;
    p.body->SetEnabled(ShouldBeEnabled(*p.rigidbody, simulated));
    if (p.body->GetType() == b2_dynamicBody) p.body->SetAwake(true);
}

void Box2DWorld::SetBullet(BodyProxy& p, bool bullet) {
    p.body->SetBullet(bullet);
}

// A refused velocity leaves the current one running.
void Box2DWorld::SetVelocity(BodyProxy& p, Vector2 velocity) {
    if (Accept(PhysicsLimits::Within(velocity, PhysicsLimits::MaxSpeed), p.rigidbody->GetObject(),
               "a velocity"))
        p.body->SetLinearVelocity(ToB2(velocity));
}

void Box2DWorld::SetAngularVelocity(BodyProxy& p, float degreesPerSecond) {
    if (Accept(PhysicsLimits::Within(degreesPerSecond, PhysicsLimits::MaxAngularSpeed),
               p.rigidbody->GetObject(), "an angular velocity"))
        p.body->SetAngularVelocity(degreesPerSecond * Deg2Rad);
}

void Box2DWorld::ApplyForce(BodyProxy& p, Vector2 force, ForceMode2D mode) {
    if (!Accept(PhysicsLimits::Within(force, PhysicsLimits::MaxForce), p.rigidbody->GetObject(), "a force"))
        return;
    // An impulse changes the velocity at once: 10 on a mass of 2 adds 5 units per second. A force
    // is gathered and acts over the next step. Either one wakes the body, and Box2D applies them
    // to dynamic bodies alone.
    if (mode == ForceMode2D::Impulse)
        p.body->ApplyLinearImpulseToCenter(ToB2(force), true);
    else
        p.body->ApplyForceToCenter(ToB2(force), true);
}

// `point` is in world space; away from the centre of mass the push also spins the body.
void Box2DWorld::ApplyForceAt(BodyProxy& p, Vector2 force, Vector2 point, ForceMode2D mode) {
    if (!Accept(PhysicsLimits::Within(force, PhysicsLimits::MaxForce) && IsSaneCoordinate(point),
                p.rigidbody->GetObject(), "a force"))
        return;
    if (mode == ForceMode2D::Impulse)
        p.body->ApplyLinearImpulse(ToB2(force), ToB2(point), true);
    else
        p.body->ApplyForce(ToB2(force), ToB2(point), true);
}

void Box2DWorld::ApplyTorque(BodyProxy& p, float torque, ForceMode2D mode) {
    if (!Accept(PhysicsLimits::Within(torque, PhysicsLimits::MaxForce), p.rigidbody->GetObject(), "a torque"))
        return;
    if (mode == ForceMode2D::Impulse)
        p.body->ApplyAngularImpulse(torque, true);
    else
        p.body->ApplyTorque(torque, true);
}

// The new mass is applied before the joints are refreshed. The wake comes last and lets a resting
// body react.
void Box2DWorld::MassChanged(BodyProxy& p) {
    ApplyMass(p);
    RefreshJointsOf(p);
    if (p.body->GetType() == b2_dynamicBody) p.body->SetAwake(true);
}

// The body's mass is the one set on it; the colliders' densities only say where it sits and how it
// is spread (centre of mass, rotational inertia).
void Box2DWorld::ApplyMass(BodyProxy& p) {
    // Box2D derives mass from density whenever fixtures come or go, so this runs again after such
    // changes to put the chosen mass back.
    b2Body* b = p.body;
    // Static and kinematic bodies have no mass in Box2D, and a lone collider's body has no
    // Rigidbody2D to take one from.
    if (b->GetType() != b2_dynamicBody || !p.rigidbody) return;
    float shapeMass = 0, shapeInertia = 0;
    b2Vec2 shapeCenter(0, 0);
    for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
        // Fixtures without density carry no weight here and must not pull the centre towards them.
        if (f->GetDensity() <= 0) continue;
        b2MassData md;
        f->GetMassData(&md);
        shapeMass += md.mass;
        // A sum weighted by mass, divided by the total further down. The inertia Box2D reports for
        // a fixture is about the body's origin, so the values can simply be added.
        shapeCenter += md.mass * md.center;
        shapeInertia += md.I;
    }
    float mass = p.mass;
    // A square of side 1 has inertia mass * (1 + 1) / 12, so a mass of 3 gives 0.5.
    float inertia = mass / 6.0f; // a shapeless body turns like a unit square
    if (shapeMass > 0) {
        shapeCenter *= 1.0f / shapeMass;
        // Moves the inertia from the origin to the centre of mass, then scales it to the chosen
        // mass. A unit box of mass 2 centred at (1, 0) has 2.333 about the origin and 0.333 about
        // its centre; a chosen mass of 6 triples that to 1.
        inertia = (shapeInertia - shapeMass * b2Dot(shapeCenter, shapeCenter)) * (mass / shapeMass);
    }
    // A centre set by hand moves the balance point but keeps the inertia found around the shapes'
    // own centre.
    b2Vec2 center = p.centerOfMass ? ToB2(*p.centerOfMass) : shapeCenter;
    b2MassData md;
    md.mass = mass;
    md.center = center;
    // SetMassData expects inertia about the origin and subtracts this shift again. In the example
    // above, 1 + 6 * 1 = 7. The floor keeps the remainder positive for tiny shapes.
    md.I = std::max(inertia, 1e-6f) + mass * b2Dot(center, center);
    if (!std::isfinite(md.I)) md.I = std::max(mass / 6.0f, 1e-6f); // a shape of absurd size
    b->SetMassData(&md);
}

void Box2DWorld::OnTransformMoved(BodyProxy& p, unsigned version) {
    // Colliders on the body's own object compare this count, since the version they would look at
    // is marked as seen here.
    ++p.moves;
    int depth = Depth(*p.transform);
    // A depth change means a new place in the hierarchy, so parents may no longer come before
    // children in the list.
    if (depth != p.depth) {
        p.depth = depth;
        m_SortBodies = true;
    }
    Pose pose = PoseOf(*p.transform);
    b2Body* b = p.body;
    if (!Accept(IsSane(pose), p.transform->GetObject(), "a position or rotation")) {
        // The body stays; its Transform is put back where the body is.
        WritePose(*p.transform, FromB2(b->GetPosition()), b->GetAngle(), b->GetTransform().q, true);
        // Putting the Transform back raised its version; reading it again keeps that write from
        // looking like another move.
        p.seenVersion = p.transform->Version();
        return;
    }
    p.seenVersion = version;
    b2Vec2 cur = b->GetPosition();
    float curAngle = b->GetAngle();
    // The nearest equal angle, so hinge angles do not jump by a turn.
    float angle = curAngle + std::remainder(pose.angle - curAngle, 2.0f * Pi);
    // A version also changes for things the body does not have, such as depth or scale. The
    // tolerance keeps those from waking it.
    if (std::fabs(cur.x - pose.position.x) > 1e-6f || std::fabs(cur.y - pose.position.y) > 1e-6f ||
        std::fabs(angle - curAngle) > 1e-6f) {
        b->SetTransform(ToB2(pose.position), angle);
        Wake(*b);
    }
    p.writtenX = pose.position.x;
    p.writtenY = pose.position.y;
    p.writtenAngle = angle;
}

void Box2DWorld::TeleportBody(Rigidbody2D& rb, Vector2 position, float degrees) {
    // Moves the Transform first and derives the body from it, so both agree before this returns.
    // Without a proxy just the Transform moves, and a body made later starts there.
    ApiScope scope(*this);
    if (!Accept(IsSaneCoordinate(position) && PhysicsLimits::Within(degrees, PhysicsLimits::MaxCoordinate),
                rb.GetObject(), "a position or rotation"))
        return;
    Transform& t = rb.GetTransform();
    Vector3 p = t.Position();
    t.SetPosition({position.x, position.y, p.z});
    Quaternion r = t.Rotation();
    // Adds the missing turn to the present rotation instead of replacing it, which keeps any tilt.
    t.SetRotation(Quaternion::FromZ(DeltaAngle(r.ZAngle(), degrees)) * r);
    if (BodyProxy* bp = rb.Proxy()) OnTransformMoved(*bp, t.Version());
}

// ---- Colliders ----

ColliderProxy* Box2DWorld::EnableCollider(Collider2D& c) {
    ApiScope scope(*this);
    if (ColliderProxy* cp = c.Proxy()) return cp;
    auto* cp = new ColliderProxy;
    cp->collider = &c;
    cp->transform = &c.GetTransform();
    cp->object = &c.GetObject();
    cp->layer = c.GetObject().Layer();
    cp->transform->Watch();
    // Ignored pairs are keyed by component and can be older than the proxy, so its count is
    // gathered from them here.
    for (const auto& [x, y] : m_IgnoredPairs)
        if (x == &c || y == &c) ++cp->ignoreCount;
    c.Link(cp);
    m_Colliders.push_back(cp);
    // Contact storage grows here, outside the step, in proportion to the number of colliders; the
    // stay list follows the same capacity.
    m_Contacts->ReserveFor(m_Colliders.size());
    m_StayPairs.reserve(m_Contacts->Capacity());
    AttachCollider(*cp);
    return cp;
}

// Detaching comes first because it needs the proxy's links. Ignored pairs are kept, so a collider
// that returns still ignores the same partners; ForgetIgnores drops them.
void Box2DWorld::RemoveCollider(Collider2D& c) {
    ApiScope scope(*this);
    ColliderProxy* cp = c.Proxy();
    if (!cp) return;
    DetachCollider(*cp, true);
    cp->transform->Unwatch();
    std::erase(m_Colliders, cp);
    c.Unlink();
    delete cp;
}

// The set holds plain addresses, and a new collider at a reused address would inherit the old
// ignores. The partner's count falls with each pair erased, so it keeps matching the set.
void Box2DWorld::ForgetIgnores(Collider2D& c) {
    for (auto it = m_IgnoredPairs.begin(); it != m_IgnoredPairs.end();) {
        if (it->first == &c || it->second == &c) {
            const Collider2D* other = it->first == &c ? it->second : it->first;
            if (ColliderProxy* op = other->Proxy()) op->ignoreCount--;
            it = m_IgnoredPairs.erase(it);
        } else {
            ++it;
        }
    }
    if (ColliderProxy* cp = c.Proxy()) cp->ignoreCount = 0;
}

// False tells the caller that the value was refused and the fixtures keep the old one. Negative
// values within range are accepted and applied as 0.
bool Box2DWorld::SetFriction(ColliderProxy& c, float friction) {
    if (!Accept(PhysicsLimits::Within(friction, PhysicsLimits::MaxSetting), *c.object, "a friction"))
        return false;
    for (b2Fixture* f : c.fixtures)
        f->SetFriction(std::max(friction, 0.0f));
    return true;
}

// Follows the same rule as SetFriction: refuse what is out of range, raise negatives to 0.
bool Box2DWorld::SetBounciness(ColliderProxy& c, float bounciness) {
    if (!Accept(PhysicsLimits::Within(bounciness, PhysicsLimits::MaxSetting), *c.object, "a bounciness"))
        return false;
    for (b2Fixture* f : c.fixtures)
        f->SetRestitution(std::max(bounciness, 0.0f));
    return true;
}

void Box2DWorld::RebuildShape(ColliderProxy& c) {
    ApiScope scope(*this);
    // The collider may have moved under another body, or its body may have appeared, so placement
    // is settled before the shape is built. It can still be without a body afterwards.
    CheckPlacement(c);
    if (c.body) Rebuild(c);
}

// The collider must not be on a body when this is called. The target is recorded even if its body
// does not exist yet, so that CheckPlacement can tell what it is waiting for.
void Box2DWorld::AttachCollider(ColliderProxy& c) {
    Rigidbody2D* target = NearestBody(c.collider->GetObject());
    c.target.Reset(target);
    c.seenVersion = c.transform->Version();
    c.layer = c.collider->GetObject().Layer();
    BodyProxy* bp = nullptr;
    if (target) {
        bp = target->Proxy();
        if (!bp) return; // waits until its body exists
        // The body is brought to its Transform first. Fixtures are placed relative to the body, so
        // a stale pose would be baked into their offset.
        if (unsigned v = bp->transform->Version(); v != bp->seenVersion) OnTransformMoved(*bp, v);
    } else {
        bp = CreateBodyProxy(nullptr, c.collider, *c.transform);
    }
    // Set before BuildFixtures, which reads the body's pose through it.
    c.body = bp;
    c.seenMoves = bp->moves;
    // Counts colliders on child objects, so the write-back can pass over bodies that have none.
    if (c.transform != bp->transform) ++bp->childColliders;
    c.rigidbody = bp->rigidbody;
    // Stays empty when the body sits on the collider's own object, which would otherwise be asked
    // twice for listeners.
    c.bodyObject = target && &target->GetObject() != c.object ? &target->GetObject() : nullptr;
    c.listenedVersion = ~0ull; // another body object may listen
    bp->colliders.push_back(&c);
    BuildFixtures(c);
    // Creating fixtures with density made Box2D recompute the mass, so the chosen one is applied
    // afterwards.
    if (bp->rigidbody) ApplyMass(*bp);
}

void Box2DWorld::DetachCollider(ColliderProxy& c, bool updateMass) {
    // Fixtures go while the body link still stands; without it DestroyFixtures returns early.
    DestroyFixtures(c);
    BodyProxy* bp = c.body;
    if (!bp) return;
    c.body = nullptr;
    std::erase(bp->colliders, &c);
    if (c.transform != bp->transform) --bp->childColliders;
    // A body without a Rigidbody2D was made for this collider alone and goes with it.
    if (!bp->rigidbody)
        DestroyBodyProxy(bp);
    else if (updateMass)
        ApplyMass(*bp);
}

// The inverse of the body's rotation and position, applied to the collider's world matrix. Box2D
// bodies have no scale, so all scale ends up in the result and thus in the shape. For a body at
// (1, 0) turned by 90 degrees and a collider at (1, 2), the offset (0, 2) becomes (2, 0) in the
// body's frame.
Affine2 Box2DWorld::RelativeMatrix(const ColliderProxy& c) const {
    Affine2 w = Affine2::FromMatrix(c.transform->LocalToWorld());
    const b2Transform& bt = c.body->body->GetTransform();
    float cs = bt.q.c, sn = bt.q.s;
    float dx = w.tx - bt.p.x, dy = w.ty - bt.p.y;
    return {cs * w.a + sn * w.b,  -sn * w.a + cs * w.b, cs * w.c + sn * w.d,
            -sn * w.c + cs * w.d, cs * dx + sn * dy,    -sn * dx + cs * dy};
}

void Box2DWorld::BuildFixtures(ColliderProxy& c) {
    // Kept for CheckPlacement, which rebuilds when a fresh matrix differs. If the shape is
    // refused, the collider stays attached without fixtures.
    c.relative = RelativeMatrix(c);
    if (!CreateFixtures(*c.body->body, *c.collider, c.relative, reinterpret_cast<uintptr_t>(&c), c.fixtures))
        Accept(false, *c.object, "a shape, offset, scale or surface setting");
}

void Box2DWorld::DestroyFixtures(ColliderProxy& c) {
    if (!c.body) return;
    for (b2Fixture* f : c.fixtures)
        c.body->body->DestroyFixture(f);
    // Emptied so that a second call finds nothing to destroy.
    c.fixtures.clear();
}

// Settles where a collider belongs. The bodies must have been looked at before, because the body's
// pose and move count are read here.
void Box2DWorld::CheckPlacement(ColliderProxy& c) {
    const Collider2D& col = *c.collider;
    if (!c.body) {
        // Waiting for its body; or it was moved under another.
        unsigned v = c.transform->Version();
        Rigidbody2D* target = c.target.Get();
        // Attaches when there is no target, when the target's body has arrived, or when the
        // collider moved below another body. The version test comes before the hierarchy walk to
        // spare it for colliders that did not move.
        if (!target || target->Proxy() || (v != c.seenVersion && NearestBody(col.GetObject()) != target))
            AttachCollider(c);
        else
            c.seenVersion = v;
        return;
    }
    // On its body's own object the bodies' pass has just looked at the Transform.
    bool moved;
    if (c.body->transform == c.transform) {
        // The body's version was already marked as seen, so comparing versions would miss the
        // move; the move count still shows it.
        moved = c.seenMoves != c.body->moves;
        c.seenMoves = c.body->moves;
    } else {
        unsigned v = c.transform->Version();
        moved = v != c.seenVersion;
        c.seenVersion = v;
    }
    if (moved) {
        // A move may have been a change of parent. Attaching anew reads the layer and builds the
        // fixtures, so the rest is skipped.
        if (NearestBody(col.GetObject()) != c.target.Get()) {
            DetachCollider(c, true);
            AttachCollider(c);
            return;
        }
        // A child carried along rigidly keeps its relative matrix and its fixtures. A changed
        // scale or offset alters the matrix and costs a rebuild.
        if (!RelativeMatrix(c).NearlyEquals(c.relative)) Rebuild(c);
    }
    CheckLayer(c);
}

void Box2DWorld::CheckLayer(ColliderProxy& c) {
    if (int layer = c.object->Layer(); layer != c.layer) {
        c.layer = layer;
        Refilter(c);
    }
}

// Needs a collider that is on a body. Mass follows the new fixtures, and the joints follow the
// mass.
void Box2DWorld::Rebuild(ColliderProxy& c) {
    DestroyFixtures(c);
    BuildFixtures(c);
    if (c.body->rigidbody) {
        ApplyMass(*c.body);
        RefreshJointsOf(*c.body);
        // A sleeping body whose shape changed must find its new contacts.
        Wake(*c.body->body);
    }
}

// Makes Box2D ask ShouldCollide again for this collider's pairs; the answer takes effect in the
// next step.
void Box2DWorld::Refilter(ColliderProxy& c) {
    for (b2Fixture* f : c.fixtures)
        f->Refilter();
}

// ---- The step ----

void Box2DWorld::SortBodies() {
    if (!m_SortBodies) return;
    // An insertion sort, stable and without a buffer: the list is sorted but for the bodies that
    // came or changed depth since.
    for (size_t i = 1; i < m_Bodies.size(); ++i) {
        BodyProxy* p = m_Bodies[i];
        size_t j = i;
        // The strict comparison keeps bodies of equal depth in their order. Depths 0, 2, 1 become
        // 0, 1, 2 with a single shift.
        for (; j > 0 && m_Bodies[j - 1]->depth > p->depth; --j)
            m_Bodies[j] = m_Bodies[j - 1];
        m_Bodies[j] = p;
    }
    // Made again in the sorted order, so a parent is written before the children it carries.
    // Bodies of lone static colliders are left out, as the solver does not move them.
    m_WriteBack.clear();
    for (BodyProxy* p : m_Bodies)
        if (p->rigidbody) m_WriteBack.push_back({p->body, p, p->resting && p->depth == 0});
    m_SortBodies = false;
}

// Brings Box2D up to date with the components before a step, doing as little as the change
// counters allow.
void Box2DWorld::Sync() {
    ApiScope scope(*this);
    SortBodies();
    // Settings change through the components' setters; what code can change unseen is placement
    // (Transforms) and layers. Both are counted where they change, so a world that only Box2D moved
    // since the last step looks at none of its bodies.
    const unsigned long long moves = Transform::WatchedChanges();
    const unsigned long long layers = Object::LayerChanges();
    // A waiting collider depends on a body appearing, which need not show in the count of moves,
    // so it forces a look.
    if (moves != m_SeenWatchedChanges || m_ColliderWaiting) {
        m_SeenWatchedChanges = moves;
        // The look at placements covers layers too, so their count is taken as seen with it.
        m_SeenLayerChanges = layers;
        LookAtPlacements();
    } else if (layers != m_SeenLayerChanges) {
        m_SeenLayerChanges = layers;
        for (size_t i = 0; i < m_Colliders.size(); ++i)
            CheckLayer(*m_Colliders[i]);
    }
    // Joints come last, once their bodies are in place. Those that are dirty or have no Box2D
    // joint yet are checked.
    for (size_t i = 0; i < m_Joints.size(); ++i)
        if (m_Joints[i]->dirty || !m_Joints[i]->joint2) CheckJoint(*m_Joints[i]);
}

// Bodies go before colliders, which measure their offset from the body's new pose.
void Box2DWorld::LookAtPlacements() {
    for (size_t i = 0; i < m_Bodies.size(); ++i) {
        BodyProxy& p = *m_Bodies[i];
        if (unsigned v = p.transform->Version(); v != p.seenVersion) OnTransformMoved(p, v);
    }
    bool waiting = false;
    for (size_t i = 0; i < m_Colliders.size(); ++i) {
        CheckPlacement(*m_Colliders[i]);
        waiting = waiting || !m_Colliders[i]->body;
    }
    // Stays true while a collider has no body, which keeps the look from being skipped.
    m_ColliderWaiting = waiting;
}

void Box2DWorld::FixedStep(float dt) {
    Sync();
    // Sync may have created bodies or changed depths after its own sort. When nothing changed,
    // this returns at once.
    SortBodies(); // write-back needs parents before children
    m_Contacts->NextStep();
    // FlushEvents does nothing while this is set, so no hook runs in the middle of a solver step.
    m_InStep = true;
    m_World->Step(dt, VelocityIterations, PositionIterations);
    m_InStep = false;
    // Nothing moved unseen since the look (or its skip) at this step's start: what the write-back
    // moves, it notes itself.
    const bool seen = Transform::WatchedChanges() == m_SeenWatchedChanges;
    // Runs before the events, so that hooks read the poses that belong to this step.
    WriteBack();
    if (seen) AcceptWriteBack();
    FlushEvents();
    DeliverStays();
    // Comes last because the stays just delivered use pointers to pairs that compacting may
    // discard.
    m_Contacts->Compact();
}

// Copies the poses of moved bodies to their Transforms and notes the version left behind, so the
// next look does not take the write for a move from outside.
void Box2DWorld::WriteBack() {
    for (WriteBackEntry& e : m_WriteBack) {
        b2Body* b = e.body;
        // A sleeping root body stays as it was written when it fell asleep.
        if (e.restingRoot && !b->IsAwake()) continue;
        BodyProxy* p = e.proxy;
        // The solver does not move these, and writing them would overrule whoever placed the
        // Transform.
        if (b->GetType() == b2_staticBody || !b->IsEnabled()) continue;
        const bool wasResting = p->resting;
        p->resting = !b->IsAwake();
        e.restingRoot = p->resting && p->depth == 0;
        // The step in which a body falls asleep still writes its final pose; from then on a root
        // is skipped. A sleeping child goes on, because its parent may have carried its Transform
        // away.
        if (wasResting && e.restingRoot) continue;
        const b2Vec2& pos = b->GetPosition();
        float angle = b->GetAngle();
        // Unmoved and not carried along by a parent body written just before: nothing to do.
        bool turned = angle != p->writtenAngle;
        // Exact comparison works because the stored values are copies of what Box2D returned. A
        // child whose version changed was moved by its parent and must be put back at its body's
        // world pose.
        if (!turned && pos.x == p->writtenX && pos.y == p->writtenY &&
            (!p->transform->Parent() || p->transform->Version() == p->seenVersion))
            continue;
        WritePose(*p->transform, FromB2(pos), angle, b->GetTransform().q, turned);
        p->writtenX = pos.x;
        p->writtenY = pos.y;
        p->writtenAngle = angle;
        p->seenVersion = p->transform->Version();
        // Writing the body also moved the Transforms below it. Their versions are noted so that
        // CheckPlacement need not compute their matrices again.
        if (p->childColliders > 0)
            for (ColliderProxy* c : p->colliders)
                if (c->transform != p->transform) c->seenVersion = c->transform->Version();
    }
}

// The write-back moved Transforms itself and noted each one it wrote. Only bodies below another
// body (and their colliders on child objects) can have been carried along unnoted; when none was,
// the look at the next step may be skipped.
void Box2DWorld::AcceptWriteBack() {
    // The list is sorted by depth, so walking from the back meets the nested bodies first and
    // stops at the first root. Returning early leaves the count stale, which makes the next Sync
    // look at placements.
    for (size_t i = m_Bodies.size(); i-- > 0 && m_Bodies[i]->depth > 0;) {
        const BodyProxy& p = *m_Bodies[i];
        if (p.transform->Version() != p.seenVersion) return;
        if (p.childColliders > 0)
            for (const ColliderProxy* c : p.colliders)
                if (c->transform != p.transform && c->transform->Version() != c->seenVersion) return;
    }
    m_SeenWatchedChanges = Transform::WatchedChanges();
}

void Box2DWorld::FlushEvents() {
    if (m_InStep) return;
    auto& events = m_Contacts->Events();
    // The position in the list is shared by nested flushes. If a hook for event 0 of 3 causes
    // another flush, that one delivers 1 and 2, and the outer loop then finds nothing left.
    ++m_FlushDepth;
    while (m_NextEvent < events.size()) {
        // Moved out: a hook may queue more events and grow the list.
        Box2DContactTracker::Event e = std::move(events[m_NextEvent++]);
        // An event whose collider no longer exists is dropped.
        Collider2D* a = e.a.Get();
        Collider2D* b = e.b.Get();
        if (a && b)
            ContactDispatcher::Deliver(e.phase, e.trigger, ContactParty::Of(*a, e.velocityA),
                                       ContactParty::Of(*b, e.velocityB));
    }
    // Clearing waits for the outermost flush; doing it sooner would pull the list from under the
    // loops still running.
    if (--m_FlushDepth == 0) {
        events.clear();
        m_NextEvent = 0;
    }
}

// Stays of pairs nobody listens to are skipped. Worked out again only after components came or went
// somewhere, as of the start of the stays: a component added during this step's hooks hears its
// stays from the next step on.
bool Box2DWorld::Listened(ColliderProxy& c, unsigned long long version) {
    // The answer is cached per component version. AttachCollider resets the cached version, since
    // a different body object brings different listeners.
    if (c.listenedVersion != version) {
        c.listenedVersion = version;
        c.listened = ContactDispatcher::MayListen(*c.object, c.collider, c.rigidbody) ||
                     (c.bodyObject && ContactDispatcher::MayListen(*c.bodyObject, c.rigidbody));
    }
    return c.listened;
}

void Box2DWorld::DeliverStays() {
    long long step = m_Contacts->CurrentStep();
    const unsigned long long version = Object::ComponentSetVersion();
    // The list of listened pairs is kept from step to step and made again when components or pairs
    // changed, so steady contacts cost little.
    if (version != m_StayComponentsVersion || m_Contacts->PairsVersion() != m_StayPairsVersion) {
        m_StayPairs.clear();
        for (Box2DContactTracker::Pair* pair : m_Contacts->Active())
            if (!pair->ended && (Listened(*pair->a, version) || Listened(*pair->b, version)))
                m_StayPairs.push_back(pair);
        m_StayComponentsVersion = version;
        m_StayPairsVersion = m_Contacts->PairsVersion();
    }
    // Hooks may end contacts (marking pairs ended) but no contact begins outside the step; the pairs
    // stay valid until the next Compact, and a pair that ended makes the list again before it runs.
    for (size_t i = 0; i < m_StayPairs.size(); ++i) {
        Box2DContactTracker::Pair* pair = m_StayPairs[i];
        // A pair that began in this step gets its enter event instead: entered in step 10, it
        // hears its first stay in step 11.
        if (pair->ended || pair->enteredStep == step) continue;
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

// ---- Contacts now ----

bool Box2DWorld::IsTouching(const Collider2D& a, const Collider2D& b) const {
    return a.Proxy() && b.Proxy() && m_Contacts->IsTouching(a.Proxy(), b.Proxy());
}

// Appends to `out` without clearing it. Walking the contact list of the collider's own body is
// enough, since Box2D lists a contact with both of its bodies.
void Box2DWorld::GatherContacts(const Collider2D& self, const Collider2D& other,
                                std::vector<ContactPoint2D>& out) const {
    const ColliderProxy* ps = self.Proxy();
    const ColliderProxy* po = other.Proxy();
    if (!ps || !po || !ps->body) return;
    for (b2ContactEdge* e = ps->body->body->GetContactList(); e; e = e->next) {
        b2Contact* c = e->contact;
        // Box2D keeps contacts for fixtures whose bounding boxes merely overlap.
        if (!c->IsTouching()) continue;
        const ColliderProxy* a = ColliderOf(c->GetFixtureA());
        const ColliderProxy* b = ColliderOf(c->GetFixtureB());
        bool selfIsA = a == ps && b == po;
        if (!selfIsA && !(a == po && b == ps)) continue;
        b2WorldManifold wm;
        c->GetWorldManifold(&wm);
        // Box2D's normal points from fixture A to B. It is flipped when `self` is A, so that it
        // points towards `self`: for a box on a floor, (0, -1) becomes (0, 1).
        Vector2 normal = FromB2(wm.normal) * (selfIsA ? -1.0f : 1.0f);
        for (int32 i = 0; i < c->GetManifold()->pointCount; ++i)
            out.push_back({FromB2(wm.points[i]), normal, wm.separations[i]});
    }
}

// ---- Filtering ----

bool Box2DWorld::ShouldCollide(const ColliderProxy& a, const ColliderProxy& b) const {
    // The mask keeps the index and the shift within 32 bits, so layer 33 would count as 1. Testing
    // one row is enough because IgnoreLayerCollision changes both rows together.
    if (!(m_LayerMatrix[a.layer & 31] & (1u << (b.layer & 31)))) return false;
    // A pair can be ignored only if both colliders have ignores, so most questions are answered
    // without searching the set.
    if (a.ignoreCount > 0 && b.ignoreCount > 0) {
        // Pairs are stored with the lower address first, so the order of the arguments does not
        // matter.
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
        // The counts change only when the set did. Ignoring the same pair twice adds 1, and one
        // undo takes it back.
        if (!m_IgnoredPairs.insert({x, y}).second) return;
    } else if (!m_IgnoredPairs.erase({x, y})) {
        return;
    }
    int change = ignore ? 1 : -1;
    for (Collider2D* c : {&a, &b})
        if (ColliderProxy* cp = c->Proxy()) cp->ignoreCount += change;
    if (ColliderProxy* pa = a.Proxy()) Refilter(*pa);
    // Box2D updates a contact only while one of its bodies is awake, so without this a resting
    // pair would not respond to the change.
    if (ColliderProxy* pb = b.Proxy(); pb && pb->body) Wake(*pb->body->body);
}

// Asks the set directly, so it also answers for colliders that have no proxy at the moment.
bool Box2DWorld::GetIgnoreCollision(const Collider2D& a, const Collider2D& b) const {
    const Collider2D* x = std::min<const Collider2D*>(&a, &b);
    const Collider2D* y = std::max<const Collider2D*>(&a, &b);
    return m_IgnoredPairs.count({x, y}) > 0;
}

void Box2DWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (a < 0 || a >= 32 || b < 0 || b >= 32) return;
    ApiScope scope(*this);
    if (ignore) {
        // Both rows change so the matrix stays symmetric: for layers 3 and 5, bit 5 goes from row
        // 3 and bit 3 from row 5.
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
    // Layers out of range report as not ignored, matching the setter, which does nothing for them.
    if (a < 0 || a >= 32 || b < 0 || b >= 32) return false;
    return !(m_LayerMatrix[a] & (1u << b));
}

// ---- Readings ----

RigidbodyType2D BodyProxy::Type() const {
    switch (body->GetType()) {
    case b2_kinematicBody:
        return RigidbodyType2D::Kinematic;
    case b2_staticBody:
        return RigidbodyType2D::Static;
    default:
        return RigidbodyType2D::Dynamic;
    }
}
float BodyProxy::GravityScale() const {
    return body->GetGravityScale();
}
float BodyProxy::LinearDamping() const {
    return body->GetLinearDamping();
}
float BodyProxy::AngularDamping() const {
    return body->GetAngularDamping();
}
bool BodyProxy::FixedRotation() const {
    return body->IsFixedRotation();
}
bool BodyProxy::Bullet() const {
    return body->IsBullet();
}
Vector2 BodyProxy::Velocity() const {
    return FromB2(body->GetLinearVelocity());
}
float BodyProxy::AngularVelocity() const {
    return body->GetAngularVelocity() * Rad2Deg;
}
// Includes the spin, so on a turning body the result differs from point to point.
Vector2 BodyProxy::PointVelocity(Vector2 worldPoint) const {
    return FromB2(body->GetLinearVelocityFromWorldPoint(ToB2(worldPoint)));
}
Vector2 BodyProxy::Position() const {
    return FromB2(body->GetPosition());
}
// Not wrapped: a body that has turned twice reports about 720 degrees.
float BodyProxy::Angle() const {
    return body->GetAngle() * Rad2Deg;
}
Vector2 BodyProxy::WorldCenter() const {
    return FromB2(body->GetWorldCenter());
}
Vector2 BodyProxy::LocalCenter() const {
    return FromB2(body->GetLocalCenter());
}
// Box2D reports inertia about the origin, so the shift added in ApplyMass is taken off again: 7 -
// 6 * 1 = 1 in the example there.
float BodyProxy::Inertia() const {
    b2Vec2 c = body->GetLocalCenter();
    return body->GetInertia() - body->GetMass() * b2Dot(c, c);
}
// Local here means the body's frame, which has position and rotation but not the Transform's
// scale.
Vector2 BodyProxy::WorldPoint(Vector2 local) const {
    return FromB2(body->GetWorldPoint(ToB2(local)));
}
Vector2 BodyProxy::LocalPoint(Vector2 world) const {
    return FromB2(body->GetLocalPoint(ToB2(world)));
}
bool BodyProxy::IsAwake() const {
    return body->IsAwake();
}
// Putting a body to sleep also clears its velocities and gathered forces in Box2D.
void BodyProxy::SetAwake(bool awake) {
    body->SetAwake(awake);
}

std::optional<float> ColliderProxy::Friction() const {
    // No fixtures means there is nothing to read, as for a collider waiting for its body or one
    // whose shape was refused. Otherwise the first fixture answers, since SetFriction gives them
    // all the same value.
    if (fixtures.empty()) return std::nullopt;
    return fixtures[0]->GetFriction();
}
std::optional<float> ColliderProxy::Bounciness() const {
    if (fixtures.empty()) return std::nullopt;
    return fixtures[0]->GetRestitution();
}

} // namespace eng
