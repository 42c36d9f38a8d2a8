#pragma once
// The 2D physics world on Box2D. It keeps one Box2D body per Rigidbody2D (and one static body per
// collider that has no Rigidbody2D above it), the fixtures of every collider and the joints. The
// components call it one way: each setter makes one targeted call here, each getter reads Box2D back
// through the proxies. Before each step and query it takes in what code changes unseen: moved
// Transforms, layers, joints waiting for their bodies. Values are checked here before Box2D sees
// them (see engine/physics/PhysicsLimits.h). Only this folder calls Box2D.
#include "engine/backend/box2d/Box2DContactTracker.h"
#include "engine/core/Affine2.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/RaycastHit2D.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

class b2Body;
class b2Fixture;
class b2Joint;
class b2World;

namespace eng {

class Collider2D;
class Joint2D;
class Object;
class Rigidbody2D;
class Transform;
struct ColliderProxy;

/// The world's side of a Rigidbody2D (or of the static body of a collider without one). Settings
/// Box2D holds (type, damping, gravity scale, ...) live only in the Box2D body; what it cannot hold
/// (the set mass on a body that is not dynamic, the chosen centre of mass) lives here.
struct BodyProxy {
    b2Body* body = nullptr;
    /// nullptr for the static body of a collider without a Rigidbody2D.
    Rigidbody2D* rigidbody = nullptr;
    Collider2D* owner = nullptr;
    Transform* transform = nullptr;
    unsigned seenVersion = 0;
    /// Counts the moves of the Transform made by code (not by the write-back).
    unsigned moves = 0;
    int depth = 0;
    std::vector<ColliderProxy*> colliders;
    /// How many of them sit on child objects (their placement is checked through their own Transform).
    int childColliders = 0;
    float mass = 1;
    /// Set by hand; otherwise taken from the colliders.
    std::optional<Vector2> centerOfMass;
    bool simulated = true;
    // Pose last written to the Transform; `resting` once written asleep.
    float writtenX = 0, writtenY = 0, writtenAngle = 0;
    bool resting = false;

    RigidbodyType2D Type() const;
    float GravityScale() const;
    float LinearDamping() const;
    float AngularDamping() const;
    bool FixedRotation() const;
    bool Bullet() const;
    Vector2 Velocity() const;
    /// Degrees per second.
    float AngularVelocity() const;
    Vector2 PointVelocity(Vector2 worldPoint) const;
    Vector2 Position() const;
    /// Degrees.
    float Angle() const;
    Vector2 WorldCenter() const;
    Vector2 LocalCenter() const;
    float Inertia() const;
    Vector2 WorldPoint(Vector2 local) const;
    Vector2 LocalPoint(Vector2 world) const;
    bool IsAwake() const;
    void SetAwake(bool awake);
};

struct ColliderProxy {
    Collider2D* collider = nullptr;
    Transform* transform = nullptr;
    /// The collider's object, and its body's object when that is another one.
    Object* object = nullptr;
    Object* bodyObject = nullptr;
    /// The Rigidbody2D of `body` (nullptr for a static collider), kept here for the contact hooks.
    Rigidbody2D* rigidbody = nullptr;
    /// Some component on `object` or `bodyObject` may answer contact hooks, as of the objects'
    /// components at Object::ComponentSetVersion() == `listenedVersion`.
    bool listened = true;
    unsigned long long listenedVersion = ~0ull;
    /// The nearest Rigidbody2D at or above the collider's object (empty: static).
    Ref<Rigidbody2D> target;
    /// The body the fixtures are on; nullptr while the target has no body yet.
    BodyProxy* body = nullptr;
    std::vector<b2Fixture*> fixtures;
    unsigned seenVersion = 0, seenMoves = 0;
    int layer = 0;
    /// Pairs in the ignore list that name this collider.
    int ignoreCount = 0;
    /// Placement in the body's frame the fixtures were built for (code may move Transforms unseen).
    Affine2 relative;
    /// The touching pairs naming this collider (kept by the contact tracker).
    Box2DContactTracker::Pair* pairs = nullptr;
    int pairCount = 0;

    /// nullopt while the collider has no fixtures.
    std::optional<float> Friction() const;
    std::optional<float> Bounciness() const;
};

/// The world's side of a joint component. Its settings live in the Box2D joint; what the joint made
/// for itself when joined (an automatic connected anchor or distance) is kept here.
struct JointProxy {
    Joint2D* joint = nullptr;
    b2Joint* joint2 = nullptr;
    Ref<Rigidbody2D> own, connected;
    /// The joint was made with a connected body; once that body is gone it waits for a new one.
    bool hadConnected = false;
    /// To be (re)made at the next step: set up one setter at a time by code, or a body came or went.
    bool dirty = true;
    /// What the joint was last made with (`configured` once made).
    Vector2 connectedAnchor;
    float distance = 0;
    bool configured = false;
};

class Box2DWorld {
public:
    explicit Box2DWorld(Vector2 gravity);
    ~Box2DWorld();
    Box2DWorld(const Box2DWorld&) = delete;
    Box2DWorld& operator=(const Box2DWorld&) = delete;

