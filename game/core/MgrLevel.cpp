/*
 * Carries out scene changes as a chain of routines. LoadScene accepts a request and starts
 * ChangeScene, which fetches a bundle if asked, covers the screen or shows the loading scene,
 * clears the old scene's leftovers and switches to the destination. The routines share m_Download,
 * m_Bundle, m_SceneLoad, m_SwitchFailed and m_Failure, so two changes must not run side by side;
 * LoadScene turns requests away while m_Busy is set. A failed change ends in GiveUp or
 * RecoverFromLoading, which drop the bundle and the pending load.
 */
#include "game/core/MgrLevel.h"

#include "engine/bundle/BundleCache.h"
#include "engine/bundle/BundleDownload.h"
#include "engine/bundle/SceneBundle.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Platform.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Trace.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/App.h"
#include "game/core/FadeScene.h"
#include "game/core/MgrAudio.h"
#include "game/core/MgrTool.h"

#include <algorithm>
#include <set>
#include <vector>

namespace {

// The cache version every scene bundle is requested with.
constexpr int kBundleVersion = 0;

// Held inside a function so the set exists on first use, even if a type is registered while
// globals are still being constructed.
std::set<std::string>& ReleasedTypes() {
    static std::set<std::string> names;
    return names;
}

// Goes up the base chain, so registering a base type also releases components of types derived
// from it.
bool IsReleasedType(const eng::TypeInfo& type) {
    auto& names = ReleasedTypes();
    for (const eng::TypeInfo* t = &type; t; t = t->base)
        if (names.count(t->name)) return true;
    return false;
}

bool IsType(const eng::TypeInfo& type, std::string_view name) {
    for (const eng::TypeInfo* t = &type; t; t = t->base)
        if (t->name == name) return true;
    return false;
}

eng::SceneManager& Scenes() {
    return eng::Engine::Get().Scenes();
}

std::string CannotLoad(std::string_view scene) {
    std::string why = "Scene ";
    why += scene;
    why += " couldn't be loaded";
    return why;
}

/// Clears the overlay from where it is, if it covers anything.
void Uncover() {
    FadeScene* fade = FadeScene::Instance();
    if (fade->Alpha() > 0 || fade->Direction() > 0) fade->Begin(fade->Alpha(), -1);
}

} // namespace

void MgrLevel::ReleaseOnSwitch(std::string typeName) {
    ReleasedTypes().insert(std::move(typeName));
}

void MgrLevel::Awake() {
    std::string folder = eng::SceneBundle::PackagedFolder();
    m_StreamingPath =
        eng::Platform::Kind() == eng::PlatformKind::Android ? folder + "/" : "file://" + folder + "/";
}

void MgrLevel::OnEnable() {
    Scenes().SceneLoaded.Add(*this, &MgrLevel::OnSceneLoaded);
}

void MgrLevel::OnDisable() {
    if (eng::Engine::Exists()) Scenes().SceneLoaded.RemoveAll(*this);
}

void MgrLevel::OnDestroy() {
    UnloadBundle();
}

std::string MgrLevel::BundleAddress(std::string_view name) const {
    return m_StreamingPath + std::string(name) + eng::SceneBundle::Ending;
}

// True means the request was accepted, not that the scene has loaded. A call while busy or with a
// mode outside the enum is refused before anything changes.
bool MgrLevel::LoadScene(const std::string& name, float delay, LoadMode mode) {
    if (m_Busy) return false;
    if (int(mode) < int(LoadMode::Default) || int(mode) > int(LoadMode::LoadingCacheStreamFadeInAsync)) {
        eng::Log::Error("Unknown load mode " + std::to_string(int(mode)) + " for scene " + name);
        return false;
    }
    m_Busy = true;

    // The back-key handler of the old scene must not fire during the change.
    if (eng::TypeRegistry::Find("QuitApp")) {
        // Objects are collected first and destroyed after the walk, so the list being walked does
        // not change; the break enters an object once even if it holds two such components.
        std::vector<eng::Object*> holders;
        eng::Engine::Get().ForEachObject([&](eng::Object& o) {
            for (auto& c : o.Components())
                if (IsType(c->Type(), "QuitApp")) {
                    holders.push_back(&o);
                    break;
                }
        });
        for (eng::Object* o : holders)
            eng::Destroy(o);
    }

    m_SceneName = name;
    eng::Scene* active = Scenes().ActiveScene();
    m_FromScene = active ? active->Name() : std::string();
    eng::Trace::Emit("load-requested", name);
    LoadRequested.Raise(name);

    App* app = App::Instance();
    bool bundles = app && app->_AssetType == AssetType::Bundle;
    StartRoutine(ChangeScene(name, delay, SceneChangeSteps::For(mode, bundles)));
    return true;
}

