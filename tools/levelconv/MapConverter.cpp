/*
 * Turns a parsed editor map into a scene document, gathering problem lines as it goes.
 * ConvertMapFile parses the file and hands it to ConvertMap, which runs a Converter made for that
 * one map. Run first reads the scale, the origin and the tilesets, then gives object ids their
 * scene paths, and only then converts layers, because objects need all of these. For each object,
 * the type picks component slots, the merged tile and object properties fill them through the type
 * registry, and the filled slots become the scene entry. Problems are collected rather than
 * thrown, so one run can report many; a JSON value of the wrong kind that nobody handles nearer by
 * ends the map.
 */
#include "MapConverter.h"

#include "engine/core/FieldKind.h"
#include "engine/core/TypeRegistry.h"

#include <cmath>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

namespace levelconv {

namespace fs = std::filesystem;
using json = nlohmann::json;
using ojson = nlohmann::ordered_json;

namespace {

// Properties every object may carry besides its fields: they set the scene object's own header.
const char* const HeaderProperties[] = {"Z", "Tag", "Layer", "Active"};
// A layer with this bool property set puts its objects at the top of the scene instead of inside an
// object named after the layer.
const char* const TopLevelProperty = "TopLevel";
// A gid carries flags in its top bits and the tile number below them: 0x80000008 is tile 8
// mirrored horizontally. The mask clears the top four bits, so the two that have no constant here
// are dropped without effect.
constexpr uint32_t FlipHorizontal = 0x80000000u;
constexpr uint32_t FlipVertical = 0x40000000u;
constexpr uint32_t GidMask = 0x0fffffffu;

/// Coordinates are kept to a tenth of an editor pixel at 100 pixels a unit, and whole numbers are
/// written as such, so that a map saved again gives the same scene.
ojson Number(double v) {
    // Four decimals are kept: 1.23456 becomes 1.2346, while 3.00001 becomes the integer 3.
    double r = std::round(v * 1e4) / 1e4;
    if (r == 0) r = 0; // no "-0"
    // The bound keeps the cast within the range of long long; larger values stay floating point.
    if (std::abs(r) < 1e12 && r == std::floor(r)) return static_cast<long long>(r);
    return r;
}

/// The "properties" list of a map, layer or object (an empty list when it has none).
const json& PropertiesOf(const json& o) {
    // Static because the function returns a reference, which must stay valid when the object has
    // no list of its own.
    static const json none = json::array();
    auto it = o.is_object() ? o.find("properties") : o.end();
    return o.is_object() && it != o.end() && it->is_array() ? *it : none;
}

// The first property of that name wins. The pointer leads into `props`, so it must not be used
// after that list changes or dies.
const json* PropertyNamed(const json& props, const std::string& name) {
    if (!props.is_array()) return nullptr;
    for (const json& p : props)
        if (p.value("name", "") == name) return &p;
    return nullptr;
}

/// One component of an object: its type and the scene fields it gets.
struct ComponentSlot {
    std::string typeName;
    // Null when a template lists a component the registry does not know; such a slot takes no
    // fields.
    const eng::TypeInfo* type = nullptr;
    // Holds just the fields the map sets, not the defaults, which lets ConvertObject tell an
    // untouched template component from a changed one.
    ojson fields = ojson::object();
};

// What an object inherits from the tile it shows. The size is in pixels; a size of 0 means unknown
// and keeps WriteHeader from working out a scale.
struct Tile {
    std::string type;
    json properties = json::array();
    double width = 0, height = 0;
};

// Converts a single map: the lookup tables and problems pile up in its members, so each map needs
// a new one. The map and the pending files are held by reference and must outlive it.
class Converter {
public:
    Converter(const json& map, std::string mapName, fs::path mapDir, fs::path contentDir,
              const PendingFiles& pending)
        : m_Map(map), m_MapName(std::move(mapName)), m_MapDir(std::move(mapDir)),
          m_ContentDir(std::move(contentDir)), m_Pending(pending) {}

