#pragma once
// How each kind of settings field is read from and written to JSON. Include this in the .cpp file
// that defines a type's Describe().
#include "engine/core/Asset.h"
#include "engine/core/FieldKind.h"
#include "engine/core/Fields.h"
#include "engine/core/LoadContext.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

#include <nlohmann/json.hpp>

#include <limits>
#include <string>
#include <type_traits>
#include <vector>

namespace eng {

class Component;

template <class V, class = void> struct FieldCodec; // no codec: this field kind is not supported

/// "the number 5", "the string \"x\"", "an array": what content wrote, for a warning.
std::string DescribeValue(const nlohmann::json& j);
/// Warns (naming the place in `ctx`) that `j` is not what the field takes.
void WarnType(const nlohmann::json& j, const char* expected, LoadContext& ctx);
/// A whole number in [lo, hi]; false (with a warning) for anything else.
bool ReadInteger(const nlohmann::json& j, long long lo, long long hi, long long& out, LoadContext& ctx);
/// A finite number that fits a float; false (with a warning) for anything else.
bool ReadFloat(const nlohmann::json& j, float& out, LoadContext& ctx);

template <class V> struct FieldCodec<V, std::enable_if_t<std::is_integral_v<V> && !std::is_same_v<V, bool>>> {
    static void Read(const nlohmann::json& j, V& v, LoadContext& ctx) {
        using Limits = std::numeric_limits<V>;
        constexpr long long lo = std::is_signed_v<V> ? (long long)Limits::lowest() : 0;
        constexpr long long hi =
            sizeof(V) < sizeof(long long) ? (long long)Limits::max() : std::numeric_limits<long long>::max();
        long long n = 0;
        if (ReadInteger(j, lo, hi, n, ctx)) v = V(n);
    }
    static void Write(nlohmann::json& j, const V& v, SaveContext&) { j = v; }
};

template <class V> struct FieldCodec<V, std::enable_if_t<std::is_floating_point_v<V>>> {
    static void Read(const nlohmann::json& j, V& v, LoadContext& ctx) {
        float f = 0;
        if (ReadFloat(j, f, ctx)) v = V(f);
    }
    static void Write(nlohmann::json& j, const V& v, SaveContext&) { j = v; }
};

/// true/false; 0 and 1 too, as older content writes them.
template <> struct FieldCodec<bool> {
    static void Read(const nlohmann::json& j, bool& v, LoadContext& ctx);
    static void Write(nlohmann::json& j, const bool& v, SaveContext&) { j = v; }
};

template <> struct FieldCodec<std::string> {
    static void Read(const nlohmann::json& j, std::string& v, LoadContext& ctx) {
        if (j.is_string())
            v = j.get<std::string>();
        else
            WarnType(j, "a string", ctx);
    }
    static void Write(nlohmann::json& j, const std::string& v, SaveContext&) { j = v; }
};

/// One number for every component, or an array of up to `n` numbers (missing ones keep their
/// value). Writes nothing and warns when any element is not a number.
void ReadVector(const nlohmann::json& j, float* out, int n, LoadContext& ctx);
template <> struct FieldCodec<Vector2> {
    static void Read(const nlohmann::json& j, Vector2& v, LoadContext& ctx) { ReadVector(j, &v.x, 2, ctx); }
    static void Write(nlohmann::json& j, const Vector2& v, SaveContext&) { j = {v.x, v.y}; }
};
template <> struct FieldCodec<Vector3> {
    static void Read(const nlohmann::json& j, Vector3& v, LoadContext& ctx) { ReadVector(j, &v.x, 3, ctx); }
    static void Write(nlohmann::json& j, const Vector3& v, SaveContext&) { j = {v.x, v.y, v.z}; }
};
/// A rotation is written as an angle about the view axis, or as [x, y, z] Euler degrees, or [x, y, z, w].
template <> struct FieldCodec<Quaternion> {
    static void Read(const nlohmann::json& j, Quaternion& v, LoadContext& ctx);
    static void Write(nlohmann::json& j, const Quaternion& v, SaveContext&) { j = {v.x, v.y, v.z, v.w}; }
};
/// A colour is "#RRGGBB", "#RRGGBBAA" or [r, g, b(, a)] in 0..1.
template <> struct FieldCodec<Color> {
    static void Read(const nlohmann::json& j, Color& v, LoadContext& ctx);
    static void Write(nlohmann::json& j, const Color& v, SaveContext&) { j = {v.r, v.g, v.b, v.a}; }
};
template <> struct FieldCodec<Rect> {
    static void Read(const nlohmann::json& j, Rect& v, LoadContext& ctx) { ReadVector(j, &v.x, 4, ctx); }
    static void Write(nlohmann::json& j, const Rect& v, SaveContext&) { j = {v.x, v.y, v.w, v.h}; }
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
    { EnumNames(e) } -> std::convertible_to<const EnumTable&>;
};
bool ReadEnumValue(const nlohmann::json& j, const EnumTable& table, int& out, LoadContext& ctx);
template <class E> struct FieldCodec<E, std::enable_if_t<NamedEnum<E>>> {
    static void Read(const nlohmann::json& j, E& v, LoadContext& ctx) {
        int raw = 0;
        if (ReadEnumValue(j, EnumNames(E{}), raw, ctx)) v = E(raw);
    }
    static void Write(nlohmann::json& j, const E& v, SaveContext&) {
        for (auto& [value, name] : EnumNames(E{}))
            if (value == int(v)) {
                j = name;
                return;
            }
        j = int(v);
    }
};

template <class V> struct FieldCodec<std::vector<V>> {
    static void Read(const nlohmann::json& j, std::vector<V>& v, LoadContext& ctx) {
        if (!j.is_array()) {
            WarnType(j, "an array", ctx);
            return;
        }
        v.clear();
        v.resize(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            KeyScope key(ctx, "[" + std::to_string(i) + "]");
            FieldCodec<V>::Read(j[i], v[i], ctx);
        }
    }
    static void Write(nlohmann::json& j, const std::vector<V>& v, SaveContext& ctx) {
        j = nlohmann::json::array();
        for (const V& e : v) {
            nlohmann::json item;
            FieldCodec<V>::Write(item, e, ctx);
            j.push_back(std::move(item));
        }
    }
};

/// null or "": no object (a copy writes an empty reference as "").
inline bool IsNoReference(const nlohmann::json& j) {
    return j.is_null() || (j.is_string() && j.get_ref<const std::string&>().empty());
}

/// Object references: a path of names inside the same document ("Car/Body", or "./Wheel" from the
/// component's own object). Resolved once the whole document exists.
template <> struct FieldCodec<Ref<Object>> {
    static void Read(const nlohmann::json& j, Ref<Object>& v, LoadContext& ctx) {
        if (IsNoReference(j))
            v.Reset();
        else if (j.is_string())
            ctx.DeferObject(j.get<std::string>(), [&v](Object* o) { v.Reset(o); });
        else
            WarnType(j, "an object path or null", ctx);
    }
    static void Write(nlohmann::json& j, const Ref<Object>& v, SaveContext& ctx) { j = ctx.PathOf(v.Get()); }
};

template <class C> struct FieldCodec<Ref<C>, std::enable_if_t<std::is_base_of_v<Component, C>>> {
    static void Read(const nlohmann::json& j, Ref<C>& v, LoadContext& ctx) {
        if (IsNoReference(j))
            v.Reset();
        else if (j.is_string())
            ctx.DeferObject(j.get<std::string>(),
                            [&v](Object* o) { v.Reset(o ? o->template GetComponent<C>() : nullptr); });
        else
            WarnType(j, "an object path or null", ctx);
    }
    static void Write(nlohmann::json& j, const Ref<C>& v, SaveContext& ctx) {
        C* c = v.Get();
        j = ctx.PathOf(c ? &c->GetObject() : nullptr);
    }
};

template <class T> struct FieldCodec<Asset<T>> {
    static void Read(const nlohmann::json& j, Asset<T>& v, LoadContext& ctx) {
        if (j.is_string()) {
            v = Asset<T>(j.get<std::string>());
            if (!v.Path().empty())
                ctx.NoteResource(v.Path(),
                                 [](const std::string& path) { return Resources::Load<T>(path) != nullptr; });
        } else if (j.is_null()) {
            v = Asset<T>();
        } else {
            WarnType(j, "a resource path or null", ctx);
        }
    }
    static void Write(nlohmann::json& j, const Asset<T>& v, SaveContext&) { j = v.Path(); }
};

/// Plain records with their own Describe (lists of settings entries and the like).
template <class R>
concept DescribedRecord = !std::is_base_of_v<Component, R> && requires(Fields<R> & f) {
    R::Describe(f);
};
template <class R> const std::vector<FieldInfo>& RecordFields() {
    static const std::vector<FieldInfo> fields = [] {
        std::vector<FieldInfo> out;
        Fields<R> f(out);
        R::Describe(f);
        return out;
    }();
    return fields;
}
template <class R> struct FieldCodec<R, std::enable_if_t<DescribedRecord<R>>> {
    static void Read(const nlohmann::json& j, R& v, LoadContext& ctx) {
        if (j.is_object())
            ReadFields(RecordFields<R>(), &v, j, ctx);
        else
            WarnType(j, "an object", ctx);
    }
    static void Write(nlohmann::json& j, const R& v, SaveContext& ctx) {
        j = nlohmann::json::object();
        WriteFields(RecordFields<R>(), &v, j, ctx);
    }
};

template <class T> template <class V> Fields<T>& Fields<T>::Add(std::string name, V T::*member) {
    FieldInfo f;
    f.name = std::move(name);
    f.read = [member](void* self, const nlohmann::json& j, LoadContext& ctx) {
        FieldCodec<V>::Read(j, static_cast<T*>(self)->*member, ctx);
    };
    f.write = [member](const void* self, nlohmann::json& j, SaveContext& ctx) {
        FieldCodec<V>::Write(j, static_cast<const T*>(self)->*member, ctx);
    };
    f.type = &FieldTypeOf<V>::Get();
    m_Out.push_back(std::move(f));
    return *this;
}

} // namespace eng
