/*
 * Builds live object trees from parsed JSON and writes them back as JSON. ReadScene and ReadObject
 * both lead to ReadEntry, which makes a new object or a template's copy, then applies name,
 * header, components and children, coming back to itself for each child. A LoadContext goes along
 * the whole way: it holds the current object, component and key for warnings, the nesting depth
 * and the roots. The caller resolves that context once reading is over; only the contexts of
 * included templates are resolved here.
 */
#include "engine/core/DocumentReader.h"

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/FieldCodecs.h"
#include "engine/core/Layers.h"
#include "engine/core/LoadContext.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <iterator>

namespace eng {

namespace {
using json = nlohmann::json;

// The keys an object entry may have; anything else is a typo.
constexpr std::string_view kEntryKeys[] = {"name",     "tag",   "layer",      "active",   "position",
                                           "rotation", "scale", "components", "children", "template"};

// Applies flags and transform on top of what the object already has. Each codec starts from the
// object's current value and absent keys are skipped, so a template's copy keeps whatever the
// entry does not mention.
void ReadHeader(const json& e, Object& o, LoadContext& ctx) {
    for (auto it = e.begin(); it != e.end(); ++it)
        if (std::find(std::begin(kEntryKeys), std::end(kEntryKeys), it.key()) == std::end(kEntryKeys)) {
            KeyScope key(ctx, it.key());
            ctx.Warn("unknown key");
        }
    if (auto it = e.find("tag"); it != e.end()) {
        KeyScope key(ctx, "tag");
        std::string tag = o.Tag();
        FieldCodec<std::string>::Read(*it, tag, ctx);
        o.SetTag(tag);
    }
    if (auto it = e.find("layer"); it != e.end()) {
        KeyScope key(ctx, "layer");
        long long layer = 0;
        if (it->is_string()) {
            // A name is looked up, and a negative result means no layer has it; a number must lie
            // in 0 to Layers::Count - 1. When either fails, the object keeps its layer.
            int l = Layers::NameToLayer(it->get<std::string>());
            if (l < 0)
                ctx.Warn("unknown layer '" + it->get<std::string>() + "'");
            else
                o.SetLayer(l);
        } else if (ReadInteger(*it, 0, Layers::Count - 1, layer, ctx)) {
            o.SetLayer(int(layer));
        }
    }
    if (auto it = e.find("active"); it != e.end()) {
        KeyScope key(ctx, "active");
        bool active = o.ActiveSelf();
        FieldCodec<bool>::Read(*it, active, ctx);
        o.SetActive(active);
    }
    Transform& t = o.GetTransform();
    if (auto it = e.find("position"); it != e.end()) {
        KeyScope key(ctx, "position");
        Vector3 p = t.LocalPosition();
        FieldCodec<Vector3>::Read(*it, p, ctx);
        t.SetLocalPosition(p);
    }
    if (auto it = e.find("rotation"); it != e.end()) {
        KeyScope key(ctx, "rotation");
        Quaternion r = t.LocalRotation();
        FieldCodec<Quaternion>::Read(*it, r, ctx);
        t.SetLocalRotation(r);
    }
    if (auto it = e.find("scale"); it != e.end()) {
        KeyScope key(ctx, "scale");
        Vector3 s = t.LocalScale();
        FieldCodec<Vector3>::Read(*it, s, ctx);
        t.SetLocalScale(s);
    }
}

// Compares TypeInfo addresses, so a component of a derived type does not match. The first match
// wins: two merging entries of one type both write to the same component.
Component* FindOfExactType(Object& o, const TypeInfo& type) {
    for (auto& c : o.Components())
        if (&c->Type() == &type) return c.get();
    return nullptr;
}

// Indexed("children", 2) gives "children[2]", the key a warning shows.
std::string Indexed(const char* key, size_t i) {
    return std::string(key) + "[" + std::to_string(i) + "]";
}

void ReadComponent(const json& ce, Object& o, bool mergeWithExisting, LoadContext& ctx) {
    auto typeIt = ce.find("type");
    if (typeIt == ce.end() || !typeIt->is_string()) {
        KeyScope key(ctx, "type");
        ctx.Warn("expected a component type name, got " +
                 (typeIt == ce.end() ? std::string("nothing") : DescribeValue(*typeIt)));
        return;
    }
    const std::string& typeName = typeIt->get_ref<const std::string&>();
    const TypeInfo* type = TypeRegistry::Find(typeName);
    if (!type || !type->create) {
        ctx.Warn("unknown component type '" + typeName + "'");
        return;
    }
    // Only an entry built on a template's copy merges; elsewhere a repeated type asks for another
    // component.
    Component* c = mergeWithExisting ? FindOfExactType(o, *type) : nullptr;
    if (!c) c = o.AddComponent(typeName);
    if (!c) return;
    ctx.SetCurrentComponent(typeName);
    if (auto en = ce.find("enabled"); en != ce.end()) {
        KeyScope key(ctx, "enabled");
        bool enabled = c->Enabled();
        FieldCodec<bool>::Read(*en, enabled, ctx);
        c->SetEnabled(enabled);
    }
    // The listed keys are the ones this function reads itself; they are not fields of the type.
    ReadFields(type->fields, type->self(*c), ce, ctx, {"type", "enabled"});
    ctx.SetCurrentComponent({});
}

void ReadComponents(const json& e, Object& o, bool mergeWithExisting, LoadContext& ctx) {
    auto it = e.find("components");
    if (it == e.end()) return;
    if (!it->is_array()) {
        KeyScope key(ctx, "components");
        WarnType(*it, "an array of components", ctx);
        return;
    }
    for (size_t i = 0; i < it->size(); ++i) {
        const json& ce = (*it)[i];
        ctx.SetCurrentObject(&o);
        if (!ce.is_object()) {
            KeyScope key(ctx, Indexed("components", i));
            WarnType(ce, "a component object", ctx);
            continue;
        }
        ReadComponent(ce, o, mergeWithExisting, ctx);
    }
}

// Declared ahead because ReadTemplate and ReadChildren call it while it calls them.
Object* ReadEntry(const json& e, Object* parent, LoadContext& ctx, bool top);

/// A copy of the template an entry names; nullptr when it is missing (warned) or refused (`refused`).
Object* ReadTemplate(const std::string& path, Object* parent, LoadContext& ctx, bool& refused) {
    std::string chain;
    // Checked before the load: if A includes B and B includes A, the second request for A is
    // refused here instead of recursing without end.
    if (ctx.Includes(path, chain)) {
        KeyScope key(ctx, "template");
        ctx.Fail("template '" + path + "' includes itself (" + chain + "): refused");
        refused = true;
        return nullptr;
    }
    auto tmpl = Resources::Load<Template>(path);
    if (!tmpl) {
        KeyScope key(ctx, "template");
        ctx.Warn("missing template '" + path + "'");
        return nullptr;
    }
    // The template gets its own context, linked to the outer one so that the include check and the
    // depth limit cover the whole chain. It is resolved here, before the caller applies the
    // entry's overrides to the copy.
    LoadContext inner(tmpl->Path(), &ctx);
    Object* o = ReadEntry(tmpl->Document(), parent, inner, true);
    inner.ResolveAll();
    // Null means the template's root was refused, and the entry naming it goes too. A template
    // that could not be loaded leaves the flag false, and ReadEntry then makes a plain object
    // instead.
    refused = o == nullptr;
    return o;
}

/// Creates and places the object of an entry that names no (usable) template.
Object* NewEntryObject(Object* parent) {
    Engine& engine = Engine::Get();
    // NewObject sets the building flag, which Engine::Activate later clears on the whole tree so
    // that hooks see finished objects.
    Object* o = engine.NewObject("Object");
    if (parent) {
        o->SetSceneRecursive(parent->GetScene());
        o->GetTransform().SetParent(&parent->GetTransform(), false);
    } else {
        o->SetSceneRecursive(engine.Scenes().ActiveScene());
    }
    return o;
}

// Runs ahead of the other keys, so warnings about them can show the entry's own name instead of
// "Object" or the template's.
void ReadName(const json& e, Object& o, LoadContext& ctx) {
    auto it = e.find("name");
    if (it == e.end()) return;
    ctx.SetCurrentObject(&o);
    KeyScope key(ctx, "name");
    std::string name = o.Name();
    FieldCodec<std::string>::Read(*it, name, ctx);
    o.SetName(name);
}

void ReadChildren(const json& e, Object& o, LoadContext& ctx) {
    auto it = e.find("children");
    if (it == e.end()) return;
    if (!it->is_array()) {
        ctx.SetCurrentObject(&o);
        KeyScope key(ctx, "children");
        WarnType(*it, "an array of objects", ctx);
        return;
    }
    for (size_t i = 0; i < it->size(); ++i) {
        const json& child = (*it)[i];
        // Set again on each pass, because reading the previous child made that child, or one below
        // it, the current object.
        ctx.SetCurrentObject(&o);
        if (!child.is_object()) {
            KeyScope key(ctx, Indexed("children", i));
            WarnType(child, "an object entry", ctx);
            continue;
        }
        ReadEntry(child, &o, ctx, false);
    }
}

// Pairs EnterObject with LeaveObject even when ReadEntry returns early for a refused template;
// otherwise later siblings would count as too deep.
struct DepthScope {
    explicit DepthScope(LoadContext& c) : ctx(c) { ctx.EnterObject(); }
    ~DepthScope() { ctx.LeaveObject(); }
    DepthScope(const DepthScope&) = delete;
    DepthScope& operator=(const DepthScope&) = delete;
    LoadContext& ctx;
};

Object* ReadEntry(const json& e, Object* parent, LoadContext& ctx, bool top) {
    if (!e.is_object()) {
        ctx.Warn("expected an object entry, got " + DescribeValue(e));
        return nullptr;
    }
    // Tested before an object is made, so a refused entry leaves nothing behind. ReadChildren
    // ignores the null result, so the parent and the siblings still load.
    if (ctx.Depth() >= DocumentReader::MaxObjectDepth) {
        ctx.Fail("objects nested deeper than " + std::to_string(DocumentReader::MaxObjectDepth) +
                 " levels: refused");
        return nullptr;
    }
    DepthScope depth(ctx);
    Object* o = nullptr;
    bool fromTemplate = false;
    if (auto it = e.find("template"); it != e.end()) {
        if (!it->is_string()) {
            KeyScope key(ctx, "template");
            WarnType(*it, "a template path", ctx);
        } else {
            bool refused = false;
            o = ReadTemplate(it->get<std::string>(), parent, ctx, refused);
            if (refused) return nullptr;
            fromTemplate = o != nullptr;
        }
    }
    if (!o) o = NewEntryObject(parent);
    if (top) ctx.AddRoot(o);
    ReadName(e, *o, ctx);
    ctx.SetCurrentObject(o);
    ReadHeader(e, *o, ctx);
    // False when the template was missing, as there is then no copy whose components could be
    // merged.
    ReadComponents(e, *o, fromTemplate, ctx);
    ReadChildren(e, *o, ctx);
    return o;
}
} // namespace

// Uses its own stack, so hostile nesting cannot exhaust the call stack. For [[1]] and limit 1, the
// outer array passes at depth 1 and the inner one fails at depth 2; a bare scalar passes any limit
// from 0 up.
bool DocumentReader::WithinDepth(const json& value, int limit) {
    // (value, its depth) pairs still to visit; scalars are never pushed.
    std::vector<std::pair<const json*, int>> open;
    if (value.is_structured()) open.emplace_back(&value, 1);
    while (!open.empty()) {
        // Copies the pair, since the pop and the pushes below would invalidate a reference into
        // the vector.
        auto [v, depth] = open.back();
        open.pop_back();
        if (depth > limit) return false;
        for (const json& child : *v)
            if (child.is_structured()) open.emplace_back(&child, depth + 1);
    }
    return true;
}

bool DocumentReader::Parse(std::string_view text, json& out, std::string& error) {
    // With exceptions switched off, malformed text gives a discarded value instead of a throw.
    out = json::parse(text, nullptr, false);
    if (out.is_discarded()) {
        error = "is not valid JSON";
        return false;
    }
    // Each object level costs two JSON levels, the entry and the children array around it. 100
    // object levels thus need about 200, and the limit of 232 leaves room for field values.
    if (!WithinDepth(out, MaxJsonDepth)) {
        out = json();
        error = "is nested deeper than " + std::to_string(MaxJsonDepth) + " levels";
        return false;
    }
    return true;
}

// Looks at the outer shape only: an object without "objects" passes here, then ReadScene warns and
// returns no roots.
bool DocumentReader::IsScene(const json& doc) {
    return doc.is_array() || doc.is_object();
}

std::vector<Object*> DocumentReader::ReadScene(const json& doc, LoadContext& ctx) {
    const json* objects = doc.is_array() ? &doc : nullptr;
    if (doc.is_object()) {
        for (auto it = doc.begin(); it != doc.end(); ++it)
            if (it.key() != "objects") {
                KeyScope key(ctx, it.key());
                ctx.Warn("unknown key");
            }
        if (auto it = doc.find("objects"); it != doc.end() && it->is_array()) {
            objects = &*it;
        } else {
            KeyScope key(ctx, "objects");
            // An absent key is described as JSON null, because end() must not be dereferenced.
            WarnType(it == doc.end() ? json() : *it, "an array of objects", ctx);
        }
    }
    std::vector<Object*> roots;
    if (!objects) return roots;
    for (size_t i = 0; i < objects->size(); ++i) {
        const json& entry = (*objects)[i];
        if (!entry.is_object()) {
            KeyScope key(ctx, Indexed("objects", i));
            WarnType(entry, "an object entry", ctx);
            continue;
        }
        if (Object* o = ReadEntry(entry, nullptr, ctx, true)) roots.push_back(o);
    }
    return roots;
}

Object* DocumentReader::ReadObject(const json& entry, Object* parent, LoadContext& ctx) {
    // Passing true makes the object a root of the context even when it has a parent.
    return ReadEntry(entry, parent, ctx, true);
}

// Leaves out tag, layer, active and enabled when they hold their defaults, but always writes the
// transform. No "template" key is written, so an object that came from a template is saved in
// full.
json DocumentReader::WriteObject(const Object& o, SaveContext& ctx) {
    json e;
    e["name"] = o.Name();
    if (o.Tag() != "Untagged") e["tag"] = o.Tag();
    if (o.Layer() != 0) e["layer"] = o.Layer();
    if (!o.ActiveSelf()) e["active"] = false;
    const Transform& t = o.GetTransform();
    Vector3 p = t.LocalPosition(), s = t.LocalScale();
    Quaternion r = t.LocalRotation();
    e["position"] = {p.x, p.y, p.z};
    e["rotation"] = {r.x, r.y, r.z, r.w};
    e["scale"] = {s.x, s.y, s.z};
    json comps = json::array();
    for (auto& c : o.Components()) {
        // Destruction is queued until the end of the frame, so doomed components and children are
        // still listed and must be skipped.
        if (c->IsDestroying()) continue;
        json ce;
        ce["type"] = c->Type().name;
        if (!c->Enabled()) ce["enabled"] = false;
        WriteFields(c->Type().fields, c->Type().self(*c), ce, ctx);
        comps.push_back(std::move(ce));
    }
    e["components"] = std::move(comps);
    json children = json::array();
    for (Transform* ch : t.Children())
        if (!ch->GetObject().IsDestroying()) children.push_back(WriteObject(ch->GetObject(), ctx));
    if (!children.empty()) e["children"] = std::move(children);
    return e;
}

} // namespace eng
