/*
 * Builds the small property tables that configure a tween and reads single values out of them. Set
 * stores each key in lower case in a vector, and Find walks that vector comparing without regard
 * to case, so a key has one entry however it is spelled. The list constructor and FromJson both go
 * through Set, and FromJson picks the value type from the JSON kind. Readers ask for the type they
 * expect and get a fallback when another one is stored.
 */
#include "engine/tween/TweenArgs.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Text.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace eng {

namespace {} // namespace

TweenValue::TweenValue(Object* v) : m_Value(Ref<Object>(v)) {}
TweenValue::TweenValue(Object& v) : m_Value(Ref<Object>(&v)) {}

float TweenValue::Number(float fallback) const {
    if (auto* f = std::get_if<float>(&m_Value)) return *f;
    return fallback;
}

bool TweenValue::Bool(bool fallback) const {
    if (auto* b = std::get_if<bool>(&m_Value)) return *b;
    // A number also serves as a flag: 0 is false and anything else, -0.5 included, is true.
    if (auto* f = std::get_if<float>(&m_Value)) return *f != 0;
    return fallback;
}

Vector3 TweenValue::Point(Vector3 fallback) const {
    if (auto* v = std::get_if<Vector3>(&m_Value)) return *v;
    return fallback;
}

const std::string& TweenValue::Text() const {
    // The text is returned by reference, so the fallback has to outlive the call.
    static const std::string empty;
    if (auto* s = std::get_if<std::string>(&m_Value)) return *s;
    return empty;
}

Object* TweenValue::GetObject() const {
    if (auto* r = std::get_if<Ref<Object>>(&m_Value)) return r->Get();
    return nullptr;
}

// Type must keep the order of the variant's alternatives, because GetType casts the variant's
// index to it; a new kind needs its place in both and a case here.
const char* TweenValue::TypeName(Type type) {
    switch (type) {
    case Type::Number:
        return "a number";
    case Type::Bool:
        return "true or false";
    case Type::Point:
        return "a point";
    case Type::Text:
        return "a text";
    case Type::Object:
        return "an object";
    }
    return "a value";
}

TweenArgs::TweenArgs(std::initializer_list<std::pair<std::string_view, TweenValue>> entries) {
    m_Entries.reserve(entries.size());
    for (auto& [key, value] : entries)
        Set(key, value);
}

TweenArgs& TweenArgs::Set(std::string_view key, TweenValue value) {
    std::string k = AsciiLower(key);
    for (auto& e : m_Entries)
        if (e.first == k) {
            // Replaced in place, so the entry keeps its position in Entries().
            e.second = std::move(value);
            return *this;
        }
    m_Entries.emplace_back(std::move(k), std::move(value));
    return *this;
}

const TweenValue* TweenArgs::Find(std::string_view key) const {
    for (auto& e : m_Entries)
        if (EqualsIgnoringCase(e.first, key)) return &e.second; // no lowered copy of the key
    return nullptr;
}

TweenArgs TweenArgs::FromJson(const nlohmann::json& json, std::string_view source) {
    TweenArgs args;
    if (!json.is_object()) {
        Log::Warning(std::string(source) + ": a tween table must be a JSON object");
        return args;
    }
    // Arrays of two or three numbers become points, so [3, 4] gives (3, 4, 0). A null, a nested
    // object or another array is logged and skipped, and the remaining keys are still read.
    for (auto& [key, v] : json.items()) {
        if (v.is_boolean())
            args.Set(key, v.get<bool>());
        else if (v.is_number())
            args.Set(key, v.get<float>());
        else if (v.is_string())
            args.Set(key, v.get<std::string>());
        else if (v.is_array() && (v.size() == 2 || v.size() == 3) &&
                 std::all_of(v.begin(), v.end(), [](auto& n) { return n.is_number(); }))
            args.Set(key,
                     Vector3{v[0].get<float>(), v[1].get<float>(), v.size() == 3 ? v[2].get<float>() : 0.0f});
        else
            Log::Warning(std::string(source) + ": tween key \"" + key +
                         "\" has a value of no known kind, left out");
    }
    return args;
}

} // namespace eng
