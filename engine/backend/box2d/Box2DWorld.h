#pragma once
// The 2D physics world on Box2D. It keeps one Box2D body per Rigidbody2D (and one static body per
// collider that has no Rigidbody2D above it), the fixtures of every collider and the joints, and
// brings them in line with the components before each step and query. Only this folder calls Box2D.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/RaycastHit2D.h"

#include <cstdint>
#include <memory>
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
class Box2DContactTracker;
struct ColliderProxy;

/// 2D affine map p -> (a·x + c·y + tx, b·x + d·y + ty).
struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    bool NearlyEquals(const Affine2& o, float eps = 1e-5f) const;
};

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
    // Settings as last given to Box2D.
    RigidbodyType2D type = RigidbodyType2D::Dynamic;
    float mass = 1, gravityScale = 1, linearDrag = 0, angularDrag = 0;
    Vector2 centerOfMass;
    bool autoCenterOfMass = true, freezeRotation = false, simulated = true, continuous = false;
    // Pose last written to the Transform; `resting` once written asleep.
    float writtenX = 0, writtenY = 0, writtenAngle = 0;
    bool resting = false;

    Vector2 Velocity() const;
    void SetVelocity(Vector2 v);
    /// Degrees per second.
    float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    Vector2 PointVelocity(Vector2 worldPoint) const;
    Vector2 Position() const;
    /// Degrees.
    float Angle() const;
    Vector2 WorldCenter() const;
    Vector2 LocalCenter() const;
    float Inertia() const;
    Vector2 WorldPoint(Vector2 local) const;
    Vector2 LocalPoint(Vector2 world) const;
    void ApplyForce(Vector2 force, ForceMode2D mode);
    void ApplyForceAt(Vector2 force, Vector2 point, ForceMode2D mode);
    void ApplyTorque(float torque, ForceMode2D mode);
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
    /// Some component on `object` or `bodyObject` may answer contact hooks (as of `listenedStep`).
    bool listened = true;
    long long listenedStep = -1;
    /// The nearest Rigidbody2D at or above the collider's object (empty: static).
    Ref<Rigidbody2D> target;
    /// The body the fixtures are on; nullptr while the target has no body yet.
    BodyProxy* body = nullptr;
    std::vector<b2Fixture*> fixtures;
    unsigned seenVersion = 0, seenMoves = 0;
    int layer = 0;
    // Shape as last built.
    Affine2 relative;
    Vector2 offset, size;
    float radius = 0, density = 1, friction = 0, bounciness = 0;
    bool trigger = false;
    std::vector<Vector2> points;
};

struct JointProxy {
    Joint2D* joint = nullptr;
    b2Joint* joint2 = nullptr;
    Ref<Rigidbody2D> own, connected;
    /// The joint was made with a connected body; once that body is gone it waits for a new one.
    bool hadConnected = false;
    bool dirty = true;
    // Settings as last given to Box2D.
    Vector2 anchor, connectedAnchor;
    bool autoAnchor = true, enableCollision = false;
    JointSuspension2D suspension;
    JointMotor2D motor;
    JointAngleLimits2D limits;
    bool useMotor = false, useLimits = false, autoDistance = true, maxDistanceOnly = false;
    float distance = 1, frequency = 0, dampingRatio = 0;
    float massA = 0, massB = 0;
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
    void EnableBody(Rigidbody2D& rb);
    void DisableBody(Rigidbody2D& rb);
    void RemoveBody(Rigidbody2D& rb);
    void EnableCollider(Collider2D& c);
    void RemoveCollider(Collider2D& c);
    /// Drops the ignored pairs naming `c` (it is being destroyed).
    void ForgetIgnores(Collider2D& c);
    void EnableJoint(Joint2D& j);
    void RemoveJoint(Joint2D& j);
    /// Applies the component's current settings now.
    void SyncBody(Rigidbody2D& rb);
    void SyncCollider(Collider2D& c);
    void SyncJoint(Joint2D& j);
    /// Moves a body and its Transform at once.
    void TeleportBody(Rigidbody2D& rb, Vector2 position, float degrees);

    // ---- The fixed step ----
    /// Takes in every change made by code since the last step: new and moved bodies, changed settings.
    void Sync();
    /// Sync, one Box2D step of `dt` seconds, poses written back, contact hooks called.
    void FixedStep(float dt);

    // ---- Queries ----
    RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance, unsigned mask);
    std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance, unsigned mask);
    std::vector<Collider2D*> OverlapPoint(Vector2 point, unsigned mask, bool firstOnly);
    bool QueriesHitTriggers() const { return m_QueriesHitTriggers; }
    void SetQueriesHitTriggers(bool hit) { m_QueriesHitTriggers = hit; }
    bool TestPoint(const Collider2D& c, Vector2 point) const;
    Rect Bounds(const Collider2D& c) const;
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
    Vector2 JointReactionForce(const Joint2D& j) const;
    float JointReactionTorque(const Joint2D& j) const;
    float WheelTranslation(const Joint2D& j) const;
    float WheelSpeed(const Joint2D& j) const;
    float HingeAngle(const Joint2D& j) const;
    float HingeSpeed(const Joint2D& j) const;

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
    void ApplyBodySettings(BodyProxy& p);
    void ApplyMass(BodyProxy& p);
    void OnTransformMoved(BodyProxy& p, unsigned version);
    void AttachCollider(ColliderProxy& c);
    void DetachCollider(ColliderProxy& c, bool updateMass);
    void CheckPlacement(ColliderProxy& c);
    void CheckCollider(ColliderProxy& c);
    void Rebuild(ColliderProxy& c);
    bool Listened(ColliderProxy& c, long long step);
    void RefreshJointsOf(BodyProxy& p);
    void BuildFixtures(ColliderProxy& c);
    void DestroyFixtures(ColliderProxy& c);
    Affine2 RelativeMatrix(const ColliderProxy& c) const;
    bool ShapeChanged(const ColliderProxy& c) const;
    void CheckJoint(JointProxy& j);
    void BuildJoint(JointProxy& j);
    void DestroyJoint(JointProxy& j);
    void UpdateJointInPlace(JointProxy& j);
    void SortBodies();
    void WriteBack();
    void DeliverStays();
    void FlushEvents();
    void Refilter(ColliderProxy& c);
    static Rigidbody2D* NearestBody(const Object& o);
    ColliderProxy* ProxyOf(const Collider2D& c) const;

    std::unique_ptr<b2World> m_World;
    std::unique_ptr<Listener> m_Listener;
    std::unique_ptr<Box2DContactTracker> m_Contacts;
    b2Body* m_Ground = nullptr;
    std::vector<BodyProxy*> m_Bodies; // parents before children
    std::vector<ColliderProxy*> m_Colliders;
    std::vector<JointProxy*> m_Joints;
    bool m_SortBodies = false;
    std::set<std::pair<const Collider2D*, const Collider2D*>> m_IgnoredPairs;
    unsigned m_LayerMatrix[32];
    bool m_QueriesHitTriggers = true;
    int m_ApiDepth = 0;
    int m_FlushDepth = 0;
    size_t m_NextEvent = 0;
    bool m_InStep = false;
};

} // namespace eng