    // The order matters. Scale and origin come before any coordinate; tilesets come before
    // IndexPaths, since an unnamed object may be named after its tile's type; and the whole index
    // comes before the first object is converted, since a reference may point to an object further
    // down. The scene is filled in even when there are problems, so callers must ask Ok().
    Conversion Run() {
        Conversion out;
        if (!m_Map.is_object() || m_Map.value("orientation", "") != "orthogonal") {
            Problem("not an orthogonal map");
            out.problems = m_Problems;
            return out;
        }
        // One map tile is one world unit: with a tile width of 100, x = 250 is 2.5 units.
        m_Ppu = m_Map.value("tilewidth", 0.0);
        if (m_Ppu <= 0) Problem("the map's tile width (pixels per world unit) must be above 0");
        m_OriginX = MapNumber("OriginX");
        m_OriginY = MapNumber("OriginY");
        out.card = MapCard();
        for (const json& p : PropertiesOf(m_Map))
            if (const std::string name = p.value("name", "");
                name != "OriginX" && name != "OriginY" && name != CardProperty)
                Problem("unknown map property '" + name + "'");
        ReadTilesets();
        ojson objects = ojson::array();
        // Coordinates are divided by this number, so with no usable scale the objects are left
        // out.
        if (m_Ppu > 0) {
            const json& layers = m_Map.contains("layers") ? m_Map["layers"] : json::array();
            IndexPaths(layers);
            for (const json& layer : layers)
                ConvertLayer(layer, objects);
        }
        out.scene = ojson::object();
        out.scene["objects"] = std::move(objects);
        out.problems = m_Problems;
        return out;
    }

private:
    // Records the problem and carries on; the caller decides whether to drop the object, the
    // property or nothing.
    void Problem(const std::string& what) { m_Problems.push_back(m_MapName + ": " + what); }
    void ObjectProblem(const json& o, const std::string& what) {
        Problem("object '" + o.value("name", "") + "' (id " + std::to_string(o.value("id", 0)) +
                "): " + what);
    }

    // A property that is missing or not a number counts as 0, with no problem reported.
    double MapNumber(const std::string& name) const {
        const json* p = PropertyNamed(PropertiesOf(m_Map), name);
        return p && p->contains("value") && (*p)["value"].is_number() ? (*p)["value"].get<double>() : 0.0;
    }

    /// The level select card's picture, from the map's "card" property; empty for a map with no card.
    std::string MapCard() {
        const json* p = PropertyNamed(PropertiesOf(m_Map), CardProperty);
        if (!p) return {};
        // The checks run left to right, so the string is only fetched once the value is known to
        // be one. A missing type counts as "string", as in KindName.
        if (p->value("type", "string") != "string" || !p->contains("value") || !(*p)["value"].is_string() ||
            (*p)["value"].get<std::string>().empty()) {
            Problem("map property 'card' must name the card picture (a string such as "
                    "\"Textures/UI/Garage#Card0\")");
            return {};
        }
        return (*p)["value"].get<std::string>();
    }

    static bool IsTopLevel(const json& layer) {
        const json* p = PropertyNamed(PropertiesOf(layer), TopLevelProperty);
        return p && p->value("value", false);
    }

