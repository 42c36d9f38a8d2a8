/*
 * Manages an object's place in the tree, its components, its active state and the messages sent to
 * it. An object is active in the hierarchy only if its own flag and its parent's state allow it,
 * and UpdateActiveInHierarchy carries changes down, running component hooks on the way. Hooks and
 * message handlers can call back into the same object, so the loops here are written to cope with
 * changes while they run. Registration, activation and destruction are handed on to Engine.
 */
#include "engine/core/Object.h"

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace eng {

Object::Object(std::string name) : m_Name(std::move(name)) {}
// Defined where Component.h is included, since deleting owned components needs their full type.
Object::~Object() = default;

Object* Object::Create(std::string name, Object* parent) {
    Engine& engine = Engine::Get();
    Object* o = engine.NewObject(std::move(name));
    o->m_Scene = engine.Scenes().ActiveScene();
    if (parent) o->m_Transform.SetParent(&parent->m_Transform, false);
    // The flag keeps the object inactive, so it is cleared only once scene and parent are set; the
    // next line then activates it in one go.
    o->m_Building = false;
    o->UpdateActiveInHierarchy(parent ? parent->ActiveInHierarchy() : true);
    return o;
}

Object* Object::Parent() const {
    Transform* p = m_Transform.Parent();
    return p ? &p->GetObject() : nullptr;
}

Object* Object::FindChild(std::string_view path) const {
    Transform* t = m_Transform.Find(path);
    return t ? &t->GetObject() : nullptr;
}

void Object::SetLayerRecursively(int layer) {
    SetLayer(layer);
    for (Transform* ch : m_Transform.Children())
        ch->GetObject().SetLayerRecursively(layer);
}

void Object::SetActive(bool active) {
    if (m_ActiveSelf == active) return;
    m_ActiveSelf = active;
    Object* p = Parent();
    // An object without a parent is treated as if its parent were active.
    UpdateActiveInHierarchy(p ? p->ActiveInHierarchy() : true);
}

void Object::UpdateActiveInHierarchy(bool parentActive) {
    bool now = parentActive && m_ActiveSelf && !m_Building;
    // Children depend on this object only through this value, so if it is unchanged the subtree
    // needs no visit.
    if (now == m_ActiveInHierarchy) return;
    m_ActiveInHierarchy = now;
    Engine& engine = Engine::Get();
    if (now) {
        // Goes by index because a hook may add a component and move the vector's storage.
        for (size_t i = 0; i < m_Components.size(); ++i) {
            if (!m_ActiveInHierarchy) return; // a hook deactivated us again
            engine.OnActivated(*m_Components[i]);
        }
    } else {
        for (size_t i = 0; i < m_Components.size(); ++i) {
            Component& c = *m_Components[i];
            // Routines stop even for a component that was never enabled.
            engine.Routines().StopAll(c);
            if (c.m_EnabledCalled) {
                // Cleared before the hook, so a nested deactivation does not call OnDisable twice.
                c.m_EnabledCalled = false;
                c.OnDisable();
            }
        }
    }
    // A copy of the list, as hooks may add or remove children during the loop.
    auto children = m_Transform.Children();
    for (Transform* ch : children)
        ch->GetObject().UpdateActiveInHierarchy(m_ActiveInHierarchy);
}

void Object::SetSceneRecursive(Scene* scene) {
    m_Scene = scene;
    for (Transform* ch : m_Transform.Children())
        ch->GetObject().SetSceneRecursive(scene);
}

void Object::Attach(std::unique_ptr<Component> c, const TypeInfo* type) {
    Component& ref = *c;
    // Owner and type are set before Register and OnActivated receive the component.
    ref.m_Object = this;
    ref.m_Type = type;
    m_Components.push_back(std::move(c));
    ++s_ComponentSetVersion;
    Engine::Get().Register(ref);
    // On an inactive object this waits until UpdateActiveInHierarchy turns it on.
    if (m_ActiveInHierarchy) Engine::Get().OnActivated(ref);
}

Component* Object::AddComponent(std::string_view typeName) {
    const TypeInfo* type = TypeRegistry::Find(typeName);
    // A type that is registered without a create function is refused like an unknown one.
    if (!type || !type->create) {
        Log::Error("Unknown component type " + std::string(typeName) + " on " + m_Name);
        return nullptr;
    }
    auto c = type->create();
    // Taken before the move, after which the object owns the component.
    Component* raw = c.get();
    Attach(std::move(c), type);
    return raw;
}

bool Object::IsGone(const Component* c) {
    return c->m_Gone;
}

bool Object::SendMessage(std::string_view method, const MessageArg& arg) {
    bool answered = false;
    for (size_t i = 0; i < m_Components.size(); ++i) {
        Component& c = *m_Components[i];
        // Components marked as gone can still be in the list and must not receive messages.
        if (c.m_Gone) continue;
        if (const MessageEntry* m = c.Type().FindMessage(method)) {
            m->call(c, arg);
            // The loop continues, so each component with a matching method is called, not just the
            // first.
            answered = true;
        }
    }
    return answered;
}

void Object::BroadcastMessage(std::string_view method, const MessageArg& arg) {
    // The object itself answers before its children, whether or not it is active.
    SendMessage(method, arg);
    auto children = m_Transform.Children();
    for (Transform* ch : children)
        ch->GetObject().BroadcastMessage(method, arg);
}

void Destroy(Object* object, float delay) {
    // A null pointer is ignored here and in the three functions below.
    if (object) Engine::Get().Destroy(*object, delay);
}
void Destroy(Component* component) {
    if (component) Engine::Get().Destroy(*component);
}
void DestroyImmediate(Object* object) {
    if (object) Engine::Get().DestroyImmediate(*object);
}
void DestroyImmediate(Component* component) {
    if (component) Engine::Get().DestroyImmediate(*component);
}

} // namespace eng
