#pragma once
// Scenes by name from content/Scenes/NAME.json: loaded at once (on the next frame) or in the
// background with activation held; a loaded scene replaces every loaded scene but the one of the
// objects that survive scene changes.
#include "engine/core/Event.h"

#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

namespace eng {

class Object;
class ScenePreload;

class Scene {
public:
    Scene(std::string name, int handle) : m_Name(std::move(name)), m_Handle(handle) {}
    const std::string& Name() const { return m_Name; }
    int Handle() const { return m_Handle; }
    /// The scene's top-level objects, in creation order.
    std::vector<Object*> RootObjects() const;

private:
    std::string m_Name;
    int m_Handle;
};

/// A background scene load: the document, and every picture and sound the scene names, are read,
/// parsed and decoded on worker threads, then cached (pictures uploaded) over a few frames. Progress
/// runs 0..0.9 until all is in; it stays at 0.9 while activation is held and becomes 1 once the scene
/// was activated, which then only builds its objects. The scene is built at the end of a frame,
/// after that frame drew the scene before it, so that its first drawn frame is not also the one
/// that builds it (and its components' Start runs at the beginning of that first frame).
class AsyncLoad {
public:
    float Progress() const { return m_Progress; }
    bool IsDone() const { return m_Done; }
    bool Failed() const { return m_Failed; }
    bool allowSceneActivation = true;
    const std::string& SceneName() const { return m_Name; }

private:
    friend class SceneManager;
    std::string m_Name;
    float m_Progress = 0;
    bool m_Done = false;
    bool m_Failed = false;
    std::shared_ptr<ScenePreload> m_Preload;
    bool m_Read = false;
    bool m_Installed = false;
    long long m_InstalledFrame = -1; // the frame whose start took the last uploads
};

class SceneManager {
public:
    using SceneSource = std::function<std::optional<std::string>(const std::string& sceneName)>;
    SceneManager();
    ~SceneManager();

    /// Replaces all loaded scenes with `name` at the start of the next frame.
    /// Returns false (and logs) when no such scene exists.
    bool LoadScene(const std::string& name);
    /// Starts reading `name` in the background; nullptr (and a log line) when no such scene exists.
    std::shared_ptr<AsyncLoad> LoadSceneAsync(const std::string& name);
    bool SceneExists(const std::string& name) const;
    /// Where scene documents come from (content/Scenes by default; bundles add their own).
    void SetSceneSource(SceneSource source) { m_Source = std::move(source); }
    /// The source in use (scene bundles put themselves in front of it).
    const SceneSource& GetSceneSource() const { return m_Source; }
    std::optional<std::string> ReadSceneDocument(const std::string& name) const;

    Scene* ActiveScene() const { return m_Active; }
    Scene* PersistentScene() const { return m_Persistent.get(); }
    /// Keeps `object` (a root) alive across scene changes.
    void DontDestroyOnLoad(Object& object);

    /// Runs whose game time must not depend on the machine's speed (a fixed step per frame): a
    /// background load then finishes within the frame that looks at it, as if the workers were
    /// infinitely fast.
    void SetWaitForBackgroundWork(bool wait) { m_WaitForWork = wait; }
    /// Whether background work is to be finished within the frame that looks at it.
    bool WaitsForBackgroundWork() const { return m_WaitForWork; }

    /// Raised once a loaded scene's objects were created and activated.
    Event<Scene&> SceneLoaded{"SceneLoaded"};

    /// Engine, at the start of a frame: performs a pending immediate load and moves background
    /// loads on (uploads a frame's budget of their pictures).
    void ProcessPending();
    /// Engine, at the end of a frame (after drawing): builds at most one background load whose
    /// activation is allowed and that was ready before this frame began.
    void ActivateAllowed();
    /// Whether ActivateAllowed will build a scene at the end of this frame, as things stand.
    bool ActivatesAtFrameEnd() const;
    /// Builds a scene from a document now (tests, and the pending loads). A document that cannot be
    /// a scene (not JSON, not an object or list, nested too deeply) is refused with an error and
    /// the loaded scenes stay: false.
    bool ActivateScene(const std::string& name, const std::string& document);

private:
    /// Advances a background load; true once it can be activated (or failed and was dropped).
    bool Prepare(AsyncLoad& op);
    /// Whether a background load is built at the end of this frame.
    static bool BuildsNow(const AsyncLoad& op);
    /// Builds the scene of a background load from the document its worker parsed.
    void Activate(AsyncLoad& op);
    /// Builds a scene from a parsed document, refusing one that is no scene.
    bool ActivateParsed(const std::string& name, const nlohmann::json& doc);
    void UnloadAll();
    SceneSource m_Source;
    std::unique_ptr<Scene> m_Persistent;
    std::vector<std::unique_ptr<Scene>> m_Loaded;
    Scene* m_Active = nullptr;
    std::optional<std::string> m_PendingImmediate;
    std::vector<std::shared_ptr<AsyncLoad>> m_Async;
    /// What the active scene was preloaded with, kept while it is loaded.
    std::shared_ptr<ScenePreload> m_ActivePreload;
    bool m_WaitForWork = false;
    int m_NextHandle = 1;
};

} // namespace eng