    // ---- Tilesets: tile objects take their type, fields and size from their tile ----
    void ReadTilesets() {
        for (const json& ts : m_Map.value("tilesets", json::array())) {
            const uint32_t first = ts.value("firstgid", 1u);
            // A tileset embedded in the map is its own document; one with a "source" is replaced
            // below by the file it names.
            json doc = ts;
            if (ts.contains("source")) {
                // Pending files are looked up by path text, so "Levels/./A.tsj" has to become
                // "Levels/A.tsj" to match. The keys of the pending map must be in this normal form
                // too.
                const fs::path file = (m_MapDir / ts["source"].get<std::string>()).lexically_normal();
                if (auto it = m_Pending.find(file); it != m_Pending.end()) {
                    doc = json::parse(it->second, nullptr, false);
                } else {
                    std::ifstream in(file);
                    // With exceptions turned off, bad JSON gives a discarded value. A file that
                    // cannot be opened reads as empty text and ends the same way, so one check
                    // below covers both.
                    doc = json::parse(in, nullptr, false);
                }
                if (doc.is_discarded() || !doc.is_object()) {
                    Problem("cannot read the tileset " + ts["source"].get<std::string>());
                    // The other tilesets are still read; objects showing a tile of this one are
                    // reported later by ConvertObject.
                    continue;
                }
            }
            for (const json& t : doc.value("tiles", json::array())) {
                Tile tile;
                tile.type = t.value("type", "");
                tile.properties = t.value("properties", json::array());
                // A tile without a picture size of its own takes the tileset's common tile size,
                // and 0 if that is missing too.
                tile.width = t.value("imagewidth", doc.value("tilewidth", 0.0));
                tile.height = t.value("imageheight", doc.value("tileheight", 0.0));
                // Tile ids count from 0 within a tileset, gids across the map: tile 3 of a tileset
                // whose firstgid is 5 is gid 8.
                m_Tiles[first + t.value("id", 0u)] = std::move(tile);
            }
        }
    }

    // Null means either no gid or a gid without a tile; ConvertObject tells the two apart by
    // looking for the gid itself.
    const Tile* TileOf(const json& o) const {
        if (!o.contains("gid")) return nullptr;
        auto it = m_Tiles.find(o["gid"].get<uint32_t>() & GidMask);
        return it == m_Tiles.end() ? nullptr : &it->second;
    }

    // ---- Object references: an object id names the object's path in the scene ----
    void IndexPaths(const json& layers) {
        // Counts objects per path, since two objects with the same path cannot be told apart by a
        // reference.
        std::map<std::string, int> uses;
        for (const json& layer : layers) {
            // Must agree with where ConvertLayer puts the objects: "Coins/Coin" for an object in
            // the layer Coins, plain "Coin" when the layer is top level.
            const std::string prefix = IsTopLevel(layer) ? "" : layer.value("name", "") + "/";
            for (const json& o : layer.value("objects", json::array())) {
                const std::string path = prefix + ObjectName(o);
                m_Paths[o.value("id", 0)] = path;
                ++uses[path];
            }
        }
        // A second pass, because a clash is known only after the last object has been counted.
        // Both objects of a clashing pair are marked, not just the later one.
        for (auto& [id, path] : m_Paths)
            if (uses[path] > 1) m_Ambiguous.insert({id, true});
    }

    // Also used for the entry's name in the scene, so indexed paths and written names agree. An
    // unnamed object takes the last part of its type: "Prefabs/Levels/Coin" gives "Coin". A type
    // without a slash is used whole, since npos + 1 wraps to 0.
    std::string ObjectName(const json& o) const {
        std::string name = o.value("name", "");
        if (!name.empty()) return name;
        std::string type = TypeOf(o);
        return type.substr(type.rfind('/') + 1);
    }

    // The object's own type wins over its tile's. The result is empty when neither has one, which
    // ConvertObject reports.
    std::string TypeOf(const json& o) const {
        std::string type = o.value("type", "");
        if (type.empty())
            if (const Tile* t = TileOf(o)) type = t->type;
        return type;
    }

    // ---- Layers and objects ----
    void ConvertLayer(const json& layer, ojson& top) {
        // Other kinds of layer are reported and skipped; layers nested in a group layer are not
        // visited.
        if (layer.value("type", "") != "objectgroup") {
            Problem("layer '" + layer.value("name", "") + "': only object layers are converted");
            return;
        }
        for (const json& p : PropertiesOf(layer))
            if (p.value("name", "") != TopLevelProperty)
                Problem("layer '" + layer.value("name", "") + "': unknown property '" + p.value("name", "") +
                        "'");
        ojson children = ojson::array();
        // An object that yields nothing has already had its problem recorded, so it is simply left
        // out here.
        for (const json& o : layer.value("objects", json::array()))
            if (auto entry = ConvertObject(o)) children.push_back(std::move(*entry));
        if (IsTopLevel(layer)) {
            for (auto& c : children)
                top.push_back(std::move(c));
            return;
        }
        // A layer without objects still gives a group, with an empty list of children.
        ojson group = ojson::object();
        group["name"] = layer.value("name", "");
        group["children"] = std::move(children);
        top.push_back(std::move(group));
    }

