/*
 * Turns a content folder into a list of problems by having a headless engine read it while a trace
 * listener notes what is logged. LoadContent hands the sorted document names to a Loader one by
 * one, and KindOf picks the treatment: scenes and templates become live objects, animations are
 * loaded as resources, data files are only parsed. Log lines and the loader's own findings go into
 * the same m_Result. The listener has to be in place before the engine starts, and the result is
 * taken after the last document.
 */
#include "ContentLoad.h"

#include "engine/EngineTypes.h"
#include "engine/anim/AnimationClip.h"
#include "engine/backend/sdl/SdlRenderBackend.h"
#include "engine/core/DocumentReader.h"
#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/LoadContext.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/core/Trace.h"
#include "game/GameTypes.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>

namespace fs = std::filesystem;

namespace check {
namespace {

enum class DocumentKind { Scene, Template, Animation, Data, Skip };

/// What a document under content/ is, by where it lives (`name` is its resource path).
DocumentKind KindOf(const std::string& name) {
    // DocumentNames cuts off only ".json", so "Textures/Props.atlas.json" arrives here as
    // "Textures/Props.atlas".
    if (name.ends_with(".atlas")) return DocumentKind::Skip;    // region tables, loaded with their sheet
    if (name == "Project") return DocumentKind::Skip;           // read by the engine as it boots
    if (name.starts_with("Levels/")) return DocumentKind::Skip; // the level editor's files (docs/LEVELS.md)
    if (name.starts_with("Scenes/")) return DocumentKind::Scene;
    if (name.starts_with("Animations/")) return DocumentKind::Animation;
    if (name.starts_with("Jsons/")) return DocumentKind::Data; // read by the game's own code
    // Whatever no rule above claims is read as a template, so a folder of another kind needs its
    // own line before this one.
    return DocumentKind::Template;
}

// Names are relative to the folder, with forward slashes and without the five characters of
// ".json": "Scenes/exp2.json" gives "Scenes/exp2". A folder that cannot be opened gives an empty
// list. Sorting keeps the order of the reports independent of the file system.
std::vector<std::string> DocumentNames(const fs::path& content) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& e : fs::recursive_directory_iterator(content, ec)) {
        if (!e.is_regular_file() || e.path().extension() != ".json") continue;
        std::string rel = fs::relative(e.path(), content).generic_string();
        names.push_back(rel.substr(0, rel.size() - 5));
    }
    std::sort(names.begin(), names.end());
    return names;
}

class Loader {
public:
    explicit Loader(const std::string& contentDir) {
        eng::Log::SetEnabled(true);
        eng::Log::SetEchoToStderr(false);
        // Added before the engine is built, so that warnings from its start are caught too. The
        // lambda holds `this`, so the listener must be removed before the Loader is gone.
        m_Listener = eng::Trace::AddListener([this](const eng::TraceLine& l) {
            if (l.kind == "log" && !l.detail.starts_with("info ")) m_Result.Problems.push_back(l.detail);
        });
        eng::EngineConfig config;
        config.headless = true;
        config.contentDir = contentDir;
        config.dataDir = (fs::temp_directory_path() / "contentcheck-data").string();
        m_Engine = std::make_unique<eng::Engine>(config);
        eng::RegisterEngineTypes();
        RegisterGameTypes();
        eng::sdl::RegisterImageLoaders();
    }
    ~Loader() {
        // The engine goes first, while the listener and m_Result still exist, so a line logged
        // during shutdown has somewhere to go.
        m_Engine.reset();
        eng::Trace::RemoveListener(m_Listener);
    }

    void Read(const std::string& name) {
        switch (KindOf(name)) {
        case DocumentKind::Scene:
            ReadScene(name);
            break;
        case DocumentKind::Template:
            ReadTemplate(name);
            break;
        case DocumentKind::Animation:
            ++m_Result.Documents;
            if (!eng::Resources::Load<eng::AnimationClip>(name))
                Problem(name + ": the animation does not load");
            break;
        case DocumentKind::Data:
            ReadData(name);
            break;
        case DocumentKind::Skip:
            break;
        }
    }

