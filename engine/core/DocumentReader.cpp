#include "engine/core/DocumentReader.h"

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/FieldCodecs.h"
#include "engine/core/Layers.h"
#include "engine/core/LoadContext.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"

#include <nlohmann/json.hpp>

namespace eng {

namespace {
using json = nlohmann::json;

void ReadHeader(const json& e, Object& o, LoadContext& ctx) {
    if (auto it = e.find("name"); it != e.end() && it->is_string()) o.SetName(it->get<std::string>());
    if (auto it = e.find("tag"); it != e.end() && it->is_string()) o.SetTag(it->get<std::string>());
    if (auto it = e.find("layer"); it != e.end()) {
        if (it->is_number_integer())
            o.SetLayer(it->get<int>());
        else if (it->is_string()) {
            int l = Layers::NameToLayer(it->get<std::string>());
            if (l < 0)
                ctx.Warn("unknown layer '" + it->get<std::string>() + "' on " + o.Name());
            else
                o.SetLayer(l);
        }
    }
    if (auto it = e.find("active"); it != e.end() && it->is_boolean()) o.SetActive(it->get<bool>());
    Transform& t = o.GetTransform();
    if (auto it = e.find("position"); it != e.end()) {
        Vector3 p = t.LocalPosition();
        FieldCodec<Vector3>::Read(*it, p, ctx);
        t.SetLocalPosition(p);
    }
    if (auto it = e.find("rotation"); it != e.end()) {
        Quaternion r = t.LocalRotation();
        FieldCodec<Quaternion>::Read(*it, r, ctx);
        t.SetLocalRotation(r);
    }
    if (auto it = e.find("scale"); it != e.end()) {
        Vector3 s = t.LocalScale();
        FieldCodec<Vector3>::Read(*it, s, ctx);
        t.SetLocalScale(s);
    }
}

Component* FindOfExactType(Object& o, const TypeInfo& type) {
    for (auto& c : o.Components())
        if (&c->Type() == &type) return c.get();
    return nullptr;
}

void ReadComponents(const json& e, Object& o, bool mergeWithExisting, LoadContext& ctx) {
    auto it = e.find("components");
    if (it == e.end() || !it->is_array()) return;
    for (const json& ce : *it) {
        std::string typeName = ce.value("type", "");
        const TypeInfo* type = TypeRegistry::Find(typeName);
        if (!type || !type->create) {
            ctx.Warn("unknown component type '" + typeName + "' on " + o.Name());
            continue;
        }
        Component* c = mergeWithExisting ? FindOfExactType(o, *type) : nullptr;
        if (!c) c = o.AddComponent(typeName);
        if (!c) continue;
        if (auto en = ce.find("enabled"); en != ce.end() && en->is_boolean()) c->SetEnabled(en->get<bool>());
        ctx.SetCurrentObject(&o);
        ReadFields(type->fields, type->self(*c), ce, ctx);
    }
}

Object* ReadEntry(const json& e, Object* parent, LoadContext& ctx, bool top) {
    if (!e.is_object()) {
        ctx.Warn("object entry is not an object");
        return nullptr;
    }
    Engine& engine = Engine::Get();
    Object* o = nullptr;
    bool fromTemplate = false;
    if (auto it = e.find("template"); it != e.end() && it->is_string()) {
        auto tmpl = Resources::Load<Template>(it->get<std::string>());
        if (tmpl) {
            LoadContext inner(tmpl->Path());
            o = ReadEntry(tmpl->Document(), parent, inner, true);
            inner.ResolveAll();
            fromTemplate = o != nullptr;
        } else {
            ctx.Warn("missing template '" + it->get<std::string>() + "'");
        }
    }
    if (!o) {
        o = engine.NewObject(e.value("name", std::string("Object")));
        Scene* scene = engine.Scenes().ActiveScene();
        if (parent) {
            o->SetSceneRecursive(parent->GetScene());
            o->GetTransform().SetParent(&parent->GetTransform(), false);
        } else {
            o->SetSceneRecursive(scene);
        }
    }
    if (top) ctx.AddRoot(o);
    ReadHeader(e, *o, ctx);
    ReadComponents(e, *o, fromTemplate, ctx);
    if (auto it = e.find("children"); it != e.end() && it->is_array())
        for (const json& ch : *it)
            ReadEntry(ch, o, ctx, false);
    return o;
}
} // namespace

Object* DocumentReader::ReadObject(const json& entry, Object* parent, LoadContext& ctx) {
    return ReadEntry(entry, parent, ctx, true);
}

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
