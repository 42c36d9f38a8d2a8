#include "engine/platform/UrlOpener.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/core/Trace.h"

#include <array>

namespace eng {

namespace {
UrlOpener::Backend g_Backend;

constexpr std::array<std::string_view, 3> kAllowedSchemes{"https", "http", "market"};

} // namespace

bool UrlOpener::IsAllowed(std::string_view address) {
    for (char ch : address) {
        auto c = static_cast<unsigned char>(ch);
        if (c <= 0x20 || c == 0x7f) return false;
    }
    size_t colon = address.find(':');
    if (colon == std::string_view::npos || colon + 1 >= address.size()) return false;
    std::string_view scheme = address.substr(0, colon);
    for (std::string_view allowed : kAllowedSchemes)
        if (EqualsIgnoringCase(scheme, allowed)) return true;
    return false;
}

bool UrlOpener::Open(std::string_view address) {
    if (!IsAllowed(address)) {
        Log::Warning("Refused to open the address \"" + std::string(address) +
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