// Has to run while the old scene is still there. Pending sound releases and tool work go first,
// then listeners hear of the switch, and unused resources are unloaded last, when the destroyed
// components no longer hold them.
void MgrLevel::ClearBeforeSwitch() {
    if (MgrAudio* audio = App::Audio()) audio->ForgetKeyed();
    if (MgrTool* tool = App::Tool()) tool->StopAll();
    if (!m_SceneName.empty()) SceneSwitching.Raise(m_SceneName);

    if (!ReleasedTypes().empty()) {
        // Handles, not pointers: destroying one component may take another on the list with it,
        // whose handle then reads empty.
        std::vector<eng::Ref<eng::Component>> doomed;
        eng::Engine::Get().ForEachObject([&](eng::Object& o) {
            for (auto& c : o.Components())
                if (!c->IsDestroying() && IsReleasedType(c->Type())) doomed.emplace_back(c.get());
        });
        for (auto& ref : doomed)
            if (eng::Component* c = ref.Get()) eng::DestroyImmediate(c);
    }
    eng::Resources::UnloadUnused();
}

void MgrLevel::OnSceneLoaded(eng::Scene&) {
    // The delayed call may outlive this manager; the handle then turns empty and nothing is
    // called.
    eng::Ref<MgrLevel> self(this);
    if (MgrTool* tool = App::Tool()) {
        tool->DelayCall(ReleaseDelay, [self] {
            if (self) self->ReleaseBusy();
        });
    }
    eng::BundleCache::Clear();
    eng::Resources::UnloadUnused();
}

// ---- Pieces shared by the routines ----

eng::Routine MgrLevel::SwitchAsync(std::string name) {
    // Routines hand back no result, so success is reported through this flag; callers read it
    // straight after co_await, before another switch resets it.
    m_SwitchFailed = false;
    auto load = Scenes().LoadSceneAsync(name);
    if (!load) {
        m_SwitchFailed = true;
        co_return;
    }
    // The condition is named first: GCC 12 destroys a lambda made inside a co_await expression twice.
    auto loaded = [load] { return load->IsDone(); };
    if (!loaded()) co_await eng::WaitUntil(loaded);
    m_SwitchFailed = load->Failed();
}

eng::Routine MgrLevel::WaitDownload() {
    // A copy of the handle keeps the download alive during the wait even if ReleaseBundle drops
    // the member.
    auto download = m_Download;
    if (!download) co_return;
    auto done = [download] { return download->IsDone(); };
    if (!done()) co_await eng::WaitUntil(done);
}

// Each way to fail leaves its reason in m_Failure for Abandon to log. Mounting comes last, once
// the bundle is known to hold the scene.
bool MgrLevel::MountDownloadedBundle(const std::string& name) {
    if (!m_Download) {
        m_Failure = "No scene bundle download for " + name;
        return false;
    }
    if (!m_Download->Error().empty()) {
        m_Failure = m_Download->Error();
        return false;
    }
    m_Bundle = m_Download->TakeBundle();
    if (!m_Bundle || !m_Bundle->HasScene(name)) {
        m_Failure = "Scene bundle " + m_Download->Address() + " does not hold the scene " + name;
        m_Bundle.reset();
        return false;
    }
    m_Bundle->Mount();
    return true;
}

void MgrLevel::UnloadBundle() {
    if (m_Bundle) m_Bundle->Unload();
    m_Bundle.reset();
}

void MgrLevel::ReleaseBundle() {
    UnloadBundle();
    m_Download.reset();
}

eng::Routine MgrLevel::CoverAndClear() {
    FadeScene::FadeOut();
    co_await eng::WaitSeconds(FadeWait);
    // After the wait, so the cover has had FadeWait seconds to build up before objects start to
    // vanish.
    ClearBeforeSwitch();
}

eng::Routine MgrLevel::ShowLoading() {
    co_await CoverAndClear();
    co_await SwitchAsync(LoadingScene);
    if (m_SwitchFailed) {
        GiveUp(CannotLoad(LoadingScene));
        co_return;
    }
    FadeScene::FadeIn();
}

void MgrLevel::GiveUp(const std::string& why) {
    eng::Log::Error(why);
    ReleaseBundle();
    m_SceneLoad.reset();
    Uncover();
    ReleaseBusy();
}

// The old scene is gone by now, so staying put would leave the player on "Loading". The
// destination's built-in copy is tried first, then the scene the change began in: going from a
// built-in "Garage" to a broken bundle "Level2" with no built-in copy, the target is "Garage".
eng::Routine MgrLevel::RecoverFromLoading(std::string name, bool fadeInAtEnd) {
    eng::Log::Error(m_Failure);
    ReleaseBundle();
    m_SceneLoad.reset();
    std::string target;
    if (Scenes().SceneExists(name))
        target = name;
    else if (!m_FromScene.empty() && m_FromScene != LoadingScene && Scenes().SceneExists(m_FromScene))
        target = m_FromScene;
    if (target.empty()) {
        eng::Log::Warning("Staying on the loading scene: neither " + name + " nor " + m_FromScene +
                          " is built in");
        Uncover();
        ReleaseBusy();
        co_return;
    }
    eng::Log::Warning("Going on to the built-in scene " + target);
    // The loading scene's arrival had OnSceneLoaded schedule ReleaseBusy, which may have run by
    // now, so the flag is raised again for this second change.
    m_Busy = true;
    FadeScene::FadeOut();
    co_await eng::WaitSeconds(FadeWait);
    co_await SwitchAsync(target);
    if (m_SwitchFailed) {
        Uncover();
        ReleaseBusy();
        co_return;
    }
    // The destination uncovers the screen itself when the request asked so; the way back does not.
    if (target != name || fadeInAtEnd) FadeScene::FadeIn();
}

