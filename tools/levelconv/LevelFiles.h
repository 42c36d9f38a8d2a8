#pragma once
// Everything the converter makes for a content folder: one scene per level map (Levels/NAME.tmj to
// Scenes/NAME.json), the tilesets, the editor's project file and the object types it offers.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace levelconv {

inline constexpr const char* ProjectFileName = "Levels.tiled-project";
inline constexpr const char* ObjectTypesFileName = "objecttypes.json";

/// Every map under `contentDir`/Levels, in name order.
std::vector<std::filesystem::path> LevelMaps(const std::filesystem::path& contentDir);
/// The committed files made from the content: scenes and tilesets, by path (under `contentDir`). A
/// map with problems adds them to `problems` and no scene.
std::map<std::filesystem::path, std::string> Outputs(const std::filesystem::path& contentDir,
                                                     std::vector<std::string>& problems);
/// The editor's project file and object types. They follow every component type and field of the
/// code, so they are made for editing and not committed.
std::map<std::filesystem::path, std::string> ProjectOutputs(const std::filesystem::path& contentDir);

} // namespace levelconv
