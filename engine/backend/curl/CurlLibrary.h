#pragma once
// libcurl, opened the first time a transfer starts rather than when the game starts: the library and
// the TLS stacks it brings in are several megabytes resident, and most sessions (a child playing
// levels) never fetch anything.
#include <curl/curl.h>

namespace eng::curl {

struct CurlLibrary {
    CURL* (*EasyInit)() = nullptr;
    CURLcode (*EasySetopt)(CURL*, CURLoption, ...) = nullptr;
    CURLcode (*EasyPerform)(CURL*) = nullptr;
    CURLcode (*EasyGetinfo)(CURL*, CURLINFO, ...) = nullptr;
    const char* (*EasyStrerror)(CURLcode) = nullptr;
    void (*EasyCleanup)(CURL*) = nullptr;

    /// The library, opened and globally set up on the first call (from any thread); nullptr, with
    /// one error in the log, when it cannot be opened.
    static const CurlLibrary* Get();
};

} // namespace eng::curl
