#pragma once
// Base of the 2D colliders. A collider moves with the nearest Rigidbody2D on its object or up the
// parent chain; with none it is a static collider placed by its own Transform. Its shape is given in
// its object's local space (scale and rotation included) and rebuilt when a setting or its placement
// relative to the body changes; settings come from content and change through the setters, each one
// call into the physics world (which refuses values that are not finite or absurdly large).
// Disabling or destroying a collider, or deactivating its object, ends its contacts at once: every
// enter gets its exit.
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"

#include <vector>

namespace eng {

struct ColliderProxy;
class Rigidbody2D;

enum class ColliderShape2D { Box, Circle, Polygon, Edge };

class Collider2D : public Component {
public:
    static constexpr const char* TypeName = "Collider2D";
    static void Describe(Fields<Collider2D>& f);

    explicit Collider2D(ColliderShape2D shape) : m_Shape(shape) {}
    ~Collider2D() override;

    ColliderShape2D Shape() const { return m_Shape; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// Shift of the shape in the object's local space.
    Vector2 Offset() const { return _Offset; }
    void SetOffset(Vector2 offset);
    /// A trigger reports overlaps (trigger hooks) and never pushes.
    bool IsTrigger() const { return _IsTrigger; }
    void SetIsTrigger(bool trigger);
    float Friction() const;
    void SetFriction(float friction);
    /// Restitution, 0 (no bounce) to 1.
    float Bounciness() const;
    void SetBounciness(float bounciness);
    /// Shares the body's mass out between its colliders; the body's mass stays as set.
    float Density() const { return _Density; }
    void SetDensity(float density);

    /// The body this collider moves with; nullptr for a static collider.
    Rigidbody2D* AttachedRigidbody() const;
    /// Whether a world point lies inside the shape.
    bool OverlapPoint(Vector2 point) const;
    /// Whether this collider touches (or, for triggers, overlaps) `other` now.
    bool IsTouching(const Collider2D& other) const;
    /// World bounds of the shape; empty when the collider is not in the world.
    Rect Bounds() const;

    /// The physics world's side of this collider (nullptr while it has none); the world links it.
    ColliderProxy* Proxy() const { return m_Proxy; }
    void Link(ColliderProxy* proxy) { m_Proxy = proxy; }
    void Unlink() { m_Proxy = nullptr; }

protected:
    /// Rebuilds the shape after a setting changed.
    void Refresh();

private:
    /// Out of the world: its fixtures and its ignored pairs.
    void Leave();

    Vector2 _Offset;
    bool _IsTrigger = false;
    float _Friction = 0.4f;
    float _Bounciness = 0;
    float _Density = 1;

    ColliderShape2D m_Shape;
    ColliderProxy* m_Proxy = nullptr;
};

} // namespace eng
