/*
 * Makes the level editor's tilesets: a PNG per tile and a JSON table per set, returned as path and
 * content. Specs lists the tiles, with the props taken from the atlas tables and the level objects
 * fixed in code; CutPicture draws each one with cairo; Tilesets gives them ids and writes the
 * tables. A tile's id is its place in the list, so the order in Specs is part of the output that
 * maps refer to.
 */
#include "LevelTiles.h"

#include <cairo.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace levelconv {

namespace fs = std::filesystem;
using json = nlohmann::json;
using ojson = nlohmann::ordered_json;

namespace {

constexpr double PixelsPerUnit = 100; // the maps' scale, and our pictures' own

// `width` and `height` matter only for a picture without '#'; an atlas region keeps the size given
// in its table.
struct TileSpec {
    std::string name;
    std::string picture;          ///< "Textures/Props#Tree0" (an atlas region) or "Textures/Level/HillsNear"
    std::string type;             ///< what an object made from the tile is
    bool setsSprite;              ///< the tile gives the object's `_Sprite`
    double width = 0, height = 0; ///< world size of a whole picture (0: its own)
};

struct TilesetSpec {
    std::string name;
    std::vector<TileSpec> tiles;
};

std::vector<TilesetSpec> Specs(const fs::path& contentDir) {
    // The props are split into sheets by use (Textures/Props and those under Textures/Props/); the
    // tileset keeps one tile per region in name order, so the maps' tile numbers stay put.
    std::map<std::string, std::string> regionSheets;
    // A table that is missing or cannot be parsed gives a discarded value, which is no object, so
    // it adds no tiles. Regions are keyed by name alone, so a name found in two sheets makes one
    // tile.
    auto addSheet = [&](const fs::path& table, const std::string& sheet) {
        std::ifstream in(table);
        const json atlas = json::parse(in, nullptr, false);
        if (!atlas.is_object() || !atlas.contains("regions") || !atlas["regions"].is_object()) return;
        for (auto it = atlas["regions"].begin(); it != atlas["regions"].end(); ++it)
            regionSheets[it.key()] = sheet;
    };
    addSheet(contentDir / "Textures/Props.atlas.json", "Textures/Props");
    const std::string suffix = ".atlas.json";
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(contentDir / "Textures/Props", ec)) {
        // "Trees.atlas.json" gives the sheet "Textures/Props/Trees". A name that is nothing but
        // the suffix is left out, and a missing folder gives no entries.
        const std::string file = entry.path().filename().string();
        if (file.size() > suffix.size() &&
            file.compare(file.size() - suffix.size(), suffix.size(), suffix) == 0)
            addSheet(entry.path(), "Textures/Props/" + file.substr(0, file.size() - suffix.size()));
    }
    TilesetSpec props{"Props", {}};
    for (const auto& [region, sheet] : regionSheets)
        props.tiles.push_back({region, sheet + "#" + region, "SpriteRenderer", true});
    // The order is fixed: with all pictures present Coin has id 0, the clouds 1 to 4, HillsNear 5
    // and Gate 6. A new tile belongs at the end, so that these ids do not move.
    TilesetSpec level{"Level", {}};
    level.tiles.push_back({"Coin", "Textures/Level/Objects#Coin_0", "Prefabs/Levels/Coin", false});
    for (int i = 0; i < 4; ++i) {
        const std::string cloud = "Cloud" + std::to_string(i);
        level.tiles.push_back({cloud, "Textures/Level/Clouds#" + cloud, "Prefabs/Levels/Cloud", true});
    }
    // The near hills are a textured quad of 15.38 x 6.4 units (see the template).
    level.tiles.push_back(
        {"HillsNear", "Textures/Level/HillsNear", "Prefabs/Levels/HillsNear", false, 15.38, 6.4});
    level.tiles.push_back({"Gate", "Textures/Level/Objects#Gate", "Prefabs/Levels/Destination", false});
    return {props, level};
}

