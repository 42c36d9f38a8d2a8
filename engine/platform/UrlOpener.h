#pragma once
// Opens web and store addresses for the player (review pages, store pages, the privacy policy).
// Only https, http and market addresses go out; each one that does is traced as `url ADDRESS`.
// The platform part is a backend: the desktop hands the address to SDL, headless runs open nothing.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace eng {

class UrlOpener {
public:
    /// Hands the address to the platform; returns whether the platform took it.
    using Backend = std::function<bool(const std::string& address)>;

    /// Opens `address` when its scheme is https, http or market (any letter case); anything else is
    /// refused with a warning on the log. Returns true when the address was accepted and, if a
    /// backend is set, the backend took it.
    static bool Open(std::string_view address);
    /// Longest address accepted (store and web pages are far shorter).
    static constexpr size_t MaxLength = 2048;

    /// Whether `address` would be accepted: an allowed scheme, something after it, at most
    /// MaxLength characters, plain printable ASCII without spaces, quotes, backslashes, backticks,
    /// braces, pipes, carets or angle brackets.
    static bool IsAllowed(std::string_view address);
    /// Sets the platform's opener; an empty backend (the default, and headless runs) opens nothing.
    static void SetBackend(Backend backend);
};

} // namespace eng
