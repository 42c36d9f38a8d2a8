#pragma once
// The game's root object: created on first use from the template "App", survives every scene
// change, owns one of each manager and knows the current scene controller.
#include "engine/core/Asset.h"
#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "game/core/AppTypes.h"

#include <string>
#include <string_view>

class MgrAudio;
class MgrData;
class MgrLevel;
class MgrPrefab;
class MgrResource;
class MgrScene;
class MgrTool;

class App : public eng::Component {
public:
    using Base = eng::Component;
    static constexpr const char* TypeName = "App";
    static void Describe(eng::Fields<App>& f);

    eng::Asset<eng::Template> _FingerGesture;
    ExportType _ExportType = ExportType::GoogleFree;
    AssetType _AssetType = AssetType::Resource;
    int _AppID = 0;
    std::string _RateUrlApplePay, _RateUrlGoogleFree, _RateUrlAmazonFree, _RateUrlHuaWeiFree;
    std::string _RateUrlGooglePaid, _RateUrlAmazonPaid, _RateUrlHuaWeiPaid;
    bool _Debug = true;
    /// The ad server's roots ("https://host/"), by region; all empty (the default) means the game
    /// asks no ad server anything and shows no advertising.
    std::string _AdServerMain, _AdServerInternational1, _AdServerInternational2, _AdServerInternational3;
    std::string _AdServerChina1, _AdServerChina2;
    /// The store's country code ("CN", "US", ...), empty unless the build sets it.
    std::string _CountryCode;

    /// The live root object's App; creates the root from its template when there is none.
    static App* Instance();
    static bool Exists();
    static MgrTool* Tool();
    static MgrData* Data();
    static MgrResource* Resource();
    static MgrAudio* Audio();
    static MgrPrefab* Prefab();
    static MgrLevel* Level();
    /// The registered scene controller, or a new bare one on an object named "MgrScene".
    static MgrScene* CurrentScene();
    static void RegisterScene(MgrScene* controller);
    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    /// True only on the very first launch after installation.
    static bool FirstRun();
    /// The review-page address of the channel this build is published in.
    const std::string& RateUrl() const;

    void Awake() override;

private:
    /// A store channel given on the command line (--channel GoogleFree) replaces `_ExportType`.
    void ApplyChannelOverride();
    /// A development ad server given on the command line (--ad-server) replaces every root.
    void ApplyAdServerOverride();
    template <class T> T* GetOrAddManager(const char* name);
};
