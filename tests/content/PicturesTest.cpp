// The generated pictures: they decode, atlases are consistent, the sizes and names the game and
// the scenes rely on are there, the car bodies' alpha is a usable paint mask, and the committed
// files are exactly what the generator draws.
#include "Art.h"

#include <cairo.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// Root of the committed content that the tests below read. Files are turned into plain pixels or a
// parsed document first, and a picture or atlas region is then looked up by the name scenes use,
// so most checks compare sizes or alpha values. The last two tests work the other way round: they
// run the generator into a temporary directory and compare its files byte for byte with the
// committed ones.
const fs::path Content = TOYCARS_CONTENT;

// A decoded picture whose rows are packed without padding, so pixel (x, y) is at y * W + x.
// Alpha() does no range check; callers keep x in 0..W-1 and y in 0..H-1.
struct Png {
    int W = 0, H = 0;
    std::vector<uint32_t> Pixels; ///< premultiplied ARGB, rows top to bottom
    // Alpha is the top byte: 0xff000000 gives 255. The index is computed as size_t so that a large
    // picture can't overflow int.
    int Alpha(int x, int y) const { return static_cast<int>(Pixels[static_cast<size_t>(y) * W + x] >> 24); }
};

// Returns false and leaves `out` untouched when the file is missing or doesn't decode. Cairo
// reports such errors through a surface with an error status, not a null pointer, so the surface
// is destroyed on both paths.
bool LoadPng(const fs::path& path, Png& out) {
    cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
    const bool ok = cairo_surface_status(s) == CAIRO_STATUS_SUCCESS;
    if (ok) {
        // Cairo requires a flush before its pixel memory is read directly.
        cairo_surface_flush(s);
        out.W = cairo_image_surface_get_width(s);
        out.H = cairo_image_surface_get_height(s);
        // The stride is in bytes and may be larger than W * 4. That is why the loop finds each row
        // by a byte offset and only then reads 32-bit pixels; this copy is what removes the
        // padding.
        const int stride = cairo_image_surface_get_stride(s);
        const unsigned char* data = cairo_image_surface_get_data(s);
        const cairo_format_t format = cairo_image_surface_get_format(s);
        out.Pixels.resize(static_cast<size_t>(out.W) * out.H);
        for (int y = 0; y < out.H; ++y)
            for (int x = 0; x < out.W; ++x) {
                uint32_t v = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride)[x];
                // In this format the top byte is undefined. Setting it to 255 lets pictures stored
                // without alpha count as fully opaque in the alpha checks.
                if (format == CAIRO_FORMAT_RGB24) v |= 0xff000000u;
                out.Pixels[static_cast<size_t>(y) * out.W + x] = v;
            }
    }
    cairo_surface_destroy(s);
    return ok;
}

// Matches the end of the whole path instead of its extension, because the extension of
// "Hud.atlas.json" is only ".json". A path must be longer than the ending itself to match.
std::vector<fs::path> FilesBelow(const fs::path& dir, const std::string& ending) {
    std::vector<fs::path> out;
    for (const auto& e : fs::recursive_directory_iterator(dir))
        if (e.is_regular_file() && e.path().string().size() > ending.size() &&
            e.path().string().compare(e.path().string().size() - ending.size(), ending.size(), ending) == 0)
            out.push_back(e.path());
    // Directory order is unspecified; sorting makes failures appear in the same order on every
    // run.
    std::sort(out.begin(), out.end());
    return out;
}

// The last argument turns parse exceptions off. A missing or malformed file gives a discarded
// value, for which is_object() is false.
nlohmann::json ReadJson(const fs::path& p) {
    std::ifstream f(p);
    return nlohmann::json::parse(f, nullptr, false);
}

