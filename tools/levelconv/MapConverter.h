#pragma once
// Turns a level map drawn in the 2D map editor (its JSON map format, ".tmj") into the level's scene
// document. The conventions a map follows are in docs/LEVELS.md.
#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace levelconv {

/// The map property naming the level's card picture on the level select.
inline constexpr const char* CardProperty = "card";

struct Conversion {
    nlohmann::ordered_json scene;
    /// The level's card picture on the level select; empty when the level has no card.
    std::string card;
    /// One line per problem, naming the map, the object and the property; empty when it worked.
    std::vector<std::string> problems;
    bool Ok() const { return problems.empty(); }
};

/// Files not written yet (tilesets made in the same run), by path; they are read instead of the disk.
using PendingFiles = std::map<std::filesystem::path, std::string>;

/// Converts a parsed map. `mapName` is used in messages, `mapDir` finds the map's tilesets and
/// `contentDir` the templates its objects name. Engine and game types must be registered.
Conversion ConvertMap(const nlohmann::json& map, const std::string& mapName,
                      const std::filesystem::path& mapDir, const std::filesystem::path& contentDir,
                      const PendingFiles& pending = {});
/// Reads and converts the map file at `mapFile`.
Conversion ConvertMapFile(const std::filesystem::path& mapFile, const std::filesystem::path& contentDir,
                          const PendingFiles& pending = {});
/// The scene document as the committed files hold it.
std::string SceneText(const nlohmann::ordered_json& scene);

} // namespace levelconv
