/*
 * Checks an address against a strict character set and scheme list, traces it, then passes it to
 * the installed backend. Refused addresses reach neither the trace nor the backend.
 */
#include "engine/platform/UrlOpener.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/core/Trace.h"

#include <array>

namespace eng {

namespace {
// Empty until SetBackend() is called; Open() then still traces and reports success.
UrlOpener::Backend g_Backend;

constexpr std::array<std::string_view, 3> kAllowedSchemes{"https", "http", "market"};
// Characters an address never carries unescaped: controls, spaces, quotes, shell and markup marks.
constexpr std::string_view kNeverInAddress = "\"<>\\^`{|}";
constexpr size_t kLoggedLength = 120;

bool AllowedCharacter(unsigned char c) {
    // The bounds drop controls, space, DEL and all non-ASCII bytes; the unsigned type keeps high
    // bytes from comparing as negative.
    if (c <= 0x20 || c >= 0x7f) return false;
    return kNeverInAddress.find(char(c)) == std::string_view::npos;
}

/// The refused address as the log may show it: printable and short.
std::string Printable(std::string_view address) {
    std::string out;
    for (char ch : address.substr(0, kLoggedLength)) {
        auto c = static_cast<unsigned char>(ch);
        // Replacing control characters keeps a refused address from breaking the log line.
        out += (c < 0x20 || c >= 0x7f) ? '?' : ch;
    }
    if (address.size() > kLoggedLength) out += "...";
    return out;
}

} // namespace

bool UrlOpener::IsAllowed(std::string_view address) {
    if (address.size() > MaxLength) return false;
    for (char ch : address)
        if (!AllowedCharacter(static_cast<unsigned char>(ch))) return false;
    size_t colon = address.find(':');
    if (colon == std::string_view::npos || colon + 1 >= address.size()) return false;
    std::string_view scheme = address.substr(0, colon);
    // The scheme must match in full: "httpsx" is not accepted.
    for (std::string_view allowed : kAllowedSchemes)
        if (EqualsIgnoringCase(scheme, allowed)) return true;
    return false;
}

bool UrlOpener::Open(std::string_view address) {
    if (!IsAllowed(address)) {
        Log::Warning("Refused to open the address \"" + Printable(address) +
                     "\": only https, http and market addresses are opened");
        return false;
    }
    std::string text(address);
    Trace::Emit("url", text);
    if (!g_Backend) return true;
    if (g_Backend(text)) return true;
    Log::Warning("The platform could not open " + text);
    return false;
}

void UrlOpener::SetBackend(Backend backend) {
    g_Backend = std::move(backend);
}

} // namespace eng
