#pragma once
// Base of the 2D joints. A joint ties the Rigidbody2D on its own object to the connected body, or to
// a fixed point of the world when there is none. The Box2D joint is made at the next physics step
// (or setter call) once both bodies exist, and remade when the connected body or an anchor changes;
// motor, limit and spring settings change in place. A joint whose connected body is destroyed stops
// acting until it is given another body; disabling or destroying the component removes the joint.
// Settings come from content and change through the setters, each one call into the physics world;
// values that are not finite or absurdly large keep the joint from being made (with a log line).
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/PhysicsTypes.h"

namespace eng {

struct JointProxy;
class Rigidbody2D;

enum class JointKind2D { Wheel, Hinge, Spring, Distance };

class Joint2D : public Component {
public:
    static constexpr const char* TypeName = "Joint2D";
    static void Describe(Fields<Joint2D>& f);

    Joint2D(JointKind2D kind, bool autoConfigureConnectedAnchor)
        : _AutoConfigureConnectedAnchor(autoConfigureConnectedAnchor), m_Kind(kind) {}
    ~Joint2D() override;

    JointKind2D Kind() const { return m_Kind; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    Rigidbody2D* ConnectedBody() const { return _ConnectedBody.Get(); }
    /// Re-joins to `body` (nullptr: to the world).
    void SetConnectedBody(Rigidbody2D* body);
    /// Whether the two joined bodies still collide with each other.
    bool EnableCollision() const { return _EnableCollision; }
    void SetEnableCollision(bool enable);
    /// In the own object's local space.
    Vector2 Anchor() const { return _Anchor; }
    void SetAnchor(Vector2 local);
    /// In the connected body's local space, or in world space without a connected body.
    Vector2 ConnectedAnchor() const;
    /// Also stops placing the connected anchor by itself.
    void SetConnectedAnchor(Vector2 anchor);
    /// Places the connected anchor on the anchor whenever the joint is made (and keeps it here).
    bool AutoConfigureConnectedAnchor() const { return _AutoConfigureConnectedAnchor; }
    void SetAutoConfigureConnectedAnchor(bool automatic);

    /// The body on the joint's own object.
    Rigidbody2D* AttachedRigidbody() const;
    /// Whether the joint currently acts (both bodies exist and it is enabled).
    bool IsJoined() const;
    /// Force the joint applied during the last step, newtons (world axes).
    Vector2 ReactionForce() const;
    /// Torque the joint applied during the last step, newton-metres.
    float ReactionTorque() const;

    /// The physics world's side of this joint (nullptr while it has none); the world links it.
    JointProxy* Proxy() const { return m_Proxy; }
    void Link(JointProxy* proxy) { m_Proxy = proxy; }
    void Unlink() { m_Proxy = nullptr; }

protected:
    /// A setting Box2D cannot change on a made joint changed: it is made anew at the next step.
    void Remake();
    /// The length the joint was last made with (automatic distances), or `fallback`.
    float MadeDistance(float fallback) const;

private:
    Ref<Rigidbody2D> _ConnectedBody;
    bool _EnableCollision = false;
    Vector2 _Anchor;
    Vector2 _ConnectedAnchor;
    bool _AutoConfigureConnectedAnchor;

    JointKind2D m_Kind;
    JointProxy* m_Proxy = nullptr;
};

} // namespace eng