// ---- The scene change ----

void MgrLevel::StartFetch(const std::string& name, SceneFetch fetch) {
    if (fetch == SceneFetch::Download) m_Download = eng::BundleDownload::Start(BundleAddress(name));
    if (fetch == SceneFetch::Cached)
        m_Download = eng::BundleDownload::StartCached(BundleAddress(name), kBundleVersion);
}

eng::Routine MgrLevel::ChangeScene(std::string name, float delay, SceneChangeSteps steps) {
    // The bundle downloads while the delay runs.
    StartFetch(name, steps.fetch);
    co_await eng::WaitSeconds(delay);
    if (steps.viaLoading) {
        co_await ShowLoading();
        // ShowLoading has already called GiveUp, so Abandon must not follow.
        if (m_SwitchFailed) co_return;
    } else if (steps.fadeOut) {
        co_await CoverAndClear();
    } else {
        ClearBeforeSwitch();
    }
    if (steps.fetch != SceneFetch::BuiltIn) {
        // Waited for only now, so a slow download passes behind the loading scene or the cover
        // when the steps ask for one. The bundle must be mounted before the destination is
        // requested by name.
        co_await WaitDownload();
        if (!MountDownloadedBundle(name)) {
            co_await Abandon(name, steps);
            co_return;
        }
    }
    co_await SwitchToDestination(name, steps);
    if (m_SwitchFailed) {
        co_await Abandon(name, steps);
        co_return;
    }
    if (steps.fadeInAtEnd) FadeScene::FadeIn();
    // Only after the switch: until then the scene is still being read from the bundle.
    ReleaseBundle();
    eng::Resources::UnloadUnused();
}

eng::Routine MgrLevel::SwitchToDestination(std::string name, SceneChangeSteps steps) {
    const bool fromBundle = steps.fetch != SceneFetch::BuiltIn;
    m_Failure = fromBundle ? "Scene " + name + " couldn't be loaded from its bundle" : CannotLoad(name);
    if (steps.viaLoading) {
        // "Loading" stays a second when there was no download to wait for; the scene's content is
        // read and decoded meanwhile, so letting it in only builds its objects.
        co_await SwitchWithActivationHeld(name, fromBundle ? 0.0f : 1.0f);
        co_return;
    }
    // Without "Loading" the old scene (or the cover) stays on screen until the new one is read and
    // decoded.
    co_await SwitchAsync(name);
}

eng::Routine MgrLevel::SwitchWithActivationHeld(std::string name, float shownAtLeast) {
    m_SwitchFailed = false;
    m_SceneLoad = Scenes().LoadSceneAsync(name);
    if (!m_SceneLoad) {
        m_SwitchFailed = true;
        co_return;
    }
    m_SceneLoad->allowSceneActivation = false;
    if (shownAtLeast > 0) co_await eng::WaitSeconds(shownAtLeast);
    // While activation is held the load does not complete, so ReadyProgress marks the content as
    // read; IsDone ends the wait for a load that stopped early.
    while (!m_SceneLoad->IsDone() && m_SceneLoad->Progress() < ReadyProgress)
        co_await eng::WaitFrame();
    if (m_SceneLoad->Failed()) {
        m_Failure = "Scene " + name + " couldn't be read" + (shownAtLeast > 0 ? "" : " from its bundle");
        m_SwitchFailed = true;
        co_return;
    }
    FadeScene::FadeOut();
    co_await eng::WaitSeconds(FadeWait);
    m_SceneLoad->allowSceneActivation = true;
    // Activation happens at the start of a frame; never unmount the bundle before it did.
    auto activated = [load = m_SceneLoad] { return load->IsDone(); };
    if (!activated()) co_await eng::WaitUntil(activated);
    m_SwitchFailed = m_SceneLoad->Failed();
    m_SceneLoad.reset();
}

// Only with viaLoading has the loading scene replaced the old one; without it the old scene is
// still in place, and GiveUp merely uncovers it.
eng::Routine MgrLevel::Abandon(std::string name, SceneChangeSteps steps) {
    if (steps.viaLoading)
        co_await RecoverFromLoading(name, steps.fadeInAtEnd);
    else
        GiveUp(m_Failure);
}
