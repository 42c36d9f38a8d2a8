#pragma once
// Facts about the device the game runs on, and calls into the host platform.
#include <functional>
#include <string>
#include <string_view>

namespace eng {

enum class PlatformKind { Linux, Windows, MacOS, Android, IOS };

/// Device languages, numbered as the game's content expects them.
enum class SystemLanguage {
    Chinese = 6,
    English = 10,
    ChineseSimplified = 40,
    ChineseTraditional = 41,
    Unknown = 42,
};

class Platform {
public:
    static PlatformKind Kind();
    static bool IsMobile() { return Kind() == PlatformKind::Android || Kind() == PlatformKind::IOS; }
    static SystemLanguage Language();
    static void SetLanguage(SystemLanguage language);
    /// Maps "en", "zh", "zh-Hans", "zh-Hant", "zh_CN", ... to a language; Unknown when not understood.
    static SystemLanguage LanguageFromCode(std::string_view code);
    /// Frames per second the main loop aims at; -1 means the platform default.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int fps);
    /// Folder for the save file, pictures and settings.
    static const std::string& DataDir();
    static void SetDataDir(std::string dir);
    /// Store channel name given on the command line (empty when none).
    static const std::string& Channel();
    static void SetChannel(std::string channel);
    /// Root address of a development ad server given on the command line (empty when none).
    static const std::string& AdServer();
    static void SetAdServer(std::string root);
    /// Asks the hosting activity to run a method with no arguments. The desktop has no activity: it logs.
    static void CallHostMethod(std::string_view method);
    /// Where host calls go on a phone (the SDL backend's JNI bridge); returns false when the call failed.
    using HostCall = std::function<bool(std::string_view method)>;
    static void SetHostCallBackend(HostCall call);
};

} // namespace eng
