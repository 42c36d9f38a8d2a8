/*
 * Loads libcurl at run time and fills a table of function pointers, so callers reach it through
 * CurlLibrary::Get rather than by linking. Open tries the names in order, binds each function and
 * runs the global setup; Get keeps the outcome for the process.
 */
#include "engine/backend/curl/CurlLibrary.h"

#include "engine/core/Log.h"

#include <dlfcn.h>
#include <mutex>
#include <string>

namespace eng::curl {

namespace {

// The versioned name is the one the desktop system installs; the plain one an app package ships.
constexpr const char* LibraryNames[] = {"libcurl.so.4", "libcurl.so"};

template <typename Fn> bool Bind(void* handle, const char* symbol, Fn& fn) {
    fn = reinterpret_cast<Fn>(dlsym(handle, symbol));
    return fn != nullptr;
}

bool Open(CurlLibrary& lib, std::string& error) {
    void* handle = nullptr;
    for (const char* name : LibraryNames)
        if ((handle = dlopen(name, RTLD_NOW | RTLD_LOCAL))) break;
    if (!handle) {
        // dlerror describes the latest failure, so when both names fail the text is about the
        // plain libcurl.so.
        const char* why = dlerror();
        error = why ? why : "not found";
        return false;
    }
    CURLcode (*globalInit)(long) = nullptr;
    if (!Bind(handle, "curl_global_init", globalInit) || !Bind(handle, "curl_easy_init", lib.EasyInit) ||
        !Bind(handle, "curl_easy_setopt", lib.EasySetopt) ||
        !Bind(handle, "curl_easy_perform", lib.EasyPerform) ||
        !Bind(handle, "curl_easy_getinfo", lib.EasyGetinfo) ||
        !Bind(handle, "curl_easy_strerror", lib.EasyStrerror) ||
        !Bind(handle, "curl_easy_cleanup", lib.EasyCleanup)) {
        error = "a function is missing";
        return false;
    }
    // Kept open for the process: transfers may run on any worker until the end.
    if (globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        error = "its global setup failed";
        return false;
    }
    return true;
}

} // namespace

const CurlLibrary* CurlLibrary::Get() {
    static std::once_flag once;
    static CurlLibrary lib;
    static bool ready = false;
    // Threads arriving during the first call wait here until it is done. A failed open is not
    // tried again: later calls get nullptr without another log line, and a half-filled table is
    // never handed out.
    std::call_once(once, [] {
        std::string error;
        ready = Open(lib, error);
        if (!ready) Log::Error("HTTP is unavailable: libcurl could not be opened (" + error + ")");
    });
    return ready ? &lib : nullptr;
}

} // namespace eng::curl