    std::optional<std::vector<ComponentSlot>> ComponentsOf(const json& o, const std::string& type,
                                                           bool& isTemplate) {
        std::vector<ComponentSlot> slots;
        isTemplate = false;
        // A registered type that can be created comes before a template of the same name, and
        // gives exactly one slot.
        if (const eng::TypeInfo* info = eng::TypeRegistry::Find(type); info && info->create) {
            slots.push_back({type, info});
            return slots;
        }
        const json* doc = Template(type);
        if (!doc) {
            ObjectProblem(o, "unknown type '" + type + "' (neither a template nor a component type)");
            return std::nullopt;
        }
        isTemplate = true;
        for (const json& c : doc->value("components", json::array())) {
            const std::string name = c.value("type", "");
            // Slots keep the template's component order, which decides who gets a property when
            // two components have a field of that name.
            slots.push_back({name, eng::TypeRegistry::Find(name)});
        }
        return slots;
    }

    // Loads a template once and keeps it. The returned pointer stays valid while the converter
    // lives, because std::map does not move its elements when others are added.
    const json* Template(const std::string& path) {
        // Refuses ".." anywhere in the name, even inside a longer part such as "a..b".
        if (path.empty() || path.find("..") != std::string::npos) return nullptr;
        auto it = m_Templates.find(path);
        if (it == m_Templates.end()) {
            std::ifstream in(m_ContentDir / (path + ".json"));
            json doc = in ? json::parse(in, nullptr, false) : json();
            // A file that is missing or not a JSON object is stored as null, so later objects of
            // that type do not try the disk again.
            it = m_Templates.emplace(path, doc.is_object() ? doc : json()).first;
        }
        return it->second.is_object() ? &it->second : nullptr;
    }

    /// The tile's properties (a tile object's), overridden by the object's own.
    static json MergedProperties(const Tile* tile, const json& o) {
        // Starts from a copy, so one object's overrides do not reach others showing the same tile.
        // An override replaces the whole property, its type included, and keeps the tile
        // property's place; new names go at the end.
        json props = tile && tile->properties.is_array() ? tile->properties : json::array();
        for (const json& p : PropertiesOf(o)) {
            bool replaced = false;
            for (json& q : props)
                if (q.value("name", "") == p.value("name", "")) q = p, replaced = true;
            if (!replaced) props.push_back(p);
        }
        return props;
    }

