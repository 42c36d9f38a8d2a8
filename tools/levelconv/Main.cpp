// levelconv: makes the level scenes from the level maps, and the map editor's project file from our
// type registry. Usage: levelconv [--check] CONTENT_DIR
//   writes Scenes/NAME.json for every Levels/NAME.tmj, the tilesets, and (for editing, not committed)
//   Levels/Levels.tiled-project and Levels/objecttypes.json; with --check writes nothing and fails
//   when a committed scene or tileset differs from what the maps make. `levelconv --map MAP.tmj CONTENT_DIR`
//   prints the scene one map makes.
#include "LevelFiles.h"
#include "MapConverter.h"

#include "engine/EngineTypes.h"
#include "game/GameTypes.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

bool WriteFile(const fs::path& p, const std::string& text) {
    std::error_code ec;
    fs::create_directories(p.parent_path(), ec);
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << text;
    return bool(out.flush());
}

} // namespace

int main(int argc, char** argv) {
    bool check = false;
    std::string content, map;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--check") == 0)
            check = true;
        else if (std::strcmp(argv[i], "--map") == 0 && i + 1 < argc)
            map = argv[++i];
        else
            content = argv[i];
    }
    if (content.empty()) {
        std::fprintf(stderr, "usage: %s [--check] CONTENT_DIR\n", argv[0]);
        return 2;
    }
    eng::RegisterEngineTypes();
    RegisterGameTypes();
    if (!map.empty()) {
        const levelconv::Conversion c = levelconv::ConvertMapFile(map, content);
        for (const std::string& p : c.problems)
            std::fprintf(stderr, "levelconv: %s\n", p.c_str());
        if (c.Ok()) std::fputs(levelconv::SceneText(c.scene).c_str(), stdout);
        return c.Ok() ? 0 : 1;
    }
    std::vector<std::string> problems;
    auto outputs = levelconv::Outputs(content, problems);
    if (!check) outputs.merge(levelconv::ProjectOutputs(content));
    for (const std::string& p : problems)
        std::fprintf(stderr, "levelconv: %s\n", p.c_str());
    int stale = 0;
    for (const auto& [path, text] : outputs) {
        if (check) {
            if (ReadFile(path) != text) {
                std::fprintf(stderr, "levelconv: %s is not what its map makes; run scripts/gen-content.sh\n",
                             path.c_str());
                ++stale;
            }
        } else if (ReadFile(path) != text && !WriteFile(path, text)) {
            std::fprintf(stderr, "levelconv: cannot write %s\n", path.c_str());
            ++stale;
        }
    }
    return problems.empty() && stale == 0 ? 0 : 1;
}
