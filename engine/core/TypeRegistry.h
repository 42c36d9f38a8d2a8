#pragma once
// Component types by name: how to create them, their settings fields and the messages they answer.
#include "engine/core/Fields.h"
#include "engine/core/Message.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace eng {

class Component;

struct TypeInfo {
    std::string name;
    std::function<std::unique_ptr<Component>()> create; // empty for abstract types
    std::vector<FieldInfo> fields;
    std::vector<MessageEntry> messages;
    const TypeInfo* base = nullptr;
    /// Content the type's code reaches by name ("Audios/coin_magic"), read and decoded ahead with
    /// every scene that holds the type.
    std::vector<std::string> preloads;
    /// Content the type's code opens later, when asked (a popup): not read with the scene, but read
    /// and decoded on workers when the code asks for it (ScenePreload::StartNames).
    std::vector<std::string> onDemand;
    /// Which entries of the type's list fields its code will use, told on the main thread as a
    /// scene starts loading (the car the child picked of four): only those are read ahead.
    void (*picks)(std::map<std::string, std::vector<int>>& entriesByField) = nullptr;
    /// The component as a pointer to its own type, as the field functions expect it.
    void* (*self)(Component&) = nullptr;
    /// Looks up a message here or in a base type.
    const MessageEntry* FindMessage(std::string_view method) const;
};

template <class T>
concept HasTypeName = requires {
    T::TypeName;
};
template <class T>
concept HasFields = requires(Fields<T>& f) {
    T::Describe(f);
};
template <class T>
concept HasMessages = requires(MessageTable<T>& m) {
    T::Messages(m);
};
template <class T>
concept HasPreloads = requires(std::vector<std::string>& names) {
    T::Preloads(names);
};
template <class T>
concept HasOnDemand = requires(std::vector<std::string>& names) {
    T::OnDemand(names);
};
template <class T>
concept HasPreloadPicks = requires(std::map<std::string, std::vector<int>>& picks) {
    T::PreloadPicks(picks);
};
template <class T>
concept HasBase = requires {
    typename T::Base;
};

class TypeRegistry {
public:
    /// Registers T (and its declared Base chain). Safe to call more than once.
    template <class T> static const TypeInfo& Register();
    /// The type info of T; registers it on first use so hand-made components work too.
    template <class T> static const TypeInfo& Of() { return Register<T>(); }
    static const TypeInfo* Find(std::string_view name);
    static std::vector<std::string> Names();
    /// Type name -> the content its code reaches by name (its own and its bases'), for every type
    /// that names some. A copy, for a worker thread to read while types register.
    static std::map<std::string, std::vector<std::string>> PreloadTable();
    /// Type name -> the content its code opens on demand (its own and its bases').
    static std::map<std::string, std::vector<std::string>> OnDemandTable();
    /// Type name -> field -> the list entries its code will use now, for every type that tells
    /// (asked now, on the main thread; a worker reads the copy).
    static std::map<std::string, std::map<std::string, std::vector<int>>> PicksTable();

private:
    static TypeInfo* Lookup(std::type_index t);
    static TypeInfo& Insert(std::type_index t, std::string name);
};

template <class T> const TypeInfo& TypeRegistry::Register() {
    if (TypeInfo* found = Lookup(typeid(T))) return *found;
    std::string name;
    if constexpr (HasTypeName<T>)
        name = T::TypeName;
    else
        name = typeid(T).name();
    TypeInfo& info = Insert(typeid(T), name);
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
        info.create = [] { return std::unique_ptr<Component>(new T()); };
    info.self = [](Component& c) -> void* { return static_cast<T*>(&c); };
    if constexpr (HasBase<T>) {
        using B = typename T::Base;
        static_assert(std::is_base_of_v<B, T>, "Base must name the parent class");
        const TypeInfo& base = Register<B>();
        info.base = &base;
        // Base fields first, like the editor shows them; re-aimed at the base part of a T.
        for (const FieldInfo& bf : base.fields) {
            FieldInfo f{bf.name, {}, {}, bf.type};
            f.read = [r = bf.read](void* p, const nlohmann::json& v, LoadContext& ctx) {
                r(static_cast<B*>(static_cast<T*>(p)), v, ctx);
            };
            f.write = [w = bf.write](const void* p, nlohmann::json& out, SaveContext& ctx) {
                w(static_cast<const B*>(static_cast<const T*>(p)), out, ctx);
            };
            info.fields.push_back(std::move(f));
        }
    }
    if constexpr (HasFields<T>) {
        Fields<T> f(info.fields);
        T::Describe(f);
    }
    if constexpr (HasMessages<T>) {
        MessageTable<T> m(info.messages);
        T::Messages(m);
    }
    if constexpr (HasPreloads<T>) T::Preloads(info.preloads);
    if constexpr (HasOnDemand<T>) T::OnDemand(info.onDemand);
    if constexpr (HasPreloadPicks<T>) info.picks = &T::PreloadPicks;
    return info;
}

} // namespace eng
