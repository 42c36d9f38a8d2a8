#pragma once
// Scene changes: the only way the game changes scenes. A request names the scene, a delay and a
// LoadMode; while a change runs further requests are refused. The change fades the white overlay
// (FadeScene), may pass through the scene "Loading", fetches the scene from its bundle file when the
// build keeps scenes in bundles, and clears the old scene's timed calls, keyed sounds and widget
// graphics right before the switch.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "game/core/LoadMode.h"
#include "game/core/SceneChangeSteps.h"

#include <memory>
#include <string>
#include <string_view>

namespace eng {
class AsyncLoad;
class BundleDownload;
class Scene;
class SceneBundle;
} // namespace eng

class MgrLevel : public eng::Component {
public:
    using Base = eng::Component;
    static constexpr const char* TypeName = "MgrLevel";
    /// The scene shown between two scenes by the Loading... modes.
    static constexpr const char* LoadingScene = "Loading";
    /// Seconds waited after each fade out (a full cover takes a third of a second).
    static constexpr float FadeWait = 0.3f;
    /// Seconds after a scene appeared until new requests are accepted again.
    static constexpr float ReleaseDelay = 0.3f;
    /// A held load counts as ready from this progress on.
    static constexpr float ReadyProgress = 0.85f;

    /// Raised right before the scene is replaced, with the requested name.
    eng::Event<const std::string&> SceneSwitching{"MgrLevel.SceneSwitching"};
    /// Raised when a request is accepted, with the requested name, before any waiting.
    eng::Event<const std::string&> LoadRequested{"MgrLevel.LoadRequested"};

    /// Starts changing to scene `name` after `delay` seconds of game time. Returns false, and does
    /// nothing else, while another change is running.
    bool LoadScene(const std::string& name, float delay, LoadMode mode);
    /// True from an accepted request until 0.3 s after a scene appeared (or a failed change ended).
    bool Busy() const { return m_Busy; }
    void ReleaseBusy() { m_Busy = false; }
    /// The name given to the last accepted request.
    const std::string& SceneName() const { return m_SceneName; }
    /// Base address of the packaged data folder, ending in "/".
    const std::string& StreamingPath() const { return m_StreamingPath; }
    /// Where the bundle file of scene `name` is fetched from.
    std::string BundleAddress(std::string_view name) const;
    /// Runs once per change, right before its first switch: forgets the keyed sounds, drops every
    /// timed call, raises SceneSwitching, destroys the widget graphics and unloads unused content.
    void ClearBeforeSwitch();
    /// Components of the registered type `typeName` (or derived from it) are destroyed before every
    /// switch; the widget toolkit names its sprites, textures and event listeners here.
    static void ReleaseOnSwitch(std::string typeName);

    /// Works out the streaming path.
    void Awake() override;
    /// Listens to the engine's scene-loaded notification while enabled.
    void OnEnable() override;
    void OnDisable() override;
    /// Lets go of a bundle still mounted by a change that was cut short.
    void OnDestroy() override;

private:
    void OnSceneLoaded(eng::Scene& scene);
    /// The one scene change: waits `delay`, then follows `steps` (see SceneChangeSteps).
    eng::Routine ChangeScene(std::string name, float delay, SceneChangeSteps steps);
    /// Starts fetching the destination's bundle when the steps say it comes from one.
    void StartFetch(const std::string& name, SceneFetch fetch);
    /// Switches to the destination the way the steps say; m_SwitchFailed and m_Failure tell.
    eng::Routine SwitchToDestination(std::string name, SceneChangeSteps steps);
    /// Loads `name` with activation held while "Loading" stays shown (`shownAtLeast` seconds or
    /// until its content is in), covers, then lets it in.
    eng::Routine SwitchWithActivationHeld(std::string name, float shownAtLeast);

    /// Switches to `name` asynchronously and waits until it is done; m_SwitchFailed tells.
    eng::Routine SwitchAsync(std::string name);
    eng::Routine WaitDownload();
    /// Takes the finished download's bundle and mounts it; false (with m_Failure set) when the
    /// download failed or the bundle lacks the scene.
    bool MountDownloadedBundle(const std::string& name);
    void UnloadBundle();
    /// Unloads the bundle and lets go of its download.
    void ReleaseBundle();
    /// Covers the screen, waits for the cover, then ClearBeforeSwitch.
    eng::Routine CoverAndClear();
    /// CoverAndClear, shows "Loading" and uncovers it; on failure gives up and sets m_SwitchFailed.
    eng::Routine ShowLoading();
    /// A change that cannot go on (the reason in m_Failure): GiveUp, or RecoverFromLoading once
    /// "Loading" is shown.
    eng::Routine Abandon(std::string name, SceneChangeSteps steps);
    /// Logs why, releases the download, uncovers the screen and accepts requests again. The
    /// current scene stays.
    void GiveUp(const std::string& why);
    /// As GiveUp (the reason in m_Failure) while "Loading" is shown: goes on to the built-in copy of the
    /// destination, or back to the scene the request came from, whichever exists first.
    eng::Routine RecoverFromLoading(std::string name, bool fadeInAtEnd);

    std::string m_StreamingPath;
    bool m_Busy = false;
    std::shared_ptr<eng::BundleDownload> m_Download;
    std::shared_ptr<eng::AsyncLoad> m_SceneLoad;
    std::shared_ptr<eng::SceneBundle> m_Bundle; // mounted while its scene loads
    std::string m_SceneName;
    std::string m_FromScene;
    std::string m_Failure;
    bool m_SwitchFailed = false;
};
