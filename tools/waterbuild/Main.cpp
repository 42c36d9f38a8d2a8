// waterbuild: shapes the levels' water bodies. Reads a list of recipes
// ([{"out": "Prefabs/Levels/Water/NAME", "object": {...}}]) and writes each built water as the
// template content/OUT.json, which the levels place.
#include "WaterBuild.h"

#include "engine/EngineTypes.h"
#include "engine/core/Engine.h"
#include "game/GameTypes.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>

namespace fs = std::filesystem;

namespace {
/// Stored numbers keep four decimals: the float noise of the build would only bloat the level.
void RoundNumbers(nlohmann::json& j) {
    if (j.is_number_float())
        j = std::round(j.get<double>() * 10000) / 10000;
    else if (j.is_structured())
        for (auto& e : j)
            RoundNumbers(e);
}
} // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::cerr << "usage: waterbuild RECIPES.json CONTENT_DIR [OUT_DIR]\n";
        return 2;
    }
    // Layers and templates are read from CONTENT_DIR; the built templates go to OUT_DIR (by
    // default the same folder).
    const fs::path outDir = argc == 4 ? argv[3] : argv[2];
    std::ifstream in(argv[1]);
    nlohmann::json recipes = nlohmann::json::parse(in, nullptr, false);
    if (!recipes.is_array()) {
        std::cerr << "waterbuild: " << argv[1] << " is not a list of recipes\n";
        return 1;
    }
    eng::EngineConfig config;
    config.headless = true;
    config.contentDir = argv[2];
    config.dataDir = (fs::temp_directory_path() / "waterbuild-data").string();
    eng::Engine engine(config);
    eng::RegisterEngineTypes();
    RegisterGameTypes();
    int failures = 0;
    for (const nlohmann::json& recipe : recipes) {
        std::string out = recipe.value("out", "");
        if (out.empty() || out.find("..") != std::string::npos || !recipe.contains("object")) {
            std::cerr << "waterbuild: a recipe needs \"out\" (a content path) and \"object\"\n";
            ++failures;
            continue;
        }
        std::string error;
        nlohmann::json built = waterbuild::BuildWater(recipe["object"], error);
        if (built.is_null()) {
            std::cerr << "waterbuild: " << out << ": " << error << "\n";
            ++failures;
            continue;
        }
        RoundNumbers(built);
        fs::path file = outDir / (out + ".json");
        fs::create_directories(file.parent_path());
        std::ofstream(file) << built.dump(1) << "\n";
        std::cout << "waterbuild: wrote " << file.string() << "\n";
    }
    return failures == 0 ? 0 : 1;
}
