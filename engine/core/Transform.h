#pragma once
// Position, rotation and scale of an object relative to its parent, and the ordered children.
#include "engine/core/Math.h"

#include <string_view>
#include <vector>

namespace eng {

class Object;

class Transform {
public:
    explicit Transform(Object& owner) : m_Owner(owner) {}

    Object& GetObject() const { return m_Owner; }

    Vector3 LocalPosition() const { return m_Position; }
    Quaternion LocalRotation() const { return m_Rotation; }
    Vector3 LocalScale() const { return m_Scale; }
    void SetLocalPosition(Vector3 p);
    void SetLocalRotation(Quaternion r);
    void SetLocalScale(Vector3 s);
    /// Local rotation about the view axis, in degrees.
    float LocalAngle() const { return m_Rotation.ZAngle(); }
    void SetLocalAngle(float degrees) { SetLocalRotation(Quaternion::FromZ(degrees)); }

    Vector3 Position() const;
    Quaternion Rotation() const;
    /// World rotation about the view axis, in degrees [0, 360).
    float Angle() const { return Rotation().ZAngle(); }
    /// Product of the scales up the hierarchy (exact while no parent is rotated out of plane).
    Vector3 LossyScale() const;
    void SetPosition(Vector3 p);
    void SetRotation(Quaternion r);
    void SetAngle(float degrees) { SetRotation(Quaternion::FromZ(degrees)); }
    void Translate(Vector3 delta) { SetPosition(Position() + delta); }
    void RotateZ(float degrees) { SetLocalRotation(m_Rotation * Quaternion::FromZ(degrees)); }

    Vector3 Right() const { return Rotation() * Vector3{1, 0, 0}; }
    Vector3 Up() const { return Rotation() * Vector3{0, 1, 0}; }

    Matrix4 LocalToWorld() const;
    Matrix4 WorldToLocal() const { return LocalToWorld().Inverse(); }
    Vector3 TransformPoint(Vector3 local) const { return LocalToWorld().MultiplyPoint(local); }
    Vector3 InverseTransformPoint(Vector3 world) const { return WorldToLocal().MultiplyPoint(world); }
    Vector3 TransformDirection(Vector3 local) const { return Rotation() * local; }
    Vector3 InverseTransformDirection(Vector3 world) const { return Rotation().Inverse() * world; }

    Transform* Parent() const { return m_Parent; }
    /// Re-parents; with `keepWorld` the world placement stays as it was.
    void SetParent(Transform* parent, bool keepWorld = true);
    int ChildCount() const { return int(m_Children.size()); }
    Transform* Child(int index) const { return m_Children.at(size_t(index)); }
    const std::vector<Transform*>& Children() const { return m_Children; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    /// Finds a descendant by a path of names ("Body/Wheel"); nullptr when missing.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform* ancestor) const;
    Transform* Root();

    /// Bumped on every change here or above; lets physics and drawing notice moves cheaply.
    unsigned Version() const;

    /// Physics watches the Transforms its bodies and colliders sit on (one call per watcher). Any
    /// change to a watched Transform, or to one above it, bumps WatchedChanges(): while it stands
    /// still, nothing physics watches has moved and its per-body look can be skipped.
    void Watch() { AddWatchers(1); }
    void Unwatch() { AddWatchers(-1); }
    static unsigned long long WatchedChanges() { return s_WatchedChanges; }

private:
    friend class Engine;
    void Touch();
    void AddWatchers(int n);
    /// Adds `n` to the watched counts of `t` and every Transform above it.
    static void AddWatchedInSubtree(Transform* t, int n);
    Object& m_Owner;
    Vector3 m_Position;
    Quaternion m_Rotation;
    Vector3 m_Scale = Vector3::One();
    Transform* m_Parent = nullptr;
    std::vector<Transform*> m_Children;
    unsigned m_Version = 0;
    /// Watchers of this Transform and of all below it.
    int m_WatchedInSubtree = 0;
    static inline unsigned long long s_WatchedChanges = 0;
};

} // namespace eng
