#pragma once
// The property table that drives a tween (see Tween.h for the keys): a small map of name -> value,
// built in code or read from content.
//
//   eng::Tween::MoveTo(carry, {{"position", target}, {"speed", 30}, {"easetype", "linear"},
//                              {"oncomplete", "OnCarryMoveEnd"}, {"oncompletetarget", &GetObject()}});
//
// In content the same table is a JSON object: numbers, true/false, [x, y] or [x, y, z] for points,
// texts; the "...target" keys name an object of the same document by its path.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace eng {

class Object;

class TweenValue {
public:
    enum class Type { Number, Bool, Point, Text, Object };
    TweenValue(float v) : m_Value(v) {}
    TweenValue(double v) : m_Value(float(v)) {}
    TweenValue(int v) : m_Value(float(v)) {}
    TweenValue(bool v) : m_Value(v) {}
    TweenValue(Vector3 v) : m_Value(v) {}
    TweenValue(Vector2 v) : m_Value(Vector3(v)) {}
    TweenValue(const char* v) : m_Value(std::string(v)) {}
    TweenValue(std::string v) : m_Value(std::move(v)) {}
    TweenValue(std::string_view v) : m_Value(std::string(v)) {}
    TweenValue(Object* v);
    TweenValue(Object& v);

    Type GetType() const { return Type(m_Value.index()); }
    /// Each accessor gives the value when it has that type, else the fallback.
    float Number(float fallback = 0) const;
    bool Bool(bool fallback = false) const;
    Vector3 Point(Vector3 fallback = {}) const;
    const std::string& Text() const;
    /// The object, or nullptr (also once it was destroyed).
    Object* GetObject() const;
    static const char* TypeName(Type type);

private:
    std::variant<float, bool, Vector3, std::string, Ref<Object>> m_Value;
};

class TweenArgs {
public:
    using Entry = std::pair<std::string, TweenValue>;
    TweenArgs() = default;
    TweenArgs(std::initializer_list<std::pair<std::string_view, TweenValue>> entries);

    /// Sets `key` (keys are case-insensitive), replacing an earlier value.
    TweenArgs& Set(std::string_view key, TweenValue value);
    /// The value of `key`, or nullptr.
    const TweenValue* Find(std::string_view key) const;
    bool Has(std::string_view key) const { return Find(key) != nullptr; }
    /// Room for `entries` keys, so that setting them allocates once.
    void Reserve(size_t entries) { m_Entries.reserve(entries); }
    const std::vector<Entry>& Entries() const { return m_Entries; }

    /// Code callbacks beside the named ones: `onUpdate` gets the current value of a value tween (the
    /// eased progress 0..1 of the others) every update, `onComplete` runs when a run completes.
    std::function<void(float)> onUpdate;
    std::function<void()> onComplete;
    TweenArgs& OnUpdate(std::function<void(float)> f) { return onUpdate = std::move(f), *this; }
    TweenArgs& OnComplete(std::function<void()> f) { return onComplete = std::move(f), *this; }

    /// A table from a JSON object. Values of other kinds are reported on the log (naming `source`)
    /// and left out; object paths stay texts here (the content codec resolves them).
    static TweenArgs FromJson(const nlohmann::json& json, std::string_view source = "tween");

private:
    std::vector<Entry> m_Entries;
};

} // namespace eng
