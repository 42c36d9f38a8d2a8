#pragma once
// Everything a scene needs, read and decoded ahead on worker threads so that activating the scene
// only builds its objects: the scene document, the templates it copies, and every picture and sound
// named in them or reached by name from the code of their component types (TypeInfo::preloads).
// The main thread then puts the results into the resource cache a bounded amount per frame
// (pictures go up to the renderer as they are adopted) and keeps them for the scene's lifetime.
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

#include <atomic>
#include <cstddef>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <set>
#include <string>
#include <typeindex>
#include <vector>

namespace eng {

class ScenePreload {
public:
    using SceneSource = std::function<std::optional<std::string>(const std::string& sceneName)>;

    /// What a kind's `adopt` did with what was left of a frame's budget: the bytes it spent, and
    /// whether the resource is ready (else it is called again in the next frame).
    struct Adopted {
        std::size_t bytes = 0;
        bool done = true;
    };
    /// Makes resources of kind T (whose loader is safe on a worker) part of every preload: a name
    /// is taken as T when a file with one of `endings` exists for it. `adopt` runs on the main thread
    /// once the resource is cached, with the bytes left of the frame's budget (a picture's upload
    /// goes a band of rows at a time); `children`, for documents, gives the JSON to look for further
    /// names in.
    template <class T>
    static void RegisterKind(std::vector<std::string> endings,
                             std::function<Adopted(T&, std::size_t budgetBytes)> adopt = {},
                             std::function<const void*(const T&)> children = {});
    /// As RegisterKind, for a kind whose loader needs the main thread (it builds on other cached
    /// resources): `read` runs on a worker and gives what `make` turns into the resource on the main
    /// thread, where it is cached.
    template <class T, class Read>
    static void RegisterSplitKind(std::vector<std::string> endings,
                                  std::function<std::shared_ptr<Read>(const std::string&)> read,
                                  std::function<std::shared_ptr<T>(const std::string&, Read&)> make);
    /// Names of kind T are looked for only in `folder` ("Animations/"), as its file ending is shared.
    template <class T> static void LimitKindToFolder(std::string folder);
    /// Folders tried for a name without a folder ("engine_start" -> "Audios/engine_start"), as the
    /// game's code plays sounds by bare name.
    static void SetBareNameFolders(std::vector<std::string> folders);
    /// About how many bytes of uploads the main thread takes on per frame (a bigger picture goes
    /// up in bands of rows over several frames).
    static constexpr std::size_t FrameBudgetBytes = std::size_t(4) << 20;

    /// Starts reading `sceneName` through `source` and decoding what it names, on worker threads.
    static std::shared_ptr<ScenePreload> Start(const std::string& sceneName, SceneSource source);
    /// Starts reading and decoding content the code opens on demand (a popup's template and what it
    /// names), the same way; Document() stays empty. Install() it, then build from the cache.
    static std::shared_ptr<ScenePreload> StartNames(std::vector<std::string> names);

    ScenePreload() = default;
    ~ScenePreload();
    ScenePreload(const ScenePreload&) = delete;
    ScenePreload& operator=(const ScenePreload&) = delete;

    /// The workers are done (the document and everything decoded, or the document missing).
    bool Finished() const;
    /// Blocks until Finished().
    void Wait();
    /// The scene document; nothing when it could not be read. Only once Finished().
    const std::optional<std::string>& Document();
    /// The document as the worker parsed it, handed over once (the main thread only builds from
    /// it); nothing when it was not read or is no JSON, and then `error` says why. Once Finished().
    std::unique_ptr<nlohmann::json> TakeParsedDocument(std::string& error);
    /// Main thread, once Finished(): caches and prepares the decoded content, about one frame's
    /// budget per call; true once everything is in.
    bool Install(std::size_t budgetBytes = FrameBudgetBytes);
    /// What the scene holds: the resources found, kept alive while the scene is.
    const std::vector<std::shared_ptr<void>>& Held() const { return m_Held; }
    /// Resource paths found, by kind (tests).
    std::size_t FoundCount() const { return m_Found.size(); }

private:
    struct KindInfo {
        std::type_index type = typeid(void);
        std::vector<std::string> endings;
        std::string folder; // names outside it are not of this kind; empty: any
        std::function<std::shared_ptr<void>(const std::string&)> load;
        std::function<std::shared_ptr<void>(const std::string&, std::shared_ptr<void>)> adoptInCache;
        std::function<Adopted(void*, std::size_t)> prepare;
        std::function<const void*(const void*)> children;
    };
    struct Found {
        const KindInfo* kind;
        std::string path;
        bool wasCached; // the main thread had it already: not decoded again, only held
        std::shared_ptr<void> resource;
        std::shared_ptr<void> adopted; // in the cache, being prepared over frames
    };
    static std::vector<KindInfo>& Kinds();
    static void AddKind(KindInfo kind);
    static void SetFolder(std::type_index type, std::string folder);