    // Gives the object's scene entry, or nothing when its tile, type or components cannot be
    // found. A property that does not fit is reported, but the entry is still made without it.
    std::optional<ojson> ConvertObject(const json& o) {
        const Tile* tile = TileOf(o);
        if (o.contains("gid") && !tile) {
            ObjectProblem(o, "shows tile " + std::to_string(o["gid"].get<uint32_t>() & GidMask) +
                                 ", which no tileset of the map has");
            return std::nullopt;
        }
        const std::string type = TypeOf(o);
        if (type.empty()) {
            ObjectProblem(o, "has no type (a template such as \"Prefabs/Levels/Coin\" or a component type)");
            return std::nullopt;
        }
        bool isTemplate = false;
        auto slots = ComponentsOf(o, type, isTemplate);
        if (!slots) return std::nullopt;

        ojson entry = ojson::object();
        entry["name"] = ObjectName(o);
        if (isTemplate) entry["template"] = type;
        const json props = MergedProperties(tile, o);
        WriteHeader(o, props, tile, entry);
        for (const json& p : props)
            if (!IsHeaderProperty(p.value("name", ""))) SetField(o, type, p, *slots);
        // A non-null tile implies that the gid exists, which makes this lookup valid. The flips
        // run on the merged properties, so a value set on the tile also counts as set by hand.
        if (tile && (o["gid"].get<uint32_t>() & FlipHorizontal)) SetFlag(*slots, "_FlipX", props);
        if (tile && (o["gid"].get<uint32_t>() & FlipVertical)) SetFlag(*slots, "_FlipY", props);
        if (o.contains("polyline") || o.contains("polygon")) SetPoints(o, type, *slots);
        ojson components = ojson::array();
        for (ComponentSlot& s : *slots) {
            // A template already supplies its components, so only changed ones are written. For a
            // plain component type the slot stays even when empty, as it is what gives the object
            // its component.
            if (isTemplate && s.fields.empty()) continue;
            ojson c = ojson::object();
            c["type"] = s.typeName;
            // Walks the registry's fields instead of the map's properties, so the output order
            // does not depend on the order in which the map lists them.
            for (const eng::FieldInfo& f : s.type ? s.type->fields : std::vector<eng::FieldInfo>{})
                if (s.fields.contains(f.name)) c[f.name] = s.fields[f.name];
            components.push_back(std::move(c));
        }
        if (!components.empty()) entry["components"] = std::move(components);
        return entry;
    }

    // These names never reach SetField, so a component field called "Layer", say, cannot be set
    // from a map.
    static bool IsHeaderProperty(const std::string& name) {
        for (const char* h : HeaderProperties)
            if (name == h) return true;
        return false;
    }

    void WriteHeader(const json& o, const json& props, const Tile* tile, ojson& entry) {
        for (const char* key : {"Tag", "Layer"})
            if (const json* p = PropertyNamed(props, key))
                entry[std::string(key) == "Tag" ? "tag" : "layer"] = p->value("value", "");
        if (const json* p = PropertyNamed(props, "Active")) entry["active"] = p->value("value", true);
        const json* z = PropertyNamed(props, "Z");
        // Pixels become units and y turns over: with OriginY 5 and 100 pixels a unit, y = 250
        // lands at 5 - 2.5 = 2.5.
        entry["position"] = {Number(m_OriginX + o.value("x", 0.0) / m_Ppu),
                             Number(m_OriginY - o.value("y", 0.0) / m_Ppu),
                             Number(z ? z->value("value", 0.0) : 0.0)};
        // The editor turns clockwise on a y-down screen; the scene counter-clockwise with y up.
        if (const double r = o.value("rotation", 0.0); r != 0) entry["rotation"] = Number(-r);
        if (tile && tile->width > 0 && tile->height > 0) {
            // Size on the map against the tile's own size: a 64 pixel tile drawn 128 wide gives 2.
            // A missing width or height gives 1, and a scale within a millionth of 1 on both axes
            // is not written.
            const double sx = o.value("width", tile->width) / tile->width;
            const double sy = o.value("height", tile->height) / tile->height;
            if (std::abs(sx - 1) > 1e-6 || std::abs(sy - 1) > 1e-6)
                entry["scale"] = {Number(sx), Number(sy), 1};
        }
    }

    static std::string KindName(const json& p) { return p.value("type", "string"); }

    // The first component with a field of this name takes the property, and the search ends there
    // even if the value does not fit; a later component with the same field is not tried.
    void SetField(const json& o, const std::string& type, const json& p, std::vector<ComponentSlot>& slots) {
        const std::string name = p.value("name", "");
        for (ComponentSlot& s : slots) {
            if (!s.type) continue;
            for (const eng::FieldInfo& f : s.type->fields) {
                if (f.name != name) continue;
                std::string why;
                std::optional<ojson> v;
                try {
                    // A field without type details is treated as a default FieldType.
                    v = Value(p, f.type ? *f.type : eng::FieldType{}, why);
                } catch (const json::exception&) {
                    // Caught here so that one bad value costs one property; past this point the
                    // exception would end the whole map in ConvertMap.
                    why = "its value does not match its type";
                }
                if (v)
                    s.fields[name] = std::move(*v);
                else
                    ObjectProblem(o, "property '" + name + "': " + why);
                return;
            }
        }
        ObjectProblem(o, "unknown property '" + name + "' (no field of that name on " + type + ")");
    }