// Binary mode keeps the bytes unchanged. A file that can't be opened reads as an empty string, so
// a comparison alone can't tell a missing file from an empty one.
std::string ReadBytes(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

/// Size of a whole picture or of an atlas region ("Textures/UI/Hud#Home"); {0, 0} if absent.
std::pair<int, int> SizeOf(const std::string& name) {
    // "Textures/UI/Hud#Home" is split at the '#': the part before it leads to
    // Textures/UI/Hud.atlas.json and the part after it, "Home", is the key in that table's
    // regions. A name without '#' is a PNG of its own.
    const size_t hash = name.find('#');
    if (hash == std::string::npos) {
        Png png;
        if (!LoadPng(Content / (name + ".png"), png)) return {0, 0};
        return {png.W, png.H};
    }
    const nlohmann::json doc = ReadJson(Content / (name.substr(0, hash) + ".atlas.json"));
    // The is_object() test must come first, since indexing a discarded document with a key would
    // throw.
    if (!doc.is_object() || !doc["regions"].contains(name.substr(hash + 1))) return {0, 0};
    const auto& r = doc["regions"][name.substr(hash + 1)];
    return {r["w"].get<int>(), r["h"].get<int>()};
}

TEST(Pictures, EveryPngDecodesAndIsNotEmpty) {
    const auto files = FilesBelow(Content, ".png");
    // A lower bound on the count, so that an empty or wrong content directory fails here and
    // doesn't pass by looping over nothing.
    ASSERT_GT(files.size(), 40u);
    for (const fs::path& f : files) {
        Png png;
        ASSERT_TRUE(LoadPng(f, png)) << f;
        EXPECT_GT(png.W, 0) << f;
        // One pixel with any alpha at all is enough to count as drawn.
        bool drawn = false;
        for (uint32_t v : png.Pixels)
            drawn = drawn || (v >> 24) != 0;
        EXPECT_TRUE(drawn) << f << " is fully transparent";
    }
}

TEST(Pictures, AtlasRegionsLieInsideTheirSheetAndHoldAPicture) {
    const auto tables = FilesBelow(Content, ".atlas.json");
    ASSERT_GE(tables.size(), 10u);
    for (const fs::path& t : tables) {
        const nlohmann::json doc = ReadJson(t);
        ASSERT_TRUE(doc.is_object() && doc.contains("regions")) << t;
        std::string sheetPath = t.string();
        // ".atlas.json" has 11 characters, so "Hud.atlas.json" becomes "Hud.png": a sheet lies
        // beside its table under the same base name.
        sheetPath.replace(sheetPath.size() - 11, 11, ".png");
        Png sheet;
        ASSERT_TRUE(LoadPng(sheetPath, sheet)) << sheetPath;
        for (const auto& [name, r] : doc["regions"].items()) {
            const int x = r["x"], y = r["y"], w = r["w"], h = r["h"];
            // x + w is one past the last column, so it may equal the sheet's width: a region at x
            // 352 with w 160 just fits a sheet 512 wide.
            EXPECT_TRUE(x >= 0 && y >= 0 && w > 0 && h > 0 && x + w <= sheet.W && y + h <= sheet.H)
                << t << " " << name;
            // The pivot is a fraction of the region's size, not a pixel position.
            const double px = r["pivot"][0], py = r["pivot"][1];
            EXPECT_TRUE(px >= 0 && px <= 1 && py >= 0 && py <= 1) << t << " " << name;
            int opaque = 0;
            // A failed EXPECT above doesn't end the test, so the loops stop at the sheet's right
            // and bottom edges themselves; otherwise a region reaching too far would read past the
            // pixels.
            for (int yy = y; yy < y + h && yy < sheet.H; ++yy)
                for (int xx = x; xx < x + w && xx < sheet.W; ++xx)
                    opaque += sheet.Alpha(xx, yy) > 0;
            EXPECT_GT(opaque, 0) << t << " " << name << " is empty";
        }
    }
}

// The pictures the first playable game needs, by the name scenes use, with the size each has.
TEST(Pictures, NamedPicturesHaveTheirSizes) {
    const std::map<std::string, std::pair<int, int>> expected = {
        {"Textures/Cars/Body0", {512, 256}},
        {"Textures/Cars/Body1", {512, 256}},
        {"Textures/Cars/Body2", {512, 256}},
        {"Textures/Cars/Body3", {512, 256}},
        {"Textures/Stickers/Star", {128, 128}},
        {"Textures/Stickers/Heart", {128, 128}},
        {"Textures/Level/Sky", {64, 512}},
        {"Textures/Level/Ground", {256, 256}},
        {"Textures/Level/GrassTop", {256, 64}},
        {"Textures/Level/HillsNear", {1024, 300}},
        {"Textures/Level/Objects#Flag", {200, 320}},
        {"Textures/Level/Objects#Coin_0", {100, 100}},
        {"Textures/Level/Clouds#Cloud0", {260, 140}},
        {"Textures/UI/Hud#Home", {160, 160}},
        {"Textures/UI/Hud#HomeOpen", {160, 160}},
        {"Textures/UI/Buttons#Next", {160, 160}},
        {"Textures/UI/Buttons#Previous", {160, 160}},
        {"Textures/UI/Buttons#Finish", {160, 160}},
        {"Textures/UI/Buttons#Add", {160, 160}},
        {"Textures/UI/Buttons#Delete", {160, 160}},
        {"Textures/UI/Garage#Tile", {320, 240}},
        {"Textures/UI/Popups#GatePanel", {760, 520}},
        {"Textures/Title/StudioLogo", {640, 360}},
        {"Textures/Title/GameLogo", {900, 420}},
        {"Textures/Title/TitleEN", {1100, 380}},
        {"Textures/Title/TitleCN", {1000, 300}},
        {"Textures/Title/TitleCN2", {900, 170}},
        {"Textures/Title/TitleShadow", {1000, 120}},
        {"Textures/Factory/Parts#ColorBar", {980, 130}},
        {"Area Paint/Brushes/Brush", {48, 48}},
        {"Area Paint/Brushes/Spray", {64, 64}},
        {"Area Paint/Brushes/Scatter", {28, 28}},
        {"Area Paint/Particles/Sparkle", {32, 32}},
        {"Area Paint/Particles/Confetti", {32, 32}},
    };
    // A picture or region that is absent comes back as {0, 0}, so it shows up here as a size
    // mismatch and the remaining names are still checked.
    for (const auto& [name, size] : expected)
        EXPECT_EQ(SizeOf(name), size) << name;
}

TEST(Pictures, PartFamiliesAreComplete) {
    // The region is a square that reaches 6 pixels beyond the wheel's radius on each side: a
    // radius of 44 would give 100.
    const int wheel = static_cast<int>(2 * (art::WheelRadius + 6));
    for (int i = 0; i < art::WheelKinds; ++i)
        EXPECT_EQ(SizeOf("Textures/Wheels#Wheel" + std::to_string(i)), std::make_pair(wheel, wheel)) << i;
    // The loop above follows WheelKinds, so lowering the constant would only shorten it; this line
    // keeps at least six kinds.
    EXPECT_GE(art::WheelKinds, 6);
    // From here on only presence is checked: SizeOf gives width 0 for a region that isn't in the
    // atlas.
    for (int i = 0; i < 4; ++i)
        EXPECT_NE(SizeOf("Textures/Decorations#TopLight" + std::to_string(i)).first, 0) << i;
    for (int i = 0; i < 3; ++i) {
        EXPECT_NE(SizeOf("Textures/Rockets#Rocket" + std::to_string(i)).first, 0) << i;
        EXPECT_NE(SizeOf("Textures/Decorations#Smoke" + std::to_string(i)).first, 0) << i;
    }
    for (int i = 0; i < 4; ++i)
        EXPECT_NE(SizeOf("Textures/Rockets#RocketFlame_" + std::to_string(i)).first, 0);
    for (int i = 0; i < 8; ++i)
        EXPECT_NE(SizeOf("Textures/Decorations#Prop" + std::to_string(i)).first, 0) << i;
    for (int i = 0; i < art::BodyCount; ++i)
        EXPECT_NE(SizeOf("Textures/UI/Garage#CarButton" + std::to_string(i)).first, 0);
}

TEST(Pictures, EveryDriverMoodHasFramesOfOneSize) {
    const nlohmann::json doc = ReadJson(Content / "Textures/Driver.atlas.json");
    // Declared outside the mood loop on purpose: the first frame found sets the size, and the
    // frames of every later mood must match it too, not just those of their own mood.
    std::pair<int, int> size{0, 0};
    for (const char* mood :
         {"Default", "Drive", "Surprise", "Happy", "Laugh", "Wind", "AO", "Sleep", "Doubt", "AT"}) {
        int frames = 0;
        for (const auto& [name, r] : doc["regions"].items()) {
            // rfind with position 0 tests only the start of the name. The underscore belongs to
            // the prefix, so "Drive" takes "Drive_0" but would not take a name such as "Driver_0".
            if (name.rfind(std::string(mood) + "_", 0) != 0) continue;
            ++frames;
            const std::pair<int, int> s{r["w"].get<int>(), r["h"].get<int>()};
            // Width 0 means that no frame has been seen yet.
            if (size.first == 0) size = s;
            EXPECT_EQ(s, size) << name;
        }
        EXPECT_GE(frames, 2) << mood;
    }
}

TEST(Pictures, CarBodyAlphaMasksTheBodyAndFreesTheWheelArches) {
    const nlohmann::json mounts = ReadJson(Content / "Jsons/CarBodies.json");
    ASSERT_EQ(mounts["bodies"].size(), static_cast<size_t>(art::BodyCount));
    for (const auto& body : mounts["bodies"]) {
        Png png;
        ASSERT_TRUE(LoadPng(Content / (body["picture"].get<std::string>() + ".png"), png));
        for (const char* wheel : {"backWheel", "frontWheel"}) {
            // Wheel mounts are pixels of the body picture with y growing downwards, so y - 40 in
            // the second check below is 40 pixels above the wheel's centre.
            const int x = body[wheel][0], y = body[wheel][1];
            EXPECT_EQ(png.Alpha(x, y), 0) << body["name"] << " " << wheel;
            EXPECT_EQ(png.Alpha(x, y - 40), 0) << body["name"] << " " << wheel << ": the arch must be empty";
        }
        // Between the wheels, just above the sill, is solid body: it takes paint.
        const int mid = (body["backWheel"][0].get<int>() + body["frontWheel"][0].get<int>()) / 2;
        // With wheels at x 120 and 392 the tested column is 256. Alpha must be exactly 255 here,
        // as a partly transparent spot would be a weaker paint mask.
        EXPECT_EQ(png.Alpha(mid, 190), 255) << body["name"];
        EXPECT_EQ(png.Alpha(2, 2), 0) << body["name"] << ": the corner is outside the body";
    }
}

/// The local position of the object named `name` anywhere below `node` in a template; nullopt if absent.
std::optional<std::pair<double, double>> FindPosition(const nlohmann::json& node, const std::string& name) {
    // Searches depth first, testing a node before its children, so the first match in document
    // order wins. An object without a position counts as being at (0, 0), and parents' offsets are
    // not added. `node` must be a JSON object, because value() throws on anything else.
    if (node.value("name", "") == name) {
        const nlohmann::json p = node.value("position", nlohmann::json::array({0, 0}));
        return std::make_pair(p[0].get<double>(), p[1].get<double>());
    }
    for (const auto& child : node.value("children", nlohmann::json::array()))
        if (auto found = FindPosition(child, name)) return found;
    return std::nullopt;
}

// Each car that carries a top light (in the level, in the factory, in the garage photo) puts its
// anchor where the light's base plate rests on the body's outline: not floating above it, not sunk in.
TEST(Pictures, TopLightsRestOnTheirCarsBody) {
    const nlohmann::json bodies = ReadJson(Content / "Jsons/CarBodies.json")["bodies"];
    const nlohmann::json atlas = ReadJson(Content / "Textures/Decorations.atlas.json");
    Png sheet;
    ASSERT_TRUE(LoadPng(Content / "Textures/Decorations.png", sheet));
    // Pixels per unit: turns the templates' positions into picture pixels.
    const double ppu = atlas["ppu"].get<double>();
    for (const auto& body : bodies) {
        const int id = body["id"];
        Png picture;
        ASSERT_TRUE(LoadPng(Content / (body["picture"].get<std::string>() + ".png"), picture));
        // The first row from the top whose alpha is above 128, which skips faint edge pixels. A
        // column that is empty or outside the picture gives picture.H, so a light overhanging the
        // car sees a large gap there and not a contact.
        auto bodyTop = [&](int x) {
            for (int y = 0; y < picture.H; ++y)
                if (x >= 0 && x < picture.W && picture.Alpha(x, y) > 128) return y;
            return picture.H;
        };
        for (const std::string tmpl :
             {"Prefabs/Cars/Car", "Prefabs/Factory/CarModel", "Prefabs/Garage/Tile"}) {
            const auto anchor =
                FindPosition(ReadJson(Content / (tmpl + std::to_string(id) + ".json")), "TopLightPos");
            ASSERT_TRUE(anchor) << tmpl << id;
            for (int kind = 0; kind < 4; ++kind) {
                const auto& r = atlas["regions"]["TopLight" + std::to_string(kind)];
                const int w = r["w"], h = r["h"], rx = r["x"], ry = r["y"];
                // Body picture pixel of the light's top-left corner (body pictures are drawn at `ppu` too).
                const double left = picture.W / 2.0 + anchor->first * ppu - w * r["pivot"][0].get<double>();
                // Here y also changes direction: up in the template, down in the picture. The
                // pivot is counted from the light's bottom, so the part above it is h * (1 -
                // pivot). For height 256, anchor y 0.4, ppu 100 and a light 40 high with pivot 0,
                // this is 128 - 40 - 40 = 48.
                const double top =
                    picture.H / 2.0 - anchor->second * ppu - h * (1 - r["pivot"][1].get<double>());
                int touching = 0, deepest = -picture.H;
                for (int i = 0; i < w; ++i) {
                    // The scan goes downwards and the last hit stays, which leaves the light's
                    // lowest solid row in this column. Columns without one are skipped.
                    int bottom = -1;
                    for (int j = 0; j < h; ++j)
                        if (sheet.Alpha(rx + i, ry + j) > 128) bottom = j;
                    if (bottom < 0) continue;
                    const int x = static_cast<int>(std::lround(left + i));
                    // Negative when the light overlaps the body. With the body's top at 60, a
                    // light ending at row 59 has gap 1, and one ending at 65 has gap -5, which is
                    // 5 pixels deep.
                    const int below = bodyTop(x) - static_cast<int>(std::lround(top + bottom)); // gap, px
                    // Overlapping columns count as touching too; it is the depth limit below that
                    // stops a light from sinking in.
                    if (below <= 2) ++touching;
                    deepest = std::max(deepest, -below);
                }
                const std::string what = tmpl + std::to_string(id) + " with TopLight" + std::to_string(kind);
                EXPECT_GE(touching, 8) << what << ": the light floats above the body";
                EXPECT_LE(deepest, 10) << what << ": the light sinks into the body";
            }
        }
    }
}

TEST(Pictures, CommittedPicturesAreWhatTheGeneratorDraws) {
    // The process id keeps test runs going on at the same time out of each other's directory. It
    // is cleared first because a run that stopped at a failed ASSERT leaves its files behind.
    const fs::path out = fs::temp_directory_path() / ("toycars_artgen_check_" + std::to_string(::getpid()));
    fs::remove_all(out);
    ASSERT_EQ(art::Generate(out.string()), 0);
    int compared = 0;
    // The walk starts from the generated files, so content that doesn't come from the generator
    // needs no counterpart.
    for (const auto& e : fs::recursive_directory_iterator(out)) {
        if (!e.is_regular_file()) continue;
        const fs::path rel = fs::relative(e.path(), out);
        ASSERT_TRUE(fs::exists(Content / rel))
            << rel << " is generated but not committed (run scripts/gen-content.sh)";
        // Comparing inside EXPECT_TRUE keeps the raw picture bytes out of the failure message.
        EXPECT_TRUE(ReadBytes(e.path()) == ReadBytes(Content / rel))
            << rel << " differs from the generator's output (run scripts/gen-content.sh)";
        ++compared;
    }
    EXPECT_GT(compared, 40);
    fs::remove_all(out);
}

TEST(Pictures, CommittedAdCataloguePicturesAreWhatTheGeneratorDraws) {
    const fs::path out =
        fs::temp_directory_path() / ("toycars_adcatalogue_check_" + std::to_string(::getpid()));
    // The catalogue is found from the parent of the content directory. This relies on Content
    // having no trailing slash, since parent_path() would then only strip the slash.
    const fs::path committed = fs::path(Content).parent_path() / "tools/adserver/catalogue";
    fs::remove_all(out);
    ASSERT_EQ(art::DrawAdCatalogue(out.string()), 0);
    int compared = 0;
    for (const auto& e : fs::recursive_directory_iterator(out)) {
        if (!e.is_regular_file()) continue;
        const fs::path rel = fs::relative(e.path(), out);
        // Existence is part of the condition because a missing file reads as an empty string.
        EXPECT_TRUE(fs::exists(committed / rel) && ReadBytes(e.path()) == ReadBytes(committed / rel))
            << rel << " differs from the generator's output (run scripts/gen-content.sh)";
        ++compared;
    }
    // An exact count, unlike the lower bound in the test above: adding or dropping a catalogue
    // picture means changing this number.
    EXPECT_EQ(compared, 40);
    fs::remove_all(out);
}

} // namespace
