#pragma once
// What kind of value a settings field holds, for tools that offer the fields outside the game (the
// level editor's project file) and convert values from other formats into ours.
#include "engine/core/Asset.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <string>
#include <type_traits>
#include <vector>

namespace eng {

enum class FieldKind {
    Other,
    Bool,
    Integer,
    Number,
    String,
    Enum,
    Vector2,
    Vector3,
    Quaternion,
    Color,
    Rect,
    ObjectRef, ///< a path to an object of the same document
    Asset,     ///< a resource path
    List,      ///< FieldType::element says of what
    Record,    ///< a plain record with its own fields
};

struct FieldType {
    FieldKind kind = FieldKind::Other;
    FieldKind element = FieldKind::Other; ///< for lists
    const EnumTable* names = nullptr;     ///< for enums (and lists of them)
};

class Component;

template <class V> struct FieldTypeOf {
    static FieldType Make() {
        if constexpr (std::is_same_v<V, bool>)
            return {FieldKind::Bool};
        else if constexpr (std::is_integral_v<V>)
            return {FieldKind::Integer};
        else if constexpr (std::is_floating_point_v<V>)
            return {FieldKind::Number};
        else if constexpr (std::is_same_v<V, std::string>)
            return {FieldKind::String};
        else if constexpr (std::is_same_v<V, Vector2>)
            return {FieldKind::Vector2};
        else if constexpr (std::is_same_v<V, Vector3>)
            return {FieldKind::Vector3};
        else if constexpr (std::is_same_v<V, Quaternion>)
            return {FieldKind::Quaternion};
        else if constexpr (std::is_same_v<V, Color>)
            return {FieldKind::Color};
        else if constexpr (std::is_same_v<V, Rect>)
            return {FieldKind::Rect};
        else if constexpr (std::is_enum_v<V> && requires(V e) { EnumNames(e); })
            return {FieldKind::Enum, FieldKind::Other, &EnumNames(V{})};
        else if constexpr (requires(Fields<V> & f) { V::Describe(f); } && !std::is_base_of_v<Component, V>)
            return {FieldKind::Record};
        else
            return {FieldKind::Other};
    }
    static const FieldType& Get() {
        static const FieldType type = Make();
        return type;
    }
};
template <class T> struct FieldTypeOf<Ref<T>> {
    static const FieldType& Get() {
        static const FieldType type{FieldKind::ObjectRef};
        return type;
    }
};
template <class T> struct FieldTypeOf<Asset<T>> {
    static const FieldType& Get() {
        static const FieldType type{FieldKind::Asset};
        return type;
    }
};
template <class V> struct FieldTypeOf<std::vector<V>> {
    static const FieldType& Get() {
        static const FieldType type{FieldKind::List, FieldTypeOf<V>::Get().kind, FieldTypeOf<V>::Get().names};
        return type;
    }
};

} // namespace eng