    /// Copies what the workers read of the main thread's state.
    static std::shared_ptr<ScenePreload> Make();
    /// Worker: reads the document, walks it and everything it names, decodes.
    void Run(std::string sceneName, SceneSource source);
    void RunNames(const std::vector<std::string>& names);
    void Walk(const void* json);
    /// A component's settings: list fields its type picks from are walked only at the picked entries.
    void WalkComponent(const void* json, const std::map<std::string, std::vector<int>>* picks);
    void Consider(const std::string& name);
    void DecodeAll();

    std::future<void> m_Work;
    std::atomic<bool> m_Finished{false};
    std::optional<std::string> m_Document;
    std::unique_ptr<nlohmann::json> m_Parsed;
    std::string m_ParseError;
    // Worker state, handed to the main thread when finished.
    std::map<std::string, std::vector<std::string>> m_TypePreloads;
    std::map<std::string, std::map<std::string, std::vector<int>>> m_TypePicks;
    std::set<std::pair<std::type_index, std::string>> m_Cached; // what the main thread held at the start
    std::set<std::string> m_Seen;
    std::vector<Found> m_Found;
    std::vector<Log::HeldLine> m_HeldLog;
    std::size_t m_Installed = 0;
    std::vector<std::shared_ptr<void>> m_Held;
};

template <class T>
void ScenePreload::RegisterKind(std::vector<std::string> endings,
                                std::function<Adopted(T&, std::size_t budgetBytes)> adopt,
                                std::function<const void*(const T&)> children) {
    KindInfo k;
    k.type = typeid(T);
    k.endings = std::move(endings);
    k.load = [](const std::string& path) -> std::shared_ptr<void> {
        return Resources::LoadUncached<T>(path);
    };
    k.adoptInCache = [](const std::string& path, std::shared_ptr<void> r) -> std::shared_ptr<void> {
        return Resources::Adopt<T>(path, std::static_pointer_cast<T>(std::move(r)));
    };
    if (adopt)
        k.prepare = [adopt](void* r, std::size_t budget) { return adopt(*static_cast<T*>(r), budget); };
    if (children) k.children = [children](const void* r) { return children(*static_cast<const T*>(r)); };
    AddKind(std::move(k));
}

template <class T, class Read>
void ScenePreload::RegisterSplitKind(std::vector<std::string> endings,
                                     std::function<std::shared_ptr<Read>(const std::string&)> read,
                                     std::function<std::shared_ptr<T>(const std::string&, Read&)> make) {
    KindInfo k;
    k.type = typeid(T);
    k.endings = std::move(endings);
    k.load = [read](const std::string& path) -> std::shared_ptr<void> { return read(path); };
    k.adoptInCache = [make](const std::string& path, std::shared_ptr<void> r) -> std::shared_ptr<void> {
        if (!r) return Resources::Adopt<T>(path, nullptr);
        return Resources::Adopt<T>(path, make(path, *static_cast<Read*>(r.get())));
    };
    AddKind(std::move(k));
}

template <class T> void ScenePreload::LimitKindToFolder(std::string folder) {
    SetFolder(typeid(T), std::move(folder));
}

} // namespace eng
