#pragma once
// A 2D rigid body. Colliders on this object and on children without a body of their own move with it.
// The settings fields come from content and are read when the body is enabled; at run time they
// change through the setters, which act at once (a value that is not finite or absurdly large is
// refused with a log line), and the getters read them back from the physics world. After every physics step a
// dynamic or kinematic body writes its pose to its Transform; moving the Transform by code teleports the
// body.
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/physics/PhysicsTypes.h"

#include <vector>

namespace eng {

struct BodyProxy;
class Collider2D;

class Rigidbody2D : public Component {
public:
    static constexpr const char* TypeName = "Rigidbody2D";
    static void Describe(Fields<Rigidbody2D>& f);

    ~Rigidbody2D() override;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    RigidbodyType2D BodyType() const;
    void SetBodyType(RigidbodyType2D type);
    bool IsKinematic() const { return BodyType() == RigidbodyType2D::Kinematic; }
    /// true makes the body kinematic, false dynamic.
    void SetIsKinematic(bool kinematic);

    /// Kilograms; the colliders only share it out (centre of mass, rotational inertia).
    float Mass() const;
    /// Values below 0.0001 kg are raised to it.
    void SetMass(float mass);
    float GravityScale() const;
    void SetGravityScale(float scale);
    /// Linear damping, per second.
    float Drag() const;
    void SetDrag(float linear);
    /// Angular damping, per second.
    float AngularDrag() const;
    void SetAngularDrag(float angular);
    bool FreezeRotation() const;
    /// Freezing also stops any turning at once.
    void SetFreezeRotation(bool freeze);
    /// A body that is not simulated keeps its place and takes part in no contact, joint or query.
    bool Simulated() const;
    void SetSimulated(bool simulated);
    /// Swept collision against other moving bodies too (fast small things).
    bool ContinuousCollision() const;
    void SetContinuousCollision(bool continuous);

    /// Centre of mass in the body's own frame (unscaled).
    Vector2 CenterOfMass() const;
    /// Sets the centre of mass in the body's own frame and stops taking it from the colliders.
    void SetCenterOfMass(Vector2 local);
    /// Takes the centre of mass from the colliders again.
    void ResetCenterOfMass();
    /// Whether the centre of mass comes from the colliders.
    bool AutoCenterOfMass() const;
    Vector2 WorldCenterOfMass() const;
    /// Rotational inertia about the centre of mass, kg·m².
    float Inertia() const;

    /// Velocity of the centre of mass, world units per second.
    Vector2 Velocity() const;
    void SetVelocity(Vector2 velocity);
    /// Degrees per second, counter-clockwise positive.
    float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    /// Velocity of a world point moving with the body.
    Vector2 GetPointVelocity(Vector2 worldPoint) const;

    /// The body's origin (its object's position) and angle in degrees.
    Vector2 Position() const;
    float Rotation() const;
    /// Moves the body and its object at once.
    void SetPosition(Vector2 position);
    void SetRotation(float degrees);

    /// A force (or impulse) in world axes at the centre of mass.
    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    /// A force given in the body's own frame (x along its right, y along its up axis).
    void AddRelativeForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    /// A force in world axes applied at a world point (it also turns the body).
    void AddForceAtPosition(Vector2 force, Vector2 worldPoint, ForceMode2D mode = ForceMode2D::Force);
    /// Newton-metres (or their impulse), counter-clockwise positive.
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

    bool IsAwake() const;
    void WakeUp();
    void Sleep();

    /// The enabled colliders moving with this body.
    void GetAttachedColliders(std::vector<Collider2D*>& out) const;

    /// Local point of the body's frame in world space, and back.
    Vector2 GetWorldPoint(Vector2 local) const;
    Vector2 GetLocalPoint(Vector2 world) const;

    /// The physics world's side of this body (nullptr while it has none); the world links it.
    BodyProxy* Proxy() const { return m_Proxy; }
    void Link(BodyProxy* proxy) { m_Proxy = proxy; }
    void Unlink() { m_Proxy = nullptr; }

private:
    RigidbodyType2D _BodyType = RigidbodyType2D::Dynamic;
    float _Mass = 1;
    Vector2 _CenterOfMass;
    bool _AutoCenterOfMass = true;
    float _GravityScale = 1;
    float _LinearDrag = 0;
    float _AngularDrag = 0.05f;
    bool _FreezeRotation = false;
    bool _Simulated = true;
    bool _ContinuousCollision = false;
    /// Starting velocity (world units per second) and turning speed (degrees per second).
    Vector2 _Velocity;
    float _AngularVelocity = 0;

    BodyProxy* m_Proxy = nullptr;
};

} // namespace eng
