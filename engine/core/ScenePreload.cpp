/*
 * Collects the resource names a scene's JSON mentions, loads them on worker threads and passes
 * them to the resource cache within a byte budget per call. Consider turns strings into m_Found
 * entries and follows documents into the names they hold; DecodeAll then shares out the loads
 * still to do. The worker's plain members have no lock: they are written before m_Finished is set,
 * and Install reads them only after seeing it. Register kinds before starting a preload, since the
 * entries keep pointers into the list of kinds.
 */
#include "engine/core/ScenePreload.h"

#include "engine/core/DocumentReader.h"
#include "engine/core/TypeRegistry.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <thread>

namespace eng {

namespace {

// Put in front of a name as they are, so each needs its closing slash: "Audios/" + "engine_start".
// Workers read the list without a lock, so it must not change during a preload.
std::vector<std::string> g_BareNameFolders;

// Names are paths: short, on one line, never a colour ("#FFFFFF") or a sentence.
bool MayBeResourceName(const std::string& s) {
    if (s.empty() || s.size() > 200 || s[0] == '#') return false;
    return s.find_first_of("\n\r\t") == std::string::npos;
}

// Decoding runs on a few threads; a phone has four to eight cores and the main thread keeps one.
unsigned DecodeThreads(std::size_t jobs) {
    // hardware_concurrency may return 0; counting at least two cores leaves one thread for the
    // work. Ten jobs on eight cores get min(3, 7) = 3 threads, and no jobs get 0.
    unsigned cores = std::max(2u, std::thread::hardware_concurrency());
    return unsigned(std::min<std::size_t>(jobs, std::min(3u, cores - 1)));
}

} // namespace

std::vector<ScenePreload::KindInfo>& ScenePreload::Kinds() {
    static std::vector<KindInfo> kinds;
    return kinds;
}

void ScenePreload::AddKind(KindInfo kind) {
    auto& kinds = Kinds();
    // Registering a type again replaces its entry, the folder limit included.
    std::erase_if(kinds, [&](const KindInfo& k) { return k.type == kind.type; });
    kinds.push_back(std::move(kind));
}

void ScenePreload::SetFolder(std::type_index type, std::string folder) {
    // Changes existing entries only, so the limit has to be set after the kind was registered.
    for (KindInfo& k : Kinds())
        if (k.type == type) k.folder = folder;
}

void ScenePreload::SetBareNameFolders(std::vector<std::string> folders) {
    g_BareNameFolders = std::move(folders);
}

// Takes copies of the type tables and cached keys, which the worker can then read while the
// originals change.
std::shared_ptr<ScenePreload> ScenePreload::Make() {
    auto preload = std::make_shared<ScenePreload>();
    preload->m_TypePreloads = TypeRegistry::PreloadTable();
    preload->m_TypePicks = TypeRegistry::PicksTable();
    preload->m_Cached = Resources::CachedKeys();
    return preload;
}

std::shared_ptr<ScenePreload> ScenePreload::Start(const std::string& sceneName, SceneSource source) {
    auto preload = Make();
    // The raw pointer stays valid because the destructor waits for the work. An owning pointer
    // could leave the worker as last owner, waiting for itself.
    preload->m_Work =
        std::async(std::launch::async,
                   [p = preload.get(), sceneName, source = std::move(source)] { p->Run(sceneName, source); });
    return preload;
}

std::shared_ptr<ScenePreload> ScenePreload::StartNames(std::vector<std::string> names) {
    auto preload = Make();
    preload->m_Work =
        std::async(std::launch::async, [p = preload.get(), names = std::move(names)] { p->RunNames(names); });
    return preload;
}

ScenePreload::~ScenePreload() {
    if (m_Work.valid()) m_Work.wait();
}

bool ScenePreload::Finished() const {
    return m_Finished.load(std::memory_order_acquire);
}

void ScenePreload::Wait() {
    if (m_Work.valid()) m_Work.wait();
}

const std::optional<std::string>& ScenePreload::Document() {
    return m_Document;
}

std::unique_ptr<nlohmann::json> ScenePreload::TakeParsedDocument(std::string& error) {
    // The error is copied but the document is moved out, so a second call returns null.
    error = m_ParseError;
    return std::move(m_Parsed);
}

void ScenePreload::Run(std::string sceneName, SceneSource source) {
    // Log lines from this thread are collected in m_HeldLog until Install writes them out.
    Log::HoldOnThisThread(&m_HeldLog);
    // The source runs on the worker here, so it must be callable away from the main thread.
    m_Document = source ? source(sceneName) : std::nullopt;
    if (m_Document) {
        auto doc = std::make_unique<nlohmann::json>();
        // A document that is no scene is refused by the activation, with the reason; nothing to find.
        if (DocumentReader::Parse(*m_Document, *doc, m_ParseError)) {
            Walk(doc.get());
            m_Parsed = std::move(doc);
        }
        DecodeAll();
    }
    Log::HoldOnThisThread(nullptr);
    // Has to stay the last step: the release store makes all earlier writes visible to a thread
    // that sees true in Finished().
    m_Finished.store(true, std::memory_order_release);
}

void ScenePreload::RunNames(const std::vector<std::string>& names) {
    Log::HoldOnThisThread(&m_HeldLog);
    for (const std::string& name : names)
        Consider(name);
    DecodeAll();
    Log::HoldOnThisThread(nullptr);
    m_Finished.store(true, std::memory_order_release);
}

// Offers every string value it reaches to Consider, but no keys. An object's "type" also brings in
// the names listed for that type and selects its picks.
void ScenePreload::Walk(const void* node) {
    const nlohmann::json& json = *static_cast<const nlohmann::json*>(node);
    if (json.is_string()) {
        Consider(json.get_ref<const std::string&>());
    } else if (json.is_object()) {
        const std::map<std::string, std::vector<int>>* picks = nullptr;
        if (auto type = json.find("type"); type != json.end() && type->is_string()) {
            const std::string& typeName = type->get_ref<const std::string&>();
            if (auto names = m_TypePreloads.find(typeName); names != m_TypePreloads.end())
                for (const std::string& name : names->second)
                    Consider(name);
            if (auto found = m_TypePicks.find(typeName); found != m_TypePicks.end()) picks = &found->second;
        }
        WalkComponent(&json, picks);
    } else if (json.is_array()) {
        for (const auto& item : json)
            Walk(&item);
    }
}

void ScenePreload::WalkComponent(const void* node, const std::map<std::string, std::vector<int>>* picks) {
    const nlohmann::json& json = *static_cast<const nlohmann::json*>(node);
    for (const auto& item : json.items()) {
        const std::vector<int>* entries = nullptr;
        if (picks)
            if (auto picked = picks->find(item.key()); picked != picks->end()) entries = &picked->second;
        // A field without picks, or one that is not a list, is walked whole.
        if (!entries || !item.value().is_array()) {
            Walk(&item.value());
            continue;
        }
        // The entries the code will not take (the cars not driven) are not read at all. An index the
        // list lacks stands for its first entry, as the code falls back to it.
        const std::size_t count = item.value().size();
        // In a list of four, the entries 1, 7 and -1 walk the items 1, 0 and 0; the repeat adds
        // nothing, as m_Seen already holds its names.
        for (int entry : *entries)
            if (count > 0)
                Walk(&item.value()[entry >= 0 && std::size_t(entry) < count ? std::size_t(entry) : 0]);
    }
}

void ScenePreload::Consider(const std::string& text) {
    // m_Seen also ends the recursion when two documents name each other.
    if (!MayBeResourceName(text) || !m_Seen.insert(text).second) return;
    // "Textures/Props#Grass" is a region of the picture "Textures/Props".
    const std::string name = text.substr(0, text.find('#'));
    std::vector<std::string> candidates{name};
    if (name.find('/') == std::string::npos)
        for (const std::string& folder : g_BareNameFolders)
            candidates.push_back(folder + name);
    for (const std::string& path : candidates) {
        // The text itself was inserted above, so without the first test a plain name would be
        // skipped as seen. "Textures/Props#Rock" after "Textures/Props#Grass" stops here, as their
        // picture is already in.
        if (path != text && !m_Seen.insert(path).second) continue;
        // The loop goes on after a match: one path can be found as several kinds.
        for (const KindInfo& kind : Kinds()) {
            if (!path.starts_with(kind.folder) || !Resources::Locate(path, kind.endings)) continue;
            if (kind.children) {
                // Documents are read here, at once: what they name is looked for in turn.
                std::shared_ptr<void> doc = kind.load(path);
                if (!doc) continue;
                // The document is already loaded, so DecodeAll leaves it out.
                m_Found.push_back({&kind, path, false, doc});
                Walk(kind.children(doc.get()));
            } else {
                m_Found.push_back({&kind, path, m_Cached.count({kind.type, path}) != 0, nullptr});
            }
        }
    }
}

void ScenePreload::DecodeAll() {
    // Pointers into m_Found hold because nothing is added to it any more.
    std::vector<Found*> jobs;
    for (Found& f : m_Found)
        if (!f.wasCached && !f.resource) jobs.push_back(&f);
    std::atomic<std::size_t> next{0};
    auto worker = [&](std::vector<Log::HeldLine>* log) {
        Log::HoldOnThisThread(log);
        // The atomic counter gives each index to one thread, which writes only that entry, so no
        // lock is needed.
        for (std::size_t i; (i = next++) < jobs.size();)
            jobs[i]->resource = jobs[i]->kind->load(jobs[i]->path);
        Log::HoldOnThisThread(nullptr);
    };
    const unsigned threads = DecodeThreads(jobs.size());
    std::vector<std::vector<Log::HeldLine>> logs(threads);
    std::vector<std::thread> pool;
    // Starts at 1 because the calling thread does share 0 itself: three threads mean two in the
    // pool.
    for (unsigned t = 1; t < threads; ++t)
        pool.emplace_back(worker, &logs[t]);
    if (threads > 0) worker(&logs[0]);
    for (std::thread& t : pool)
        t.join();
    for (auto& log : logs)
        m_HeldLog.insert(m_HeldLog.end(), log.begin(), log.end());
}

bool ScenePreload::Install(std::size_t budgetBytes) {
    if (!Finished()) return false;
    if (m_Installed == 0 && !m_HeldLog.empty()) {
        Log::WriteHeld(m_HeldLog);
        m_HeldLog.clear();
    }
    std::size_t spent = 0;
    while (m_Installed < m_Found.size()) {
        Found& f = m_Found[m_Installed];
        // Kinds without a prepare step cost no budget and still pass when it is spent. The test
        // also keeps budgetBytes - spent below from wrapping around.
        if (f.kind->prepare && spent >= budgetBytes) break;
        // Still set from an earlier call when an upload was only partly done; it then goes on from
        // there.
        if (!f.adopted) {
            // Asks with nothing in hand first; the decoded resource is handed over only if this
            // comes back empty.
            f.adopted = f.kind->adoptInCache(f.path, nullptr);
            if (!f.adopted) {
                // Cached at the start but unloaded meanwhile: it loads here, as it would have anyway.
                if (f.wasCached) f.resource = f.kind->load(f.path);
                f.adopted = f.kind->adoptInCache(f.path, std::move(f.resource));
            }
            // Frees the decoded copy that was not needed because the first attempt succeeded.
            f.resource.reset();
        }
        if (f.adopted && f.kind->prepare) {
            const Adopted step = f.kind->prepare(f.adopted.get(), budgetBytes - spent);
            spent += step.bytes;
            if (!step.done) break; // the rest of it in the next frame
        }
        // A resource that could not be adopted is counted but not held, so one bad file doesn't
        // stall the rest.
        if (f.adopted) m_Held.push_back(std::move(f.adopted));
        ++m_Installed;
    }
    return m_Installed == m_Found.size();
}

} // namespace eng
