// Feeds arbitrary JSON documents to the level converter as maps: whatever it gets, it either converts
// or names problems; nothing may crash, hang or read out of bounds.
#include "LevelFiles.h"
#include "MapConverter.h"

#include "engine/EngineTypes.h"
#include "game/GameTypes.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool registered = [] {
        eng::RegisterEngineTypes();
        RegisterGameTypes();
        return true;
    }();
    (void)registered;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const nlohmann::json map = nlohmann::json::parse(text, nullptr, false);
    if (map.is_discarded()) return 0;
    // Tilesets and templates come from the fixtures and the real content, as for the committed maps.
    const levelconv::Conversion c =
        levelconv::ConvertMap(map, "fuzz.tmj", TOYCARS_FIXTURES "/levels", TOYCARS_CONTENT);
    if (c.Ok() && !c.scene.contains("objects")) std::abort();
    if (!c.Ok() && c.problems.front().rfind("fuzz.tmj: ", 0) != 0)
        std::abort(); // every problem names the map
    return 0;
}
