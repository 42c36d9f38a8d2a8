/*
 * Gathers the converter's output in memory as a map from path to file text and writes nothing to
 * disk itself. Outputs makes the tilesets first, because each map conversion is given the map that
 * already holds them, then adds a scene per good level and finally the level select with the cards
 * collected on the way. ProjectOutputs is separate and needs none of this.
 */
#include "LevelFiles.h"

#include "LevelSelect.h"
#include "LevelTiles.h"
#include "MapConverter.h"
#include "ProjectFile.h"

#include <algorithm>
#include <fstream>

namespace levelconv {

namespace fs = std::filesystem;

// A content folder without Levels gives an empty list. Sorting makes the order of conversion and
// of problems repeatable.
std::vector<fs::path> LevelMaps(const fs::path& contentDir) {
    std::vector<fs::path> out;
    const fs::path dir = contentDir / "Levels";
    if (fs::is_directory(dir))
        for (const auto& e : fs::directory_iterator(dir))
            if (e.is_regular_file() && e.path().extension() == ".tmj") out.push_back(e.path());
    std::sort(out.begin(), out.end());
    return out;
}

namespace {

/// The level select with the cards of these levels, or nothing (and a problem) when it cannot be read.
void AddLevelSelect(const fs::path& contentDir, const std::vector<LevelCard>& cards,
                    std::map<fs::path, std::string>& out, std::vector<std::string>& problems) {
    const fs::path path = contentDir / "Scenes" / (std::string(LevelSelectScene) + ".json");
    std::ifstream in(path, std::ios::binary);
    // A file that does not open gives null and bad JSON gives a discarded value; the test below
    // covers both. The ordered type keeps the scene's keys in their order in the file.
    nlohmann::ordered_json scene = in ? nlohmann::ordered_json::parse(in, nullptr, false) : nullptr;
    std::string problem;
    if (scene.is_discarded() || scene.is_null())
        problems.push_back(path.filename().string() + ": cannot read the level select to put the cards in");
    else if (!PutCards(scene, cards, problem))
        problems.push_back(problem);
    else
        out[path] = SceneText(scene);
}

} // namespace

std::map<fs::path, std::string> Outputs(const fs::path& contentDir, std::vector<std::string>& problems) {
    std::string tileProblem;
    std::map<fs::path, std::string> out = Tilesets(contentDir, tileProblem);
    if (!tileProblem.empty()) problems.push_back(tileProblem);
    std::vector<LevelCard> cards;
    const std::vector<fs::path> maps = LevelMaps(contentDir.lexically_normal());
    for (const fs::path& map : maps) {
        Conversion c = ConvertMapFile(map, contentDir, out);
        problems.insert(problems.end(), c.problems.begin(), c.problems.end());
        // A map with problems yields neither scene nor card, and the remaining maps are still
        // converted.
        if (!c.Ok()) continue;
        out[contentDir / "Scenes" / (map.stem().string() + ".json")] = SceneText(c.scene);
        // An empty card name keeps the level off the select; its scene is still made.
        if (!c.card.empty()) cards.push_back({map.stem().string(), c.card});
    }
    // Without maps the level select is left out of the output, so its present cards are not
    // replaced by an empty list.
    if (!maps.empty()) AddLevelSelect(contentDir, cards, out, problems);
    return out;
}

std::map<fs::path, std::string> ProjectOutputs(const fs::path& contentDir) {
    return {{contentDir / "Levels" / ProjectFileName, ProjectFile(ObjectTypesFileName).dump(4) + "\n"},
            {contentDir / "Levels" / ObjectTypesFileName, ObjectTypes(contentDir).dump(4) + "\n"}};
}

} // namespace levelconv
