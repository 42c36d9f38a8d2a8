/*
 * Holds process-wide settings in file-local variables, which the getters and setters read and
 * replace without any locking. The string getters return references to those variables, so a later
 * set changes what a kept reference shows. Host calls go through a replaceable callback, and
 * without one they are only logged and traced.
 */
#include "engine/core/Platform.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/core/Trace.h"

#include <algorithm>

namespace eng {

namespace {
SystemLanguage g_Language = SystemLanguage::English;
int g_TargetFrameRate = -1;
std::string g_DataDir = ".";
std::string g_Channel;
std::string g_AdServer;
Platform::HostCall g_HostCall;
} // namespace

PlatformKind Platform::Kind() {
#if defined(__ANDROID__)
    return PlatformKind::Android;
#elif defined(__APPLE__)
    return PlatformKind::MacOS;
#elif defined(_WIN32)
    return PlatformKind::Windows;
#else
    return PlatformKind::Linux;
#endif
}

SystemLanguage Platform::Language() {
    return g_Language;
}
void Platform::SetLanguage(SystemLanguage language) {
    g_Language = language;
}

SystemLanguage Platform::LanguageFromCode(std::string_view code) {
    // Lowercasing and turning underscores into dashes lets one set of comparisons serve both
    // spellings: "zh_TW" becomes "zh-tw".
    std::string c = AsciiLower(code);
    std::replace(c.begin(), c.end(), '_', '-');
    // Must come before the "zh-" prefix test below, which would otherwise report these codes as
    // simplified.
    if (c == "zh-hant" || c == "zh-tw" || c == "zh-hk" || c == "zh-mo")
        return SystemLanguage::ChineseTraditional;
    // The dash in the prefix keeps out longer codes that merely begin with the same letters;
    // "zh_CN" arrives as "zh-cn" and matches.
    if (c == "zh" || c.starts_with("zh-")) return SystemLanguage::ChineseSimplified;
    if (c == "en" || c.starts_with("en-")) return SystemLanguage::English;
    return SystemLanguage::Unknown;
}

int Platform::TargetFrameRate() {
    return g_TargetFrameRate;
}
void Platform::SetTargetFrameRate(int fps) {
    g_TargetFrameRate = fps;
}
const std::string& Platform::DataDir() {
    return g_DataDir;
}
void Platform::SetDataDir(std::string dir) {
    g_DataDir = std::move(dir);
}
const std::string& Platform::Channel() {
    return g_Channel;
}
void Platform::SetChannel(std::string channel) {
    g_Channel = std::move(channel);
}
const std::string& Platform::AdServer() {
    return g_AdServer;
}
void Platform::SetAdServer(std::string root) {
    g_AdServer = std::move(root);
}

void Platform::CallHostMethod(std::string_view method) {
    if (g_HostCall) {
        // A failed call is only logged, and the trace entry is written either way, so callers
        // cannot tell the outcome.
        if (!g_HostCall(method)) Log::Warning("The host activity could not run " + std::string(method));
        Trace::Emit("host-call", method);
        return;
    }
    Log::Info("No host activity on this platform; skipped " + std::string(method));
    Trace::Emit("host-call", method);
}

void Platform::SetHostCallBackend(HostCall call) {
    g_HostCall = std::move(call);
}

} // namespace eng
