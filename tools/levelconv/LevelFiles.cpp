#include "LevelFiles.h"

#include "LevelTiles.h"
#include "MapConverter.h"
#include "ProjectFile.h"

#include <algorithm>

namespace levelconv {

namespace fs = std::filesystem;

std::vector<fs::path> LevelMaps(const fs::path& contentDir) {
    std::vector<fs::path> out;
    const fs::path dir = contentDir / "Levels";
    if (fs::is_directory(dir))
        for (const auto& e : fs::directory_iterator(dir))
            if (e.is_regular_file() && e.path().extension() == ".tmj") out.push_back(e.path());
    std::sort(out.begin(), out.end());
    return out;
}

std::map<fs::path, std::string> Outputs(const fs::path& contentDir, std::vector<std::string>& problems) {
    std::string tileProblem;
    std::map<fs::path, std::string> out = Tilesets(contentDir, tileProblem);
    if (!tileProblem.empty()) problems.push_back(tileProblem);
    for (const fs::path& map : LevelMaps(contentDir.lexically_normal())) {
        Conversion c = ConvertMapFile(map, contentDir, out);
        problems.insert(problems.end(), c.problems.begin(), c.problems.end());
        if (c.Ok()) out[contentDir / "Scenes" / (map.stem().string() + ".json")] = SceneText(c.scene);
    }
    return out;
}

std::map<fs::path, std::string> ProjectOutputs(const fs::path& contentDir) {
    return {{contentDir / "Levels" / ProjectFileName, ProjectFile(ObjectTypesFileName).dump(4) + "\n"},
            {contentDir / "Levels" / ObjectTypesFileName, ObjectTypes(contentDir).dump(4) + "\n"}};
}

} // namespace levelconv