    LoadResult Take() { return std::move(m_Result); }

private:
    void Problem(std::string text) { m_Result.Problems.push_back(std::move(text)); }

    void ReadScene(const std::string& name) {
        // Counted before the file is opened, so a scene that fails to read still counts as a
        // document.
        ++m_Result.Documents;
        auto text = FileText(name);
        nlohmann::json doc;
        std::string why;
        // FileText has already reported the failure.
        if (!text) return;
        if (!eng::DocumentReader::Parse(*text, doc, why)) return Problem(name + " " + why);
        if (!eng::DocumentReader::IsScene(doc)) return Problem(name + " is not a scene document");
        eng::LoadContext ctx(name);
        std::vector<eng::ResourceUse> uses;
        // Collecting is switched on before the objects are read; Finish then loads what was
        // gathered in `uses`.
        ctx.CollectResources(&uses);
        std::vector<eng::Object*> roots = eng::DocumentReader::ReadScene(doc, ctx);
        Finish(ctx, roots, uses);
    }

    void ReadTemplate(const std::string& name) {
        ++m_Result.Documents;
        auto tmpl = eng::Resources::Load<eng::Template>(name);
        if (!tmpl) return; // the loader said why
        eng::LoadContext ctx(name);
        std::vector<eng::ResourceUse> uses;
        ctx.CollectResources(&uses);
        std::vector<eng::Object*> roots;
        // A null object leaves `roots` empty, and Finish still tries the resources collected up to
        // then.
        if (eng::Object* o = eng::DocumentReader::ReadObject(tmpl->Document(), nullptr, ctx))
            roots.push_back(o);
        Finish(ctx, roots, uses);
    }

    // Checks the syntax only and does not add to Documents. With exceptions turned off, parse
    // returns a discarded value for bad JSON.
    void ReadData(const std::string& name) {
        auto text = FileText(name);
        if (text && nlohmann::json::parse(*text, nullptr, false).is_discarded())
            Problem(name + " is not valid JSON");
    }

    std::optional<std::string> FileText(const std::string& name) {
        auto file = eng::Resources::Locate(name, {".json"});
        auto text = file ? eng::Files::ReadContentFile(*file) : std::nullopt;
        if (!text) Problem(name + ": cannot be read");
        return text;
    }

    /// References resolved, every named resource loaded, the objects thrown away again.
    void Finish(eng::LoadContext& ctx, const std::vector<eng::Object*>& roots,
                const std::vector<eng::ResourceUse>& uses) {
        // References are resolved while all the document's objects are still alive, before the
        // loop below destroys them.
        ctx.ResolveAll();
        for (const eng::ResourceUse& use : uses) {
            ++m_Result.Resources;
            if (!use.loads(use.path)) Problem(use.where + ": missing resource '" + use.path + "'");
        }
        for (eng::Object* o : roots)
            m_Engine->DestroyImmediate(*o);
        m_Engine->Step(1, 0);
    }

    LoadResult m_Result;
    int m_Listener = 0;
    std::unique_ptr<eng::Engine> m_Engine;
};

} // namespace

LoadResult LoadContent(const std::string& contentDir) {
    Loader loader(contentDir);
    for (const std::string& name : DocumentNames(contentDir))
        loader.Read(name);
    LoadResult result = loader.Take();
    // A resource named in many places is reported at each; the same line twice says nothing new.
    std::set<std::string> seen;
    // insert().second is false for a line already in the set, so the first of each stays and the
    // order is kept. The set is captured by reference, so copies of the predicate share it.
    std::erase_if(result.Problems, [&](const std::string& p) { return !seen.insert(p).second; });
    return result;
}

} // namespace check
