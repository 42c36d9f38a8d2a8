/*
 * Builds two JSON documents for the map editor, one with project settings and value types, the
 * other with object types drawn from level templates and the type registry. In ObjectTypes,
 * components pass through AddComponent, which takes each value from the template's settings or
 * else from a freshly created component. Property then maps that value onto a type the editor
 * knows. Ordered JSON keeps the keys as written, and names are sorted, so equal input gives equal
 * output.
 */
#include "ProjectFile.h"

#include "engine/core/Component.h"
#include "engine/core/FieldKind.h"
#include "engine/core/LoadContext.h"
#include "engine/core/TypeRegistry.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <set>

namespace levelconv {

namespace fs = std::filesystem;
using json = nlohmann::json;
using ojson = nlohmann::ordered_json;

namespace {

ojson VectorClass(const char* name, std::initializer_list<const char*> members) {
    ojson m = ojson::array();
    for (const char* member : members)
        m.push_back({{"name", member}, {"type", "float"}, {"value", 0}});
    return {{"members", m}, {"name", name}, {"type", "class"}};
}

/// Defaults of float fields without the digits a float adds when widened (0.4, not 0.4000000059604645).
double Tidy(double v) {
    // Six decimals survive: 0.4000000059604645 * 1e6 rounds to 400000, which gives 0.4 again.
    // Magnitudes under 0.0000005 become 0.
    return std::round(v * 1e6) / 1e6;
}

// Clamping first keeps the number within 0 to 255, so two digits and the terminator fill the three
// bytes exactly. For example, 0.5 gives 127.5, rounds to 128 and prints "80".
std::string HexByte(double v) {
    char buf[3];
    std::snprintf(buf, sizeof buf, "%02x", int(std::lround(std::clamp(v, 0.0, 1.0) * 255)));
    return buf;
}

/// The editor's property for a field, with `value` (scene JSON, may be null) as its default.
ojson Property(const eng::FieldInfo& f, const json& value) {
    using K = eng::FieldKind;
    // A field without type information takes the default branch and is edited as JSON text.
    const K kind = f.type ? f.type->kind : K::Other;
    ojson p = {{"name", f.name}};
    switch (kind) {
    case K::Bool:
        p["type"] = "bool";
        p["value"] = value.is_boolean() ? value.get<bool>() : false;
        break;
    case K::Integer:
        p["type"] = "int";
        // is_number also accepts fractions, and the conversion cuts them off: 2.7 becomes 2.
        p["value"] = value.is_number() ? value.get<long long>() : 0;
        break;
    case K::Number:
        p["type"] = "float";
        p["value"] = value.is_number() ? Tidy(value.get<double>()) : 0.0;
        break;
    case K::String:
    case K::Asset:
    case K::Enum:
        p["type"] = "string";
        p["value"] = value.is_string() ? value.get<std::string>() : "";
        break;
    case K::ObjectRef:
        p["type"] = "object";
        // The incoming value is ignored, so a reference starts at 0 even when the template sets
        // one.
        p["value"] = 0;
        break;
    case K::Color: {
        p["type"] = "color";
        std::string argb = "#ffffffff";
        // Scene colours are arrays in the order red, green, blue and optional alpha, while the
        // editor's string puts alpha first. [1, 0.5, 0] has no alpha, counts as opaque and becomes
        // "#ffff8000".
        if (value.is_array() && value.size() >= 3) {
            const double a = value.size() > 3 ? value[3].get<double>() : 1.0;
            argb = "#" + HexByte(a) + HexByte(value[0].get<double>()) + HexByte(value[1].get<double>()) +
                   HexByte(value[2].get<double>());
        } else if (value.is_string() && value.get<std::string>().size() >= 7) {
            const std::string s = value.get<std::string>();
            // Moves a trailing alpha to the front: "#11223344" becomes "#44112233". Text of
            // another length counts as opaque and keeps just its first six digits.
            argb = "#" + (s.size() == 9 ? s.substr(7, 2) : std::string("ff")) + s.substr(1, 6);
        }
        p["type"] = "color";
        p["value"] = argb;
        break;
    }
    case K::Vector2:
    case K::Vector3: {
        p["type"] = "class";
        p["propertytype"] = kind == K::Vector2 ? "Vector2" : "Vector3";
        ojson v = ojson::object();
        const char* axes[] = {"x", "y", "z"};
        // Axes the array lacks fall back to 0, so [1.5] for a Vector3 gives x 1.5, y 0 and z 0.
        for (size_t i = 0; i < (kind == K::Vector2 ? 2u : 3u); ++i)
            v[axes[i]] = value.is_array() && value.size() > i ? Tidy(value[i].get<double>()) : 0.0;
        p["value"] = v;
        break;
    }
    default:
        // Lists, rectangles and records are typed in as JSON text.
        p["type"] = "string";
        p["value"] = value.is_null() ? "" : value.dump();
        break;
    }
    return p;
}

/// The defaults of a type's fields, from a fresh component (its member initialisers).
json Defaults(const eng::TypeInfo& type) {
    json out = json::object();
    // With no way to create the component the result stays empty, and AddComponent then passes
    // null for fields the settings don't name.
    if (!type.create) return out;
    std::unique_ptr<eng::Component> c = type.create();
    eng::SaveContext ctx(nullptr);
    eng::WriteFields(type.fields, type.self(*c), out, ctx);
    return out;
}

/// The properties of one component, its defaults overridden by `settings` (a template's entry).
void AddComponent(const eng::TypeInfo& type, const json& settings, std::set<std::string>& seen,
                  ojson& props) {
    const json defaults = Defaults(type);
    for (const eng::FieldInfo& f : type.fields) {
        // Lists of points come from the object's own polyline.
        const bool points =
            f.type && f.type->kind == eng::FieldKind::List && f.type->element == eng::FieldKind::Vector2;
        // The first component to bring a field name wins, and later ones with that name are
        // dropped. Point lists are tested before the insert, so a skipped list does not claim its
        // name.
        if (points || !seen.insert(f.name).second) continue;
        // The const operator[] needs an existing key, hence the contains test. The chosen value is
        // a temporary copy that the reference keeps alive until the end of the loop body.
        const json& value = settings.contains(f.name) ? settings[f.name] : defaults.value(f.name, json());
        props.push_back(Property(f, value));
    }
}

ojson ObjectType(const std::string& name, const char* color, ojson props) {
    std::sort(props.begin(), props.end(), [](const ojson& a, const ojson& b) {
        return a["name"].get<std::string>() < b["name"].get<std::string>();
    });
    return {{"color", color}, {"name", name}, {"properties", std::move(props)}};
}

// Returns paths relative to the content directory without their extension, such as
// "Prefabs/Levels/a/b" for a file b.json in folder a. A missing folder gives an empty list.
std::vector<std::string> LevelTemplates(const fs::path& contentDir) {
    std::vector<std::string> out;
    const fs::path dir = contentDir / "Prefabs/Levels";
    if (!fs::is_directory(dir)) return out;
    for (const auto& e : fs::recursive_directory_iterator(dir))
        if (e.is_regular_file() && e.path().extension() == ".json") {
            fs::path rel = fs::relative(e.path(), contentDir);
            rel.replace_extension();
            out.push_back(rel.generic_string());
        }
    // Directory iteration has no specified order, so sorting is what makes the result repeatable.
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace

ojson ProjectFile(const std::string& objectTypesFile) {
    ojson types = ojson::array();
    types.push_back(VectorClass("Vector2", {"x", "y"}));
    types.push_back(VectorClass("Vector3", {"x", "y", "z"}));
    // Ids count from 1 in array order, so Vector2 gets 1 and Vector3 gets 2; inserting a type
    // before them would renumber both.
    for (size_t i = 0; i < types.size(); ++i)
        types[i]["id"] = i + 1;
    return {{"automappingRulesFile", ""},         {"commands", ojson::array()},
            {"extensionsPath", "extensions"},     {"folders", {"."}},
            {"objectTypesFile", objectTypesFile}, {"propertyTypes", types}};
}

ojson ObjectTypes(const fs::path& contentDir) {
    ojson out = ojson::array();
    for (const std::string& path : LevelTemplates(contentDir)) {
        std::ifstream in(contentDir / (path + ".json"));
        // With exceptions off, a malformed or unreadable file parses to a discarded value, which
        // is not an object, and the template is skipped.
        const json doc = json::parse(in, nullptr, false);
        if (!doc.is_object()) continue;
        // One set serves all components of the template, because their fields end up in a single
        // flat property list.
        std::set<std::string> seen;
        ojson props = ojson::array();
        for (const json& c : doc.value("components", json::array()))
            if (const eng::TypeInfo* type = eng::TypeRegistry::Find(c.value("type", "")))
                AddComponent(*type, c, seen, props);
        out.push_back(ObjectType(path, "#ff3c8cdc", std::move(props)));
    }
    for (const std::string& name : eng::TypeRegistry::Names()) {
        const eng::TypeInfo* type = eng::TypeRegistry::Find(name);
        // Types that cannot be created have no defaults to read and get no entry.
        if (!type || !type->create) continue;
        std::set<std::string> seen;
        ojson props = ojson::array();
        // Empty settings make each property show the component's own default.
        AddComponent(*type, json::object(), seen, props);
        out.push_back(ObjectType(name, "#ffa0a0a4", std::move(props)));
    }
    return out;
}

} // namespace levelconv
