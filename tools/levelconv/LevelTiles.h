#pragma once
// The tilesets level maps place pictures from: each tile is a picture of ours (an atlas region or a
// whole texture, cut out for the editor) with the object type and fields an object made from it gets.
#include <filesystem>
#include <map>
#include <string>

namespace levelconv {

/// File path (under `contentDir`/Levels) to its contents: the tilesets ("NAME.tsj") and their pictures
/// ("Tiles/NAME/TILE.png"), made from the pictures under `contentDir`/Textures.
std::map<std::filesystem::path, std::string> Tilesets(const std::filesystem::path& contentDir,
                                                      std::string& problem);

} // namespace levelconv
