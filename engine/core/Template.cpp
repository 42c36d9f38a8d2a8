/*
 * Builds live objects from JSON documents. Each overload ends in the same sequence: DocumentReader
 * builds the tree, ResolveAll settles its references once the whole tree exists, and Place
 * activates the result. Copying a live object first writes it to a document, then follows that
 * path. Templates come from the loader registered at the bottom, so it must be registered before
 * Instantiate is called with a path.
 */
#include "engine/core/Template.h"

#include "engine/core/DocumentReader.h"
#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/LoadContext.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/ScenePreload.h"

#include <nlohmann/json.hpp>

namespace eng {

namespace {
// Last step for every copy: activation comes after references are resolved and any placement is
// set. A null object passes through as null.
Object* Place(Object* o, Object* parent) {
    if (!o) return nullptr;
    Engine::Get().Activate(*o);
    (void)parent;
    return o;
}
} // namespace

Object* Instantiate(const Template* tmpl, Object* parent) {
    if (!tmpl) return nullptr;
    LoadContext ctx(tmpl->Path());
    Object* o = DocumentReader::ReadObject(tmpl->Document(), parent, ctx);
    ctx.ResolveAll();
    return Place(o, parent);
}

Object* Instantiate(const std::shared_ptr<Template>& tmpl, Object* parent) {
    return Instantiate(tmpl.get(), parent);
}

Object* Instantiate(const Template* tmpl, Vector3 position, Quaternion rotation, Object* parent) {
    if (!tmpl) return nullptr;
    LoadContext ctx(tmpl->Path());
    Object* o = DocumentReader::ReadObject(tmpl->Document(), parent, ctx);
    ctx.ResolveAll();
    // Position and rotation are world values, so under a parent the setters convert them to local
    // ones before activation.
    if (o) {
        o->GetTransform().SetPosition(position);
        o->GetTransform().SetRotation(rotation);
    }
    return Place(o, parent);
}

Object* Instantiate(const std::string& path, Object* parent) {
    auto tmpl = Resources::Load<Template>(path);
    if (!tmpl) {
        Log::Error("Missing template " + path);
        return nullptr;
    }
    // The local shared_ptr holds the template until the copy is built.
    return Instantiate(tmpl.get(), parent);
}

Object* Instantiate(Object* original, Object* parent) {
    if (!original) return nullptr;
    SaveContext save(original);
    nlohmann::json doc = DocumentReader::WriteObject(*original, save);
    LoadContext ctx("copy of " + original->Name());
    // What the save collected as external goes to the load by pointer, so `save` has to outlive
    // ResolveAll.
    ctx.SetExternals(&save.Externals());
    Object* o = DocumentReader::ReadObject(doc, parent, ctx);
    ctx.ResolveAll();
    // Without a parent, local and world are the same, so the original's world pose goes in as
    // local. An original at local x 2 under an unrotated, unscaled parent at x 10 gives a copy at
    // x 12.
    if (o && !parent) {
        o->GetTransform().SetLocalPosition(original->GetTransform().Position());
        o->GetTransform().SetLocalRotation(original->GetTransform().Rotation());
    }
    return Place(o, parent);
}

void RegisterTemplateLoader() {
    // Scene loads read the templates a scene copies ahead, and look inside them for more content.
    ScenePreload::RegisterKind<Template>({".json"}, {},
                                         [](const Template& t) -> const void* { return &t.Document(); });
    Resources::RegisterLoader<Template>([](const std::string& path) -> std::shared_ptr<Template> {
        auto file = Resources::Locate(path, {".json"});
        if (!file) return nullptr;
        auto text = Files::ReadContentFile(*file);
        if (!text) return nullptr;
        auto doc = std::make_shared<nlohmann::json>();
        std::string why;
        if (!DocumentReader::Parse(*text, *doc, why)) {
            Log::Error("Template " + path + " " + why);
            return nullptr;
        }
        // Valid JSON can still be a list or a number, which describes no object.
        if (!doc->is_object()) {
            Log::Error("Template " + path + " is not a JSON object");
            return nullptr;
        }
        return std::make_shared<Template>(path, std::move(doc));
    });
}

} // namespace eng
