#pragma once
// Lets a component keep a tween table as a settings field: `f.Add("_Tween", &Door::_Tween)`.
// Include in the .cpp file that holds the Describe().
#include "engine/core/FieldCodecs.h"
#include "engine/core/Text.h"
#include "engine/tween/TweenArgs.h"

#include <string>

namespace eng {

template <> struct FieldCodec<TweenArgs> {
    static bool IsTargetKey(std::string_view key) { return AsciiLower(key).ends_with("target"); }
    /// As TweenArgs::FromJson, with the "...target" keys read as object paths of the document.
    static void Read(const nlohmann::json& j, TweenArgs& v, LoadContext& ctx) {
        v = TweenArgs::FromJson(j, ctx.Document());
        if (!j.is_object()) return;
        for (auto& [key, value] : j.items()) {
            if (!value.is_string() || !IsTargetKey(key)) continue;
            v.Set(key, static_cast<Object*>(nullptr));
            ctx.DeferObject(value.get<std::string>(), [&v, k = key](Object* o) { v.Set(k, o); });
        }
    }
    static void Write(nlohmann::json& j, const TweenArgs& v, SaveContext& ctx) {
        j = nlohmann::json::object();
        for (auto& [key, value] : v.Entries()) {
            switch (value.GetType()) {
            case TweenValue::Type::Number:
                j[key] = value.Number();
                break;
            case TweenValue::Type::Bool:
                j[key] = value.Bool();
                break;
            case TweenValue::Type::Point: {
                Vector3 p = value.Point();
                j[key] = {p.x, p.y, p.z};
                break;
            }
            case TweenValue::Type::Text:
                j[key] = value.Text();
                break;
            case TweenValue::Type::Object:
                j[key] = ctx.PathOf(value.GetObject());
                break;
            }
        }
    }
};

} // namespace eng
