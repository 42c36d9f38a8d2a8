#pragma once
// A scene object: name, tag, layer, active flag, transform and components.
#include "engine/core/Message.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Component;
class Scene;
struct TypeInfo;

class Object {
public:
    /// Creates an active object in the current scene (or under `parent`). Its components wake as added.
    static Object* Create(std::string name = "Object", Object* parent = nullptr);
    ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    const std::string& Tag() const { return m_Tag; }
    void SetTag(std::string tag) { m_Tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return m_Tag == tag; }
    int Layer() const { return m_Layer; }
    void SetLayer(int layer) {
        m_Layer = layer;
        ++s_LayerChanges;
    }
    void SetLayerRecursively(int layer);
    /// Bumped whenever any object's layer is set (physics refilters only then).
    static unsigned long long LayerChanges() { return s_LayerChanges; }

    Transform& GetTransform() { return m_Transform; }
    const Transform& GetTransform() const { return m_Transform; }
    Object* Parent() const;
    /// Finds a descendant by a path of names; nullptr when missing.
    Object* FindChild(std::string_view path) const;

    bool ActiveSelf() const { return m_ActiveSelf; }
    bool ActiveInHierarchy() const { return m_ActiveInHierarchy; }
    /// Activating wakes and enables components; deactivating disables them and stops their routines.
    void SetActive(bool active);

    Scene* GetScene() const { return m_Scene; }

    template <class T, class... Args> T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Attach(std::move(c), &TypeInfoOf<T>());
        return raw;
    }
    /// Adds a component by its registered type name; nullptr (and a log line) for unknown names.
    Component* AddComponent(std::string_view typeName);
    template <class T> T* GetComponent() const {
        for (auto& c : m_Components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !IsGone(c.get())) return t;
        return nullptr;
    }
    template <class T> void GetComponents(std::vector<T*>& out) const {
        for (auto& c : m_Components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !IsGone(c.get())) out.push_back(t);
    }
    /// Depth-first search of this object and its descendants.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
        if (includeInactive || m_ActiveInHierarchy)
            if (T* t = GetComponent<T>()) return t;
        for (Transform* ch : m_Transform.Children())
            if (T* t = ch->GetObject().GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (includeInactive || m_ActiveInHierarchy) GetComponents(out);
        for (Transform* ch : m_Transform.Children())
            ch->GetObject().GetComponentsInChildren<T>(out, includeInactive);
    }
    template <class T> T* GetComponentInParent() const {
        for (const Object* o = this; o; o = o->Parent())
            if (T* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return m_Components; }
    /// Changes whenever a component is added to or removed from any object (physics keeps what it
    /// worked out from objects' components until then).
    static unsigned long long ComponentSetVersion() { return s_ComponentSetVersion; }

    /// Calls every component method registered under `method`; returns whether any answered.
    bool SendMessage(std::string_view method, const MessageArg& arg = {});
    /// SendMessage on this object and all its descendants.
    void BroadcastMessage(std::string_view method, const MessageArg& arg = {});

    /// True once Destroy was called (the object still exists until the end of the frame).
    bool IsDestroying() const { return m_Destroying; }
    const LifeToken& Life() const { return m_Life; }
    /// Moves this object and its children into a scene (used when documents are read).
    void SetSceneRecursive(Scene* scene);

private:
    friend class Engine;
    friend class Component;
    friend class Transform;
    friend class SceneManager;
    explicit Object(std::string name);
    void Attach(std::unique_ptr<Component> c, const TypeInfo* type);
    static bool IsGone(const Component* c);
    void UpdateActiveInHierarchy(bool parentActive);
    template <class T> static const TypeInfo& TypeInfoOf();

    std::string m_Name;
    std::string m_Tag = "Untagged";
    int m_Layer = 0;
    bool m_ActiveSelf = true;
    bool m_ActiveInHierarchy = false;
    bool m_Destroying = false;
    bool m_Building = false; // being loaded: hooks wait until the whole document exists
    Scene* m_Scene = nullptr;
    Transform m_Transform{*this};
    std::vector<std::unique_ptr<Component>> m_Components;
    static inline unsigned long long s_ComponentSetVersion = 0;
    static inline unsigned long long s_LayerChanges = 0;
    LifeToken m_Life = std::make_shared<char>();
    size_t m_Slot = 0;
};

/// Destroys the object (and its children) at the end of this frame, or `delay` seconds of game time later.
void Destroy(Object* object, float delay = 0);
void Destroy(Component* component);
/// Destroys at once; hooks run now.
void DestroyImmediate(Object* object);
void DestroyImmediate(Component* component);

} // namespace eng

#include "engine/core/TypeRegistry.h"

template <class T> const eng::TypeInfo& eng::Object::TypeInfoOf() {
    return TypeRegistry::Of<T>();
}
