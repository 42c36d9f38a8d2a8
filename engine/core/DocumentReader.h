#pragma once
// Builds object trees from JSON documents (scenes and templates) and writes them back.
//
// An object entry:
//   {"name": "Car", "tag": "Car", "layer": "Car", "active": true,
//    "position": [x, y, z], "rotation": 30, "scale": [1, 1, 1],
//    "components": [{"type": "Car", "enabled": true, "_Speed": 3}],
//    "children": [ ... ]}
// An entry with "template": "Prefabs/Coin" copies that template; its other keys then override the
// copy: transform and flags, component fields (entries matched by "type"), and extra children.
//
// Content is never trusted to be well formed: a value of the wrong kind, an unknown key or an
// out-of-range value is one warning naming the file, object, component and key, and the rest
// loads. A template that includes itself (directly or through others) and objects nested deeper
// than MaxObjectDepth are refused with an error.
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class LoadContext;
class Object;
class SaveContext;

class DocumentReader {
public:
    /// Objects nested deeper than this (counted across included templates) are refused.
    static constexpr int MaxObjectDepth = 100;
    /// JSON nesting allowed in a scene or template file; deeper files are refused whole, before
    /// anything walks them.
    static constexpr int MaxJsonDepth = 2 * MaxObjectDepth + 32;

    /// Parses a scene or template file; false with `error` set ("is not valid JSON", "is nested
    /// deeper than ...") when it cannot be a document.
    static bool Parse(std::string_view text, nlohmann::json& out, std::string& error);
    /// Whether `value` nests at most `limit` arrays and objects deep (walked without recursion).
    static bool WithinDepth(const nlohmann::json& value, int limit);

    /// Whether `doc` has a scene's shape: {"objects": [...]} or, written by hand, the bare list.
    static bool IsScene(const nlohmann::json& doc);
    /// Reads a scene's objects (without running any hook) and returns its roots; the caller
    /// resolves `ctx`. Entries that are not objects, and unknown keys, are warned about.
    static std::vector<Object*> ReadScene(const nlohmann::json& doc, LoadContext& ctx);
    /// Reads one object entry (and its subtree) without running any hook. Top-level entries become
    /// roots of `ctx`.
    static Object* ReadObject(const nlohmann::json& entry, Object* parent, LoadContext& ctx);
    /// Writes `object` and its subtree as an entry.
    static nlohmann::json WriteObject(const Object& object, SaveContext& ctx);
};

} // namespace eng
