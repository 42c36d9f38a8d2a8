// Feeds arbitrary bytes to the settings reader as the contents of settings.json. Every key it keeps
// must read back as a value or the fallback; nothing may crash, hang or overflow a number.
#include "engine/core/Log.h"
#include "engine/core/Settings.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = [] {
        eng::Log::SetEnabled(false);
        // An empty folder of its own, so that nothing the reader does can reach a real settings file.
        auto folder =
            std::filesystem::temp_directory_path() / ("settings_fuzz_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        eng::Settings::Open(folder.string());
        return true;
    }();
    (void)ready;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    if (!eng::Settings::ReadFrom(text)) return 0;
    auto doc = nlohmann::json::parse(text, nullptr, false);
    if (!doc.is_object()) std::abort(); // accepted text must be an object
    for (auto& [key, value] : doc.items()) {
        if (!eng::Settings::HasKey(key)) continue; // dropped as not a setting
        eng::Settings::GetInt(key, 7);
        if (!std::isfinite(eng::Settings::GetFloat(key, 0.5f))) std::abort();
        eng::Settings::GetString(key, "fallback");
    }
    return 0;
}
