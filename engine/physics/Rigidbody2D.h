#pragma once
// A 2D rigid body. Colliders on this object and on children without a body of their own move with it.
// The settings fields are the body's state: change them directly or through the setters (the setters
// take effect at once, plain field writes at the next physics step or query). After every physics
// step a dynamic or kinematic body writes its pose to the Transform and its velocity to the fields;
// moving the Transform by code teleports the body.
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

    RigidbodyType2D _BodyType = RigidbodyType2D::Dynamic;
    /// Kilograms; the colliders only share it out (centre of mass, rotational inertia).
    float _Mass = 1;
    /// In the body's own frame (unscaled), used when `_AutoCenterOfMass` is off.
    Vector2 _CenterOfMass;
    bool _AutoCenterOfMass = true;
    float _GravityScale = 1;
    /// Linear and angular damping, per second.
    float _LinearDrag = 0;
    float _AngularDrag = 0.05f;
    bool _FreezeRotation = false;
    /// A body that is not simulated keeps its place and takes part in no contact, joint or query.
    bool _Simulated = true;
    /// Swept collision against other moving bodies too (fast small things).
    bool _ContinuousCollision = false;
    /// World units per second.
    Vector2 _Velocity;
    /// Degrees per second, counter-clockwise positive.
    float _AngularVelocity = 0;

    ~Rigidbody2D() override;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    RigidbodyType2D BodyType() const { return _BodyType; }
    void SetBodyType(RigidbodyType2D type);
    bool IsKinematic() const { return _BodyType == RigidbodyType2D::Kinematic; }
    /// true makes the body kinematic, false dynamic.
    void SetIsKinematic(bool kinematic);

    float Mass() const { return _Mass; }
    /// Kilograms; values below 0.0001 are raised to it.
    void SetMass(float mass);
    float GravityScale() const { return _GravityScale; }
    void SetGravityScale(float scale);
    void SetDrag(float linear);
    void SetAngularDrag(float angular);
    bool FreezeRotation() const { return _FreezeRotation; }
    /// Freezing also stops any turning at once.
    void SetFreezeRotation(bool freeze);
    bool Simulated() const { return _Simulated; }
    void SetSimulated(bool simulated);

    /// Centre of mass in the body's own frame.
    Vector2 CenterOfMass() const;
    /// Sets the centre of mass in the body's own frame and stops computing it from the colliders.
    void SetCenterOfMass(Vector2 local);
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

private:
    friend class Box2DWorld;
    void Apply();
    BodyProxy* m_Proxy = nullptr;
};

} // namespace eng