    // Sets the first field of that name to true. Unlike SetField it reports nothing when no
    // component has the field, so the flip is then dropped silently.
    static void SetFlag(std::vector<ComponentSlot>& slots, const std::string& field, const json& props) {
        if (PropertyNamed(props, field)) return; // a property set by hand wins
        for (ComponentSlot& s : slots)
            if (s.type)
                for (const eng::FieldInfo& f : s.type->fields)
                    if (f.name == field) {
                        s.fields[field] = true;
                        return;
                    }
    }

    /// The polyline goes into the first list of points among the components (a collider before the
    /// renderer that draws along it).
    void SetPoints(const json& o, const std::string& type, std::vector<ComponentSlot>& slots) {
        for (ComponentSlot& s : slots)
            if (s.type)
                for (const eng::FieldInfo& f : s.type->fields)
                    if (f.type && f.type->kind == eng::FieldKind::List &&
                        f.type->element == eng::FieldKind::Vector2) {
                        // Runs after the properties have been set, so the drawn line replaces a
                        // value given to the same field as JSON text.
                        s.fields[f.name] = Points(o.contains("polyline") ? o["polyline"] : o["polygon"]);
                        return;
                    }
        ObjectProblem(o, "is a polyline, but " + type + " has no list of points to take it");
    }

    // Points are relative to their object, so the origin is not added; only the scale and the y
    // direction change. At 100 pixels a unit, (200, 100) becomes (2, -1).
    ojson Points(const json& line) const {
        ojson points = ojson::array();
        for (const json& pt : line)
            points.push_back({Number(pt.value("x", 0.0) / m_Ppu), Number(-pt.value("y", 0.0) / m_Ppu)});
        return points;
    }

    /// The scene value of editor property `p` for a field of type `type`; nothing (and `why`) when
    /// they do not fit together.
    std::optional<ojson> Value(const json& p, const eng::FieldType& type, std::string& why) const {
        // The field's kind picks the case and the property's kind must suit it. A `break` leads to
        // the general "does not fit" message at the end; a value that contradicts its own stated
        // kind throws, and SetField reports it.
        const std::string kind = KindName(p);
        const json& v = p.contains("value") ? p["value"] : json();
        using K = eng::FieldKind;
        switch (type.kind) {
        case K::Bool:
            if (kind == "bool") return v.get<bool>();
            break;
        case K::Integer:
            // A float is accepted if it is whole: 3.0 is written as 3, while 3.5 is refused rather
            // than rounded.
            if ((kind == "int" || kind == "float") && v.is_number() &&
                v.get<double>() == std::floor(v.get<double>()))
                return v.get<long long>();
            break;
        case K::Number:
            if (kind == "int" || kind == "float") return Number(v.get<double>());
            break;
        case K::String:
        case K::Asset:
        case K::Enum:
            if (kind == "string" || kind == "file") return v.get<std::string>();
            break;
        case K::Color:
            if (kind == "color") return ColorValue(v.get<std::string>());
            break;
        case K::ObjectRef:
            // The editor's object id becomes a scene path. A string is taken as a path already and
            // is not checked against the map.
            if (kind == "object") return ReferenceValue(v.get<int>(), why);
            if (kind == "string") return v.get<std::string>();
            break;
        case K::Vector2:
        case K::Vector3:
            // A class value gives an array of its members, with 0 for a missing one. Other kinds
            // fall through, so a vector can also be typed as text such as "[1, 2]".
            if (kind == "class") {
                ojson a = {Number(v.value("x", 0.0)), Number(v.value("y", 0.0))};
                if (type.kind == K::Vector3) a.push_back(Number(v.value("z", 0.0)));
                return a;
            }
            [[fallthrough]];
        default:
            // Values the editor has no type for (lists, rectangles, records) are written as JSON text.
            if (kind == "string") {
                // Parsed as ordered JSON, so the keys of a record keep the order they were typed
                // in.
                ojson parsed = ojson::parse(v.get<std::string>(), nullptr, false);
                if (!parsed.is_discarded()) return parsed;
                why = "is not JSON text";
                return std::nullopt;
            }
        }
        if (why.empty()) why = "a " + kind + " does not fit this field";
        return std::nullopt;
    }