    Vector2 Gravity() const;
    void SetGravity(Vector2 g);

    // ---- Components coming and going (their hooks call these) ----
    BodyProxy* EnableBody(Rigidbody2D& rb);
    void DisableBody(BodyProxy& p);
    void RemoveBody(Rigidbody2D& rb);
    ColliderProxy* EnableCollider(Collider2D& c);
    void RemoveCollider(Collider2D& c);
    /// Drops the ignored pairs naming `c` (it is being destroyed).
    void ForgetIgnores(Collider2D& c);
    JointProxy* EnableJoint(Joint2D& j);
    void RemoveJoint(Joint2D& j);

    // ---- Body settings: one Box2D call each, once the value is checked ----
    void SetBodyType(BodyProxy& p, RigidbodyType2D type);
    void SetMass(BodyProxy& p, float mass);
    /// nullopt takes the centre from the colliders again.
    void SetCenterOfMass(BodyProxy& p, std::optional<Vector2> local);
    void SetGravityScale(BodyProxy& p, float scale);
    void SetDamping(BodyProxy& p, float linear, float angular);
    void SetFixedRotation(BodyProxy& p, bool fixed);
    void SetSimulated(BodyProxy& p, bool simulated);
    void SetBullet(BodyProxy& p, bool bullet);
    void SetVelocity(BodyProxy& p, Vector2 velocity);
    void SetAngularVelocity(BodyProxy& p, float degreesPerSecond);
    void ApplyForce(BodyProxy& p, Vector2 force, ForceMode2D mode);
    void ApplyForceAt(BodyProxy& p, Vector2 force, Vector2 worldPoint, ForceMode2D mode);
    void ApplyTorque(BodyProxy& p, float torque, ForceMode2D mode);
    /// Moves a body and its Transform at once.
    void TeleportBody(Rigidbody2D& rb, Vector2 position, float degrees);

    // ---- Collider settings ----
    /// False when refused.
    bool SetFriction(ColliderProxy& c, float friction);
    bool SetBounciness(ColliderProxy& c, float bounciness);
    /// The shape, offset, density or trigger setting changed: new fixtures (Box2D cannot change them).
    void RebuildShape(ColliderProxy& c);

    // ---- Joint settings ----
    /// Bodies, anchors, collision or length changed: the joint is made anew at the next step.
    void RemakeJoint(JointProxy& j);
    /// The connected body was set (nullptr: the world).
    void ReconnectJoint(JointProxy& j);
    /// The setters returning bool refuse values that are not finite or absurdly large.
    void EnableJointMotor(JointProxy& j, bool enable);
    bool SetJointMotor(JointProxy& j, const JointMotor2D& motor);
    void EnableJointLimits(JointProxy& j, bool enable);
    bool SetJointLimits(JointProxy& j, const JointAngleLimits2D& limits);
    /// A spring of `hertz` (0: none) and `ratio`, kept at that frequency when masses change.
    bool SetJointSpring(JointProxy& j, float hertz, float ratio);

    // ---- The fixed step ----
    /// Takes in what code changes unseen between steps: moved Transforms (teleports, re-parented or
    /// rescaled colliders), layers, joints waiting for their bodies or to be made anew.
    void Sync();
    /// Sync, one Box2D step of `dt` seconds, poses written back, contact hooks called.
    void FixedStep(float dt);

    // ---- Queries ----
    RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance, unsigned mask);
    std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance, unsigned mask);
    std::vector<Collider2D*> OverlapPoint(Vector2 point, unsigned mask, bool firstOnly);
    bool QueriesHitTriggers() const { return m_QueriesHitTriggers; }
    void SetQueriesHitTriggers(bool hit) { m_QueriesHitTriggers = hit; }
    bool TestPoint(const ColliderProxy& c, Vector2 point) const;
    Rect Bounds(const ColliderProxy& c) const;
    bool IsTouching(const Collider2D& a, const Collider2D& b) const;
    /// Contact points between `self` and `other` now, normals pointing at `self`.
    void GatherContacts(const Collider2D& self, const Collider2D& other,
                        std::vector<ContactPoint2D>& out) const;

    // ---- Filtering ----
    void IgnoreCollision(Collider2D& a, Collider2D& b, bool ignore);
    bool GetIgnoreCollision(const Collider2D& a, const Collider2D& b) const;
    void IgnoreLayerCollision(int a, int b, bool ignore);
    bool GetIgnoreLayerCollision(int a, int b) const;
    /// Whether fixtures of these two colliders may meet (layers and ignored pairs).
    bool ShouldCollide(const ColliderProxy& a, const ColliderProxy& b) const;

    // ---- Joint readings ----
    Vector2 JointReactionForce(const JointProxy& j) const;
    float JointReactionTorque(const JointProxy& j) const;
    float WheelTranslation(const JointProxy& j) const;
    float WheelSpeed(const JointProxy& j) const;
    float HingeAngle(const JointProxy& j) const;
    float HingeSpeed(const JointProxy& j) const;

    b2World& Native() { return *m_World; }
    int BodyCount() const { return int(m_Bodies.size()); }
    /// Called by the Box2D listener when Box2D drops a joint with its body.
    void ForgetJoint(b2Joint* joint);

