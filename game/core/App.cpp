/*
 * Gives static access to one root object and its managers. An accessor first makes sure the root
 * exists, instantiating the template if needed, and then reads a process-wide handle. Those
 * handles are filled in Awake, which also applies the command-line overrides, keeps the root
 * across scene changes and works out whether this is the first launch. Since a handle may be
 * empty, each manager accessor can return null.
 */
#include "game/core/App.h"

#include "engine/core/Engine.h"
#include "engine/core/FieldCodecs.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Platform.h"
#include "engine/core/Settings.h"
#include "game/core/MgrAudio.h"
#include "game/core/MgrLevel.h"
#include "game/core/MgrPrefab.h"
#include "game/core/MgrResource.h"
#include "game/core/MgrScene.h"
#include "game/core/MgrTool.h"
#include "game/data/MgrData.h"

namespace {
// Process-wide state. Handles turn empty when their targets die, so a new engine starts afresh.
eng::Ref<App> s_Instance;
eng::Ref<MgrTool> s_Tool;
eng::Ref<MgrData> s_Data;
eng::Ref<MgrResource> s_Resource;
eng::Ref<MgrAudio> s_Audio;
eng::Ref<MgrPrefab> s_Prefab;
eng::Ref<MgrLevel> s_Level;
eng::Ref<MgrScene> s_CurrentScene;
bool s_FirstRun = false;
} // namespace

void App::Describe(eng::Fields<App>& f) {
    f.Add("_FingerGesture", &App::_FingerGesture)
        .Add("_ExportType", &App::_ExportType)
        .Add("_AssetType", &App::_AssetType)
        .Add("_AppID", &App::_AppID)
        .Add("_RateUrlApplePay", &App::_RateUrlApplePay)
        .Add("_RateUrlGoogleFree", &App::_RateUrlGoogleFree)
        .Add("_RateUrlAmazonFree", &App::_RateUrlAmazonFree)
        .Add("_RateUrlHuaWeiFree", &App::_RateUrlHuaWeiFree)
        .Add("_RateUrlGooglePaid", &App::_RateUrlGooglePaid)
        .Add("_RateUrlAmazonPaid", &App::_RateUrlAmazonPaid)
        .Add("_RateUrlHuaWeiPaid", &App::_RateUrlHuaWeiPaid)
        .Add("_Debug", &App::_Debug)
        .Add("_AdServerMain", &App::_AdServerMain)
        .Add("_AdServerInternational1", &App::_AdServerInternational1)
        .Add("_AdServerInternational2", &App::_AdServerInternational2)
        .Add("_AdServerInternational3", &App::_AdServerInternational3)
        .Add("_AdServerChina1", &App::_AdServerChina1)
        .Add("_AdServerChina2", &App::_AdServerChina2)
        .Add("_CountryCode", &App::_CountryCode);
}

// The template is instantiated only when no App is alive. When the template is missing the result
// is null, and the next call tries again.
App* App::Instance() {
    if (App* live = s_Instance.Get()) return live;
    eng::Object* root = eng::Instantiate(std::string("App"));
    if (!root) {
        eng::Log::Error("The root template \"App\" is missing");
        return nullptr;
    }
    root->SetName("App");
    if (App* app = root->GetComponent<App>()) s_Instance = app;
    return s_Instance.Get();
}

// Not a plain query: asking creates the root when there is none. The accessors below call it for
// that effect and drop the answer.
bool App::Exists() {
    return Instance() != nullptr;
}

MgrTool* App::Tool() {
    Exists();
    return s_Tool.Get();
}
MgrData* App::Data() {
    Exists();
    return s_Data.Get();
}
MgrResource* App::Resource() {
    Exists();
    return s_Resource.Get();
}
MgrAudio* App::Audio() {
    Exists();
    return s_Audio.Get();
}
MgrPrefab* App::Prefab() {
    Exists();
    return s_Prefab.Get();
}
MgrLevel* App::Level() {
    Exists();
    return s_Level.Get();
}

MgrScene* App::CurrentScene() {
    if (MgrScene* live = s_CurrentScene.Get()) return live;
    eng::Object* holder = eng::Object::Create("MgrScene");
    holder->AddComponent<MgrScene>(); // registers itself as it wakes
    return s_CurrentScene.Get();
}

// The latest controller registered wins; a null one is refused and leaves the current one in
// place.
void App::RegisterScene(MgrScene* controller) {
    if (!controller) {
        LogError("MgrScene Error!");
        return;
    }
    Exists();
    s_CurrentScene = controller;
}

