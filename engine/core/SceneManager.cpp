/*
 * Replaces the loaded scene with another, either at once from a remembered name or from a
 * background load that moves through reading, installing and building over several frames. Both
 * routes end in ActivateParsed, which checks the document before it tears anything down.
 * ProcessPending belongs at the start of a frame and ActivateAllowed at its end: the first stamps
 * the frame in which a load took its last uploads, and the second builds that load only in a later
 * frame.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/DocumentReader.h"
#include "engine/core/Engine.h"
#include "engine/core/FieldCodecs.h"
#include "engine/core/Files.h"
#include "engine/core/LoadContext.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/ScenePreload.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/net/HttpRequest.h"

#include <algorithm>
#include <chrono>
#include <nlohmann/json.hpp>

namespace eng {

// The result is a separate list, so UnloadAll can destroy objects while it goes through it.
std::vector<Object*> Scene::RootObjects() const {
    std::vector<Object*> roots;
    Engine::Get().ForEachObject([&](Object& o) {
        if (o.GetScene() == this && !o.Parent()) roots.push_back(&o);
    });
    return roots;
}

// The persistent scene takes handle 0 and stays out of m_Loaded, which is why UnloadAll passes it
// over. The nameless scene takes handle 1, so there is an active scene before the first load.
SceneManager::SceneManager() {
    m_Persistent = std::make_unique<Scene>("DontDestroyOnLoad", 0);
    m_Loaded.push_back(std::make_unique<Scene>("", m_NextHandle++));
    m_Active = m_Loaded.back().get();
    m_Source = [](const std::string& name) -> std::optional<std::string> {
        auto file = Resources::Locate("Scenes/" + name, {".json"});
        if (!file) return std::nullopt;
        return Files::ReadContentFile(*file);
    };
}

SceneManager::~SceneManager() = default;

std::optional<std::string> SceneManager::ReadSceneDocument(const std::string& name) const {
    // Calling an empty std::function would throw; without a source each name simply counts as
    // missing.
    return m_Source ? m_Source(name) : std::nullopt;
}

// Reads the whole document to answer, so an immediate load reads it twice: here, and again in
// ProcessPending.
bool SceneManager::SceneExists(const std::string& name) const {
    if (name.empty()) return false;
    return ReadSceneDocument(name).has_value();
}

bool SceneManager::LoadScene(const std::string& name) {
    if (!SceneExists(name)) {
        Log::Error("Scene '" + name + "' couldn't be loaded: it is not in the content");
        return false;
    }
    // Only one name is remembered: a second call before the next ProcessPending replaces the
    // first.
    m_PendingImmediate = name;
    return true;
}

std::shared_ptr<AsyncLoad> SceneManager::LoadSceneAsync(const std::string& name) {
    if (!SceneExists(name)) {
        Log::Error("Scene '" + name + "' couldn't be loaded: it is not in the content");
        return nullptr;
    }
    auto op = std::make_shared<AsyncLoad>();
    op->m_Name = name;
    op->m_Preload = ScenePreload::Start(name, m_Source);
    // The list shares ownership, so the load goes on even if the caller drops the returned
    // pointer.
    m_Async.push_back(op);
    return op;
}

void SceneManager::DontDestroyOnLoad(Object& object) {
    Object* root = &object;
    // Unloading picks objects by their root's scene, so the move has to start at the top of the
    // tree.
    while (root->Parent())
        root = root->Parent();
    if (root != &object) Log::Warning("DontDestroyOnLoad works on whole trees; keeping " + root->Name());
    root->SetSceneRecursive(m_Persistent.get());
}

void SceneManager::ProcessPending() {
    if (m_PendingImmediate) {
        std::string name = *m_PendingImmediate;
        // Cleared before the scene is built, so that a LoadScene called by a SceneLoaded listener
        // stays pending for the next frame.
        m_PendingImmediate.reset();
        if (auto doc = ReadSceneDocument(name))
            ActivateScene(name, *doc);
        else
            Log::Error("Scene '" + name + "' couldn't be loaded");
    }
    for (size_t i = 0; i < m_Async.size();) {
        AsyncLoad& op = *m_Async[i];
        // Drops a load whose document couldn't be read; callers still see Failed() and IsDone()
        // through their own pointer. The index stays, as the next load has moved into its place.
        if (!op.m_Installed && Prepare(op) && op.m_Failed) {
            m_Async.erase(m_Async.begin() + long(i));
            continue;
        }
        // With the last uploads taken at the start of frame 120, BuildsNow is false during 120 and
        // can be true from 121 on.
        if (op.m_Installed && op.m_InstalledFrame < 0) op.m_InstalledFrame = Time::FrameCount();
        ++i;
    }
}

bool SceneManager::BuildsNow(const AsyncLoad& op) {
    // Never in the frame whose start took the last uploads: that frame is busy enough, and a held
    // load shows its 0.9 to the code that polls it.
    return op.m_Installed && op.m_InstalledFrame < Time::FrameCount() && op.allowSceneActivation;
}

bool SceneManager::ActivatesAtFrameEnd() const {
    return std::any_of(m_Async.begin(), m_Async.end(), [](const auto& op) { return BuildsNow(*op); });
}

void SceneManager::ActivateAllowed() {
    for (size_t i = 0; i < m_Async.size(); ++i) {
        // This copy keeps the load alive once it is erased. Erasing comes first, as code run by
        // the activation may add loads to m_Async.
        auto op = m_Async[i];
        if (!BuildsNow(*op)) continue;
        m_Async.erase(m_Async.begin() + long(i));
        Activate(*op);
        return; // one scene per frame
    }
}

void SceneManager::Activate(AsyncLoad& op) {
    std::shared_ptr<ScenePreload> preload = std::move(op.m_Preload);
    std::string why;
    std::unique_ptr<nlohmann::json> doc = preload->TakeParsedDocument(why);
    if (doc) {
        op.m_Failed = !ActivateParsed(op.m_Name, *doc);
    } else {
        Log::Error("Scene '" + op.m_Name + "' " + why + ": not loaded");
        op.m_Failed = true;
    }
    // Stored only now, because ActivateParsed resets m_ActivePreload. Until then the local pointer
    // keeps the resources alive while the objects are built.
    if (!op.m_Failed) m_ActivePreload = std::move(preload);
    // Set after a failure too, so that code polling the load stops waiting.
    op.m_Progress = 1;
    op.m_Done = true;
}

bool SceneManager::Prepare(AsyncLoad& op) {
    ScenePreload& preload = *op.m_Preload;
    if (!preload.Finished()) {
        if (!m_WaitForWork) return false;
        preload.Wait();
    }
    // Prepare comes back each frame until Install is through; this flag makes the document check
    // run once.
    if (!op.m_Read) {
        op.m_Read = true;
        if (!preload.Document()) {
            Log::Error("Scene '" + op.m_Name + "' couldn't be read");
            op.m_Failed = op.m_Done = true;
            return true;
        }
    }
    // Pictures go up to the renderer a frame's budget at a time, so "Loading" keeps moving.
    if (!preload.Install()) {
        op.m_Progress = std::max(op.m_Progress, 0.5f);
        return false;
    }
    op.m_Installed = true;
    op.m_Progress = 0.9f;
    return true;
}

void SceneManager::UnloadAll() {
    Engine& engine = Engine::Get();
    // Roots are found by comparing their scene pointer, so the scenes must outlive this loop.
    for (auto& scene : m_Loaded)
        for (Object* root : scene->RootObjects())
            engine.DestroyImmediate(*root);
    m_Loaded.clear();
    m_Active = nullptr;
}

bool SceneManager::ActivateScene(const std::string& name, const std::string& document) {
    nlohmann::json doc;
    std::string why;
    if (!DocumentReader::Parse(document, doc, why)) {
        Log::Error("Scene '" + name + "' " + why + ": not loaded");
        return false;
    }
    return ActivateParsed(name, doc);
}

bool SceneManager::ActivateParsed(const std::string& name, const nlohmann::json& doc) {
    if (!DocumentReader::IsScene(doc)) {
        Log::Error("Scene '" + name + "' is not a scene document (" + DescribeValue(doc) + "): not loaded");
        return false;
    }
    // Downloads belong to the screen that asked for them.
    HttpRequest::CancelAll();
    // The old objects go before the preload that holds their resources.
    UnloadAll();
    m_ActivePreload.reset();
    m_Loaded.push_back(std::make_unique<Scene>(name, m_NextHandle++));
    Scene& scene = *m_Loaded.back();
    m_Active = &scene;

    LoadContext ctx("Scenes/" + name);
    std::vector<Object*> roots = DocumentReader::ReadScene(doc, ctx);
    ctx.ResolveAll();
    for (Object* root : roots)
        Engine::Get().Activate(*root);
    Trace::Emit("scene-loaded", name);
    SceneLoaded.Raise(scene);
    return true;
}

} // namespace eng