private:
    class Listener;
    friend class Listener;
    // Contact hooks may run only when no Box2D call is under way and our own bookkeeping is whole:
    // the outermost world call delivers what its Box2D calls reported.
    struct ApiScope {
        explicit ApiScope(Box2DWorld& w) : world(w) { ++world.m_ApiDepth; }
        ~ApiScope() {
            if (--world.m_ApiDepth == 0) world.FlushEvents();
        }
        ApiScope(const ApiScope&) = delete;
        ApiScope& operator=(const ApiScope&) = delete;
        Box2DWorld& world;
    };

    BodyProxy* CreateBodyProxy(Rigidbody2D* rb, Collider2D* owner, Transform& t);
    void DestroyBodyProxy(BodyProxy* p);
    void ApplyMass(BodyProxy& p);
    /// Mass changed: bodies and springs set up from it follow.
    void MassChanged(BodyProxy& p);
    static void Wake(b2Body& b);
    /// Whether a value may reach Box2D; one log line naming `what` when not.
    static bool Accept(bool ok, const Object& where, const char* what);
    static bool IsSaneCoordinate(Vector2 p);
    static bool IsSaneRay(Vector2 origin, Vector2 direction, float distance);
    const ColliderProxy* QueryTarget(const b2Fixture& f, unsigned mask) const;
    void OnTransformMoved(BodyProxy& p, unsigned version);
    void AttachCollider(ColliderProxy& c);
    void DetachCollider(ColliderProxy& c, bool updateMass);
    void CheckPlacement(ColliderProxy& c);
    void CheckLayer(ColliderProxy& c);
    /// The look at every body's Transform and every collider's placement and layer.
    void LookAtPlacements();
    void Rebuild(ColliderProxy& c);
    bool Listened(ColliderProxy& c, unsigned long long version);
    void RefreshJointsOf(BodyProxy& p);
    void BuildFixtures(ColliderProxy& c);
    void DestroyFixtures(ColliderProxy& c);
    Affine2 RelativeMatrix(const ColliderProxy& c) const;
    void CheckJoint(JointProxy& j);
    void BuildJoint(JointProxy& j);
    b2Joint* CreateJoint(JointProxy& j, b2Body& own, b2Body& other, Vector2 anchor, Vector2 otherAnchor);
    void DestroyJoint(JointProxy& j);
    bool UpdateSpring(JointProxy& j, float hertz, float ratio);
    void SortBodies();
    void WriteBack();
    void AcceptWriteBack();
    void DeliverStays();
    void FlushEvents();
    void Refilter(ColliderProxy& c);
    static Rigidbody2D* NearestBody(const Object& o);

    std::unique_ptr<b2World> m_World;
    std::unique_ptr<Listener> m_Listener;
    std::unique_ptr<Box2DContactTracker> m_Contacts;
    /// The touching pairs some component may listen to, as of the pairs' and the components'
    /// versions below: a settled world looks at none of its other pairs.
    std::vector<Box2DContactTracker::Pair*> m_StayPairs;
    unsigned long long m_StayPairsVersion = ~0ull, m_StayComponentsVersion = ~0ull;
    b2Body* m_Ground = nullptr;
    std::vector<BodyProxy*> m_Bodies; // parents before children
    /// The bodies of Rigidbody2Ds in the order of m_Bodies, with what the write-back needs first.
    struct WriteBackEntry {
        b2Body* body;
        BodyProxy* proxy;
        /// Written asleep at the top of the hierarchy: nothing to do until Box2D wakes it.
        bool restingRoot;
    };
    std::vector<WriteBackEntry> m_WriteBack;
    std::vector<ColliderProxy*> m_Colliders;
    std::vector<JointProxy*> m_Joints;
    /// Bodies came, went or changed depth: sort them and make m_WriteBack again.
    bool m_SortBodies = false;
    /// Transform::WatchedChanges() and Object::LayerChanges() as of the last look at placements and
    /// layers; while both stand, the look is skipped.
    unsigned long long m_SeenWatchedChanges = ~0ull, m_SeenLayerChanges = ~0ull;
    /// Some collider waits for its body: the look runs every step until none does.
    bool m_ColliderWaiting = false;
    std::set<std::pair<const Collider2D*, const Collider2D*>> m_IgnoredPairs;
    unsigned m_LayerMatrix[32];
    bool m_QueriesHitTriggers = true;
    int m_ApiDepth = 0;
    int m_FlushDepth = 0;
    size_t m_NextEvent = 0;
    bool m_InStep = false;
};

} // namespace eng
