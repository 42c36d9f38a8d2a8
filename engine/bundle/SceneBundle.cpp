/*
 * Checks and splits a bundle's JSON into one text per scene, and lets mounted bundles answer the
 * scene manager's requests. Mount adds the bundle to a table shared by the whole process and, when
 * needed, wraps the scene manager's source in one that searches this table first. Unload only
 * takes the bundle out of the table; the wrapper stays and passes requests on to the earlier
 * source. The table's lock is not recursive, so it is released before calling anything that takes
 * it again.
 */
#include "engine/bundle/SceneBundle.h"

#include "engine/core/DocumentReader.h"
#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Resources.h"

#include <algorithm>
#include <mutex>
#include <nlohmann/json.hpp>
#include <vector>

namespace eng {

namespace {

constexpr const char* kMagic = "toycars-scenes";

std::string g_PackagedFolder; // empty: content/Packaged

// Mounted bundles are read by the scene manager's background loads too, hence the lock.
struct MountTable {
    std::mutex lock;
    std::vector<std::shared_ptr<const SceneBundle>> bundles;
    // Alive while the scene manager holding our source is; an engine made later needs it again.
    std::weak_ptr<int> installedMarker;
    // The address alone is not enough, because a later engine's scene manager could be created at
    // the same one; the expired marker tells them apart.
    SceneManager* installedIn = nullptr;
};

MountTable& Table() {
    static MountTable t;
    return t;
}

// Searches from the newest mount back: if A and then B are mounted and both hold "Garage", B's is
// returned. The text is copied out under the lock, so it outlives an Unload.
std::optional<std::string> FindMounted(const std::string& name) {
    MountTable& t = Table();
    std::lock_guard guard(t.lock);
    for (auto it = t.bundles.rbegin(); it != t.bundles.rend(); ++it)
        if (auto doc = (*it)->SceneDocument(name)) return doc;
    return std::nullopt;
}

/// Puts the mounted bundles in front of whatever source the running scene manager reads from.
void InstallSource() {
    // Without an engine there is nothing to wrap; the bundle still enters the table, and the next
    // Mount tries again.
    if (!Engine::Exists()) return;
    SceneManager& scenes = Engine::Get().Scenes();
    MountTable& t = Table();
    {
        std::lock_guard guard(t.lock);
        // Wrapping the same source twice would make each miss search the table twice.
        if (!t.installedMarker.expired() && t.installedIn == &scenes) return;
    }
    auto marker = std::make_shared<int>(0);
    SceneManager::SceneSource previous = scenes.GetSceneSource();
    // The lambda owns the marker, so the marker expires once the source holding it is destroyed or
    // replaced, and the next Mount installs a new one.
    scenes.SetSceneSource([previous, marker](const std::string& name) -> std::optional<std::string> {
        if (auto doc = FindMounted(name)) return doc;
        return previous ? previous(name) : std::nullopt;
    });
    std::lock_guard guard(t.lock);
    t.installedMarker = marker;
    t.installedIn = &scenes;
}

} // namespace

std::shared_ptr<SceneBundle> SceneBundle::Parse(std::string_view bytes, std::string_view origin,
                                                std::string& error) {
    auto fail = [&](std::string why) -> std::shared_ptr<SceneBundle> {
        error = "Scene bundle " + std::string(origin) + " " + why;
        return nullptr;
    };
    // With exceptions turned off, bad JSON comes back as a discarded value, which the next check
    // catches.
    nlohmann::json doc = nlohmann::json::parse(bytes, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return fail("is not a JSON object");
    // Scenes are written back out as text below, which walks them recursively.
    if (!DocumentReader::WithinDepth(doc, DocumentReader::MaxJsonDepth + 2))
        return fail("is nested too deeply");
    auto magic = doc.find("bundle");
    if (magic == doc.end() || !magic->is_string() || *magic != kMagic) return fail("is not a scene bundle");
    auto version = doc.find("version");
    if (version == doc.end() || !version->is_number_integer() || version->get<int>() != FormatVersion)
        return fail("has an unknown format version");
    auto scenes = doc.find("scenes");
    if (scenes == doc.end() || !scenes->is_object() || scenes->empty()) return fail("holds no scenes");
    auto bundle = std::make_shared<SceneBundle>();
    for (auto& [name, scene] : scenes->items()) {
        // One bad scene refuses the whole bundle, so a caller never gets part of one.
        if (name.empty() || !(scene.is_object() || scene.is_array()))
            return fail("has a damaged scene '" + name + "'");
        bundle->m_Scenes[name] = scene.dump();
    }
    return bundle;
}

// Builds the layout that Parse accepts, with a single scene. A document that is not valid JSON is
// packed as an empty object.
std::string SceneBundle::Pack(const std::string& sceneName, const std::string& document) {
    nlohmann::json scene = nlohmann::json::parse(document, nullptr, false);
    nlohmann::json out;
    out["bundle"] = kMagic;
    out["version"] = FormatVersion;
    out["scenes"][sceneName] = scene.is_discarded() ? nlohmann::json::object() : scene;
    return out.dump(1);
}

std::string SceneBundle::PackagedFolder() {
    return g_PackagedFolder.empty() ? Files::Join(Resources::ContentDir(), "Packaged") : g_PackagedFolder;
}

void SceneBundle::SetPackagedFolder(std::string folder) {
    g_PackagedFolder = std::move(folder);
}

std::vector<std::string> SceneBundle::SceneNames() const {
    std::vector<std::string> names;
    for (const auto& [name, document] : m_Scenes)
        names.push_back(name);
    return names;
}

std::optional<std::string> SceneBundle::SceneDocument(const std::string& name) const {
    auto it = m_Scenes.find(name);
    if (it == m_Scenes.end()) return std::nullopt;
    return it->second;
}

void SceneBundle::Mount() {
    // This has to run before the lock below, because it takes the same one.
    InstallSource();
    MountTable& t = Table();
    std::lock_guard guard(t.lock);
    // Needs a bundle already owned by a shared_ptr, as Parse returns it. The table then shares
    // ownership, so a mounted bundle lives on when its caller lets go. Mounting again keeps its
    // first place in the search order.
    auto self = shared_from_this();
    if (std::find(t.bundles.begin(), t.bundles.end(), self) == t.bundles.end()) t.bundles.push_back(self);
}

void SceneBundle::Unload() {
    MountTable& t = Table();
    std::lock_guard guard(t.lock);
    // Erasing may release the last owner and destroy this object, so no member may be used after
    // this. A bundle that is not mounted is simply not found.
    std::erase_if(t.bundles, [this](auto& b) { return b.get() == this; });
}

bool SceneBundle::Mounted() const {
    MountTable& t = Table();
    std::lock_guard guard(t.lock);
    return std::any_of(t.bundles.begin(), t.bundles.end(), [this](auto& b) { return b.get() == this; });
}

size_t SceneBundle::MountedCount() {
    MountTable& t = Table();
    std::lock_guard guard(t.lock);
    return t.bundles.size();
}

} // namespace eng