void App::Log(std::string_view message) {
    eng::Log::Info(message);
}
void App::LogWarning(std::string_view message) {
    eng::Log::Warning(message);
}
void App::LogError(std::string_view message) {
    eng::Log::Error(message);
}
bool App::FirstRun() {
    return s_FirstRun;
}

const std::string& App::RateUrl() const {
    switch (_ExportType) {
    case ExportType::GoogleFree:
        return _RateUrlGoogleFree;
    case ExportType::GooglePaid:
        return _RateUrlGooglePaid;
    case ExportType::AmazonFree:
        return _RateUrlAmazonFree;
    case ExportType::AmazonPaid:
        return _RateUrlAmazonPaid;
    case ExportType::HuaWeiFree:
        return _RateUrlHuaWeiFree;
    case ExportType::HuaWeiPaid:
        return _RateUrlHuaWeiPaid;
    case ExportType::ApplePay:
        return _RateUrlApplePay;
    }
    return _RateUrlGoogleFree;
}

// A manager already present under the root is kept with the values it was given there; otherwise a
// child object called `name` is made to carry a new one.
template <class T> T* App::GetOrAddManager(const char* name) {
    if (T* found = GetObject().GetComponentInChildren<T>(true)) return found;
    eng::Object* holder = eng::Object::Create(name, &GetObject());
    return holder->AddComponent<T>();
}

void App::ApplyChannelOverride() {
    const std::string& channel = eng::Platform::Channel();
    if (channel.empty()) return;
    // The match is exact, capitals included: "AmazonPaid" finds the pair {3, "AmazonPaid"} and
    // gives ExportType(3), while "amazonpaid" only brings the warning below.
    for (auto& [value, name] : EnumNames(_ExportType))
        if (channel == name) {
            _ExportType = ExportType(value);
            return;
        }
    LogWarning("Unknown store channel \"" + channel + "\"; keeping " + ExportTypeName(_ExportType));
}

void App::ApplyAdServerOverride() {
    const std::string& server = eng::Platform::AdServer();
    if (server.empty()) return;
    for (std::string* root : {&_AdServerMain, &_AdServerInternational1, &_AdServerInternational2,
                              &_AdServerInternational3, &_AdServerChina1, &_AdServerChina2})
        *root = server;
}

void App::Awake() {
    // Set before the managers are made, so code that asks for App meanwhile gets this root instead
    // of instantiating another.
    if (!s_Instance) s_Instance = this;
    ApplyChannelOverride();
    ApplyAdServerOverride();
    eng::Engine::Get().Scenes().DontDestroyOnLoad(GetObject());
    eng::Log::SetEnabled(_Debug);
    if (_FingerGesture) eng::Instantiate(_FingerGesture.Get());

    eng::Object* dataHolder = GetObject().FindChild("MgrData");
    // Unlike the managers below, this one is not made on demand: without a child "MgrData" that
    // carries the component the handle stays null.
    s_Data = dataHolder ? dataHolder->GetComponent<MgrData>() : nullptr;
    s_Tool = GetOrAddManager<MgrTool>("MgrTool");
    s_Resource = GetOrAddManager<MgrResource>("MgrResource");
    s_Audio = GetOrAddManager<MgrAudio>("MgrAudio");
    s_Prefab = GetOrAddManager<MgrPrefab>("MgrPrefab");
    s_Level = GetOrAddManager<MgrLevel>("MgrLevel");
    // The painted car is decoded on a worker while the screen is covered for a scene change.
    if (MgrData* data = s_Data.Get(); data && s_Level)
        s_Level->SceneSwitching.Add(*data, &MgrData::PrefetchBodyPicture);

    if (eng::Platform::IsMobile()) eng::Platform::SetTargetFrameRate(60);

    // Only the key's presence counts, not the stored text. The first launch finds no key, sets the
    // flag and writes the key; the second finds it and reports false.
    if (!eng::Settings::HasKey("FirstRun")) {
        s_FirstRun = true;
        eng::Settings::SetString("FirstRun", "false");
    } else {
        s_FirstRun = false;
    }
    // Must stay after ApplyChannelOverride, so that a channel given on the command line decides
    // here too.
    if (_ExportType == ExportType::HuaWeiFree) eng::Platform::CallHostMethod("HWCheckUpdate");
}