// cairo hands over the PNG in pieces, so each call adds to the string behind `closure`.
cairo_status_t Append(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

/// The tile's picture as PNG bytes; empty when its source is missing.
std::string CutPicture(const fs::path& contentDir, const TileSpec& t, int& w, int& h) {
    // Without a '#' the position is npos and substr returns the whole text as the file name.
    const size_t hash = t.picture.find('#');
    const std::string file = t.picture.substr(0, hash);
    // cairo returns a surface object even when the file cannot be read, with the error in its
    // status. It is therefore never null and has to be destroyed on every path.
    cairo_surface_t* src = cairo_image_surface_create_from_png((contentDir / (file + ".png")).c_str());
    std::string png;
    if (cairo_surface_status(src) == CAIRO_STATUS_SUCCESS) {
        double sx = 0, sy = 0, scaleX = 1, scaleY = 1;
        w = cairo_image_surface_get_width(src);
        h = cairo_image_surface_get_height(src);
        if (hash != std::string::npos) {
            std::ifstream in(contentDir / (file + ".atlas.json"));
            const json atlas = json::parse(in, nullptr, false);
            // A region missing from the table yields null, which the test below turns into an
            // empty result.
            const json region =
                atlas.is_object() ? atlas["regions"].value(t.picture.substr(hash + 1), json()) : json();
            if (!region.is_object()) {
                cairo_surface_destroy(src);
                return {};
            }
            sx = region["x"].get<double>(), sy = region["y"].get<double>();
            w = region["w"].get<int>(), h = region["h"].get<int>();
        } else if (t.width > 0) {
            // The scale needs the source size, so it is worked out before `w` and `h` are
            // overwritten. A source 769 wide for 15.38 units gives 1538 / 769 = 2 and a tile 1538
            // wide. lround keeps a product just below a whole number from losing a pixel.
            scaleX = t.width * PixelsPerUnit / w, scaleY = t.height * PixelsPerUnit / h;
            w = int(std::lround(t.width * PixelsPerUnit)), h = int(std::lround(t.height * PixelsPerUnit));
        }
        cairo_surface_t* dst = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
        cairo_t* cr = cairo_create(dst);
        // The scale has to be set before the source, because cairo ties the source to the
        // transformation in force when it is set.
        cairo_scale(cr, scaleX, scaleY);
        // The negative offset moves the region's corner to the origin: for a region at (64, 32)
        // that source pixel lands on (0, 0), and the size of `dst` cuts off the rest.
        cairo_set_source_surface(cr, src, -sx, -sy);
        cairo_paint(cr);
        cairo_destroy(cr);
        cairo_surface_write_to_png_stream(dst, Append, &png);
        cairo_surface_destroy(dst);
    }
    cairo_surface_destroy(src);
    return png;
}

} // namespace

std::map<fs::path, std::string> Tilesets(const fs::path& contentDir, std::string& problem) {
    std::map<fs::path, std::string> out;
    // Normalised, as Outputs does for the map paths, so that "./content/Levels" and
    // "content/Levels" give the same keys.
    const fs::path levels = (contentDir / "Levels").lexically_normal();
    for (const TilesetSpec& set : Specs(contentDir)) {
        ojson tiles = ojson::array();
        // Starting at 1 keeps the tile size in the table positive for a set without tiles.
        int maxW = 1, maxH = 1;
        for (const TileSpec& t : set.tiles) {
            int w = 0, h = 0;
            std::string png = CutPicture(contentDir, t, w, h);
            if (png.empty()) {
                problem = "no picture " + t.picture + " for the tileset " + set.name;
                // The missing tile is left out and the others are still made. It takes no id, so
                // the tiles after it move down by one.
                continue;
            }
            const std::string image = "Tiles/" + set.name + "/" + t.name + ".png";
            out[levels / image] = std::move(png);
            // The id is the number of tiles already added, which keeps ids dense from 0.
            ojson tile = {{"id", tiles.size()}, {"image", image}, {"imageheight", h}, {"imagewidth", w}};
            if (t.setsSprite)
                tile["properties"] =
                    ojson::array({{{"name", "_Sprite"}, {"type", "string"}, {"value", t.picture}}});
            tile["type"] = t.type;
            tiles.push_back(std::move(tile));
            maxW = std::max(maxW, w), maxH = std::max(maxH, h);
        }
        // Laid out as the editor saves an image collection, so saving it there changes nothing.
        ojson doc = {{"columns", 0},
                     {"grid", {{"height", 1}, {"orientation", "orthogonal"}, {"width", 1}}},
                     {"margin", 0},
                     {"name", set.name},
                     {"objectalignment", "center"},
                     {"spacing", 0},
                     {"tilecount", tiles.size()},
                     {"tiledversion", "1.8.2"},
                     {"tileheight", maxH},
                     {"tiles", std::move(tiles)},
                     {"tilewidth", maxW},
                     {"type", "tileset"},
                     {"version", "1.8"}};
        // In the list above, "tilecount" must stay before "tiles": braced lists are evaluated from
        // left to right, so the size is read before the array is moved away.
        out[levels / (set.name + ".tsj")] = doc.dump(1) + "\n";
    }
    return out;
}

} // namespace levelconv
