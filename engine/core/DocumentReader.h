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
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace eng {

class LoadContext;
class Object;
class SaveContext;

class DocumentReader {
public:
    /// Reads one object entry (and its subtree) without running any hook. Top-level entries become
    /// roots of `ctx`.
    static Object* ReadObject(const nlohmann::json& entry, Object* parent, LoadContext& ctx);
    /// Writes `object` and its subtree as an entry.
    static nlohmann::json WriteObject(const Object& object, SaveContext& ctx);
};

} // namespace eng