    /// "#AARRGGBB" (the editor's way) to "#RRGGBB" or "#RRGGBBAA" (ours).
    static ojson ColorValue(const std::string& s) {
        // The alpha moves from the front to the back and is dropped when it is "ff": "#80ff0000"
        // becomes "#ff000080", and "#ff00ff00" becomes "#00ff00". Text of any other length, such
        // as "#RRGGBB", passes unchanged.
        if (s.size() == 9)
            return s[1] == 'f' && s[2] == 'f' ? "#" + s.substr(3) : "#" + s.substr(3) + s.substr(1, 2);
        return s;
    }

    std::optional<ojson> ReferenceValue(int id, std::string& why) const {
        // Id 0 means that no object is chosen, and is written as null.
        if (id == 0) return ojson(nullptr);
        auto it = m_Paths.find(id);
        if (it == m_Paths.end()) {
            why = "refers to object " + std::to_string(id) + ", which the map lacks";
            return std::nullopt;
        }
        // Equal paths are a problem only when something refers to them; otherwise objects may
        // share a name.
        if (m_Ambiguous.count(id)) {
            why = "refers to '" + it->second + "', a path that more than one object has";
            return std::nullopt;
        }
        return ojson(it->second);
    }

    const json& m_Map;
    std::string m_MapName;
    fs::path m_MapDir, m_ContentDir;
    const PendingFiles& m_Pending;
    double m_Ppu = 0, m_OriginX = 0, m_OriginY = 0;
    // Keyed by gid without the flag bits. Filled only by ReadTilesets, so the pointers TileOf
    // hands out stay valid during conversion.
    std::map<uint32_t, Tile> m_Tiles;
    std::map<int, std::string> m_Paths;
    // Only the keys count: an id is present when another object has the same path.
    std::map<int, bool> m_Ambiguous;
    // Templates by name, with null for those that could not be read.
    std::map<std::string, json> m_Templates;
    std::vector<std::string> m_Problems;
};

} // namespace

Conversion ConvertMap(const json& map, const std::string& mapName, const fs::path& mapDir,
                      const fs::path& contentDir, const PendingFiles& pending) {
    // The exception abandons the converter, so the result has no scene and just this one problem,
    // without those gathered before it.
    try {
        return Converter(map, mapName, mapDir, contentDir, pending).Run();
    } catch (const json::exception& e) {
        // A map the editor did not write (a value of the wrong kind somewhere).
        Conversion c;
        c.problems.push_back(mapName + ": not a map the converter can read (" + e.what() + ")");
        return c;
    }
}

// The file's name stands for the map in messages, and its folder is where relative tileset paths
// start.
Conversion ConvertMapFile(const fs::path& mapFile, const fs::path& contentDir, const PendingFiles& pending) {
    std::ifstream in(mapFile);
    // A file that cannot be opened gives null and bad JSON a discarded value; the check below
    // turns both into one problem.
    json map = in ? json::parse(in, nullptr, false) : json();
    if (map.is_discarded() || !map.is_object()) {
        Conversion c;
        c.problems.push_back(mapFile.filename().string() + ": cannot read the map");
        return c;
    }
    return ConvertMap(map, mapFile.filename().string(), mapFile.parent_path(), contentDir, pending);
}

// Indents by one space and ends with a newline. The tool's --check compares whole texts, so a
// change of layout here counts as a difference just as a change of content does.
std::string SceneText(const ojson& scene) {
    return scene.dump(1) + "\n";
}

} // namespace levelconv
