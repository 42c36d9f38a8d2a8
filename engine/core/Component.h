#pragma once
// Base of every behaviour attached to an object. The engine calls the hooks below; see Engine.h for
// the order within a frame.
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <memory>
#include <string>

namespace eng {

class Object;
class Transform;
struct TypeInfo;
struct Collision2D;
class Collider2D;

class Component {
public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Object& GetObject() const { return *m_Object; }
    Transform& GetTransform() const;
    /// Registered type of this component (name, fields, messages).
    const TypeInfo& Type() const { return *m_Type; }

    bool Enabled() const { return m_Enabled; }
    /// Enabling or disabling calls OnEnable / OnDisable when the object is active.
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    /// Starts a routine now; it runs until its first wait before this returns.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    const LifeToken& Life() const { return m_Life; }
    bool IsDestroying() const { return m_Destroying; }

    // ---- Hooks ----
    /// Once, when the component first exists on an active object (after the whole document loaded).
    virtual void Awake() {}
    /// Each time the component becomes enabled on an active object.
    virtual void OnEnable() {}
    /// Once, before the first update, after every object of its scene was created and enabled.
    virtual void Start() {}
    /// Every fixed step of 0.02 s of game time, before the physics step.
    virtual void FixedUpdate() {}
    /// Every frame.
    virtual void Update() {}
    /// Every frame after the updates and the routines.
    virtual void LateUpdate() {}
    /// Each time the component becomes disabled or its object inactive, and before destruction.
    virtual void OnDisable() {}
    /// Once, when the component is destroyed.
    virtual void OnDestroy() {}
    /// Contact hooks, called on the physics step that reported the contact.
    virtual void OnCollisionEnter2D(const Collision2D&) {}
    virtual void OnCollisionStay2D(const Collision2D&) {}
    virtual void OnCollisionExit2D(const Collision2D&) {}
    virtual void OnTriggerEnter2D(Collider2D&) {}
    virtual void OnTriggerStay2D(Collider2D&) {}
    virtual void OnTriggerExit2D(Collider2D&) {}
    /// A renderer on this object entered or left the main camera's view.
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}

private:
    friend class Object;
    friend class Engine;
    Object* m_Object = nullptr;
    const TypeInfo* m_Type = nullptr;
    bool m_Enabled = true;
    bool m_Awoken = false;
    bool m_Started = false;
    bool m_EnabledCalled = false; // OnEnable ran without a matching OnDisable
    bool m_Destroying = false;
    bool m_Gone = false; // OnDestroy ran; memory goes at the end of the frame
    LifeToken m_Life = std::make_shared<char>();
    size_t m_Slot = 0;
};

} // namespace eng
