// The level converter: a small map drawn in the map editor (tests/fixtures/levels/kinds.tmx, saved by
// the editor as kinds.tmj) with every kind of object and property gives the expected scene; broken maps
// fail naming the map, the object and the property; the editor is offered only types and fields the
// converter takes; the committed scenes and tilesets are what the converter makes from the maps now.
#include "LevelFiles.h"
#include "LevelSelect.h"
#include "MapConverter.h"
#include "ProjectFile.h"

#include "engine/EngineTypes.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/GameTypes.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

namespace fs = std::filesystem;
using json = nlohmann::json;

namespace {

// Both macros must be string literals: the second is joined to "/levels" by literal concatenation.
const fs::path Content = TOYCARS_CONTENT;
const fs::path Fixtures = TOYCARS_FIXTURES "/levels";

// Binary mode keeps line ends as they are on disk, which the exact text comparison of the
// committed files depends on. A file that cannot be opened gives an empty string, which the JSON
// parser then rejects.
std::string ReadText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Helpers to read the fixture map, reach one object or property in it and convert the result.
// Tests change the parsed map in memory and leave the file alone.
class LevelMaps : public ::testing::Test {
protected:
    // Runs once before the first test of the suite, so the types are not registered again for each
    // test.
    static void SetUpTestSuite() {
        eng::RegisterEngineTypes();
        RegisterGameTypes();
    }
    // Parsed anew at each call, so one test or case cannot spoil the map for the next.
    static json Kinds() { return json::parse(ReadText(Fixtures / "kinds.tmj")); }
    static levelconv::Conversion Convert(const json& map) {
        // The name given here is the one the broken maps look for in their messages.
        return levelconv::ConvertMap(map, "kinds.tmj", Fixtures, Content);
    }
    // Returns a reference into the map, so assigning to it edits the map itself. An unknown id
    // throws, which fails the test instead of leaving the map unbroken.
    static json& Object(json& map, int id) {
        for (json& layer : map["layers"])
            for (json& o : layer["objects"])
                if (o["id"] == id) return o;
        throw std::runtime_error("no object " + std::to_string(id));
    }
    // Works like Object, for one property of an object: a reference to edit through, and a throw
    // when the name is not there.
    static json& Property(json& object, const std::string& name) {
        for (json& p : object["properties"])
            if (p["name"] == name) return p;
        throw std::runtime_error("no property " + name);
    }
};

TEST_F(LevelMaps, EveryKindOfObjectAndPropertyGivesTheExpectedScene) {
    const levelconv::Conversion c = Convert(Kinds());
    ASSERT_TRUE(c.Ok()) << c.problems.front();
    const json expected = json::parse(ReadText(Fixtures / "kinds.json"));
    // Dumping and parsing again gives plain json, which sorts its keys, so the order in which the
    // converter writes them does not matter.
    EXPECT_EQ(json::parse(c.scene.dump()), expected) << levelconv::SceneText(c.scene);

    // Spot checks of what the fixture is about, so a wrong expectation cannot hide a fault.
    const json scene = json::parse(c.scene.dump());
    const json& ground = scene["objects"][0];
    EXPECT_EQ(ground["template"], "Prefabs/Levels/Ground");
    // 500 px are 5 units, so an x of -5 means that OriginX is -10.
    EXPECT_EQ(ground["position"], json({-5, 0, 0})); // OriginX + 500 px at 100 px a unit, y up
    EXPECT_EQ(ground["components"][0]["_Points"], json::parse("[[0,0],[1,0.5],[2.5,0.5],[4,-0.25]]"));
    EXPECT_EQ(ground["components"][1]["_TopColor"], "#336699"); // colour, opaque
    const json& things = scene["objects"][2];
    EXPECT_EQ(things["name"], "Things"); // a layer without TopLevel is an object holding its objects
    const json& coin = things["children"][0];
    // The alpha moves from the front to the end: #80ff0000 in the editor becomes #ff000080.
    EXPECT_EQ(coin["components"][0]["_Color"], "#ff000080"); // the editor's #AARRGGBB
    EXPECT_EQ(coin["components"][1]["_IsTrigger"], false);   // bool, on the template's second component
    const json& tree = things["children"][1];                // a picture tile, flipped and twice as wide
    EXPECT_EQ(tree["scale"], json({2, 1, 1}));
    EXPECT_EQ(tree["components"][0]["_Sprite"], "Textures/Props#Tree0");
    EXPECT_EQ(tree["components"][0]["_FlipX"], true);
    // A turn of 30 degrees in the editor becomes -30 here.
    EXPECT_EQ(scene["objects"][3]["rotation"], -30);                         // the editor turns clockwise
    EXPECT_EQ(scene["objects"][4]["components"][0]["_PreEndTri"], "PreEnd"); // an object reference
    EXPECT_EQ(scene["objects"][5]["components"][0]["_MinXAndY"], json({1.5, 2}));
    EXPECT_EQ(scene["objects"][5]["position"], json({0, 2, -10}));
    // A reference to an object held by a layer's object is written as a path from the top.
    EXPECT_EQ(scene["objects"][7]["components"][0]["_Money"], "Things/Coin");
}

// Loads the converted text into a running engine, which finds what comparing JSON cannot: a scene
// as expected that the game still complains about.
TEST_F(LevelMaps, TheSceneOfAMapLoadsInTheGameWithoutAWarning) {
    const levelconv::Conversion c = Convert(Kinds());
    ASSERT_TRUE(c.Ok());
    TestEngine engine;
    engine.Scenes().ActivateScene("kinds", levelconv::SceneText(c.scene));
    // Stepping comes before the trace is read, so what components log while running is checked
    // along with what loading logs.
    engine.Step(2);
    for (const eng::TraceLine& line : engine.TraceLines())
        EXPECT_FALSE(line.kind == "log" &&
                     (line.detail.rfind("warning", 0) == 0 || line.detail.rfind("error", 0) == 0))
            << line.detail;
    eng::Object* tree = engine.Engine().FindObject("Tree");
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->GetTransform().Position(), (eng::Vector3{4, 2, 0}));
    eng::Object* destination = engine.Engine().FindObject("Destination");
    ASSERT_NE(destination, nullptr);
    EXPECT_NE(engine.Engine().FindObject("Gate"), nullptr); // the template's children came along
}

// Each case makes one change to a fresh copy of the valid map and lists the pieces of text the
// problems must contain. As the unchanged map converts, the failure comes from that change.
TEST_F(LevelMaps, BrokenMapsFailNamingTheMapTheObjectAndTheProperty) {
    struct Case {
        const char* what;
        std::function<void(json&)> breakIt;
        std::vector<std::string> message;
    };
    // Ids are those of the fixture: 1 Ground, 3 Coin, 4 Tree, 5 PreEnd, 6 Destination, 8 Level.
    // Naming object 9 PreEnd as well leaves two objects under the name Destination refers to, and
    // the scene stores references by name.
    const std::vector<Case> cases = {
        {"unknown type",
         [](json& m) { Object(m, 3)["type"] = "Prefabs/Levels/Nothing"; },
         {"kinds.tmj", "'Coin' (id 3)", "unknown type 'Prefabs/Levels/Nothing'"}},
        {"unknown property",
         [](json& m) {
             Object(m, 3)["properties"].push_back({{"name", "_Radus"}, {"type", "float"}, {"value", 1}});
         },
         {"kinds.tmj", "'Coin' (id 3)", "unknown property '_Radus'"}},
        {"property of the wrong kind",
         [](json& m) { Property(Object(m, 3), "_SortingOrder")["type"] = "bool"; },
         {"kinds.tmj", "'Coin' (id 3)", "property '_SortingOrder'"}},
        {"value not of its kind",
         [](json& m) { Property(Object(m, 3), "_SortingOrder")["value"] = "seven"; },
         {"kinds.tmj", "'Coin' (id 3)", "property '_SortingOrder'"}},
        {"reference to a missing object",
         [](json& m) { Property(Object(m, 6), "_PreEndTri")["value"] = 99; },
         {"kinds.tmj", "'Destination' (id 6)", "property '_PreEndTri'", "99"}},
        {"ambiguous reference",
         [](json& m) { Object(m, 9)["name"] = "PreEnd"; },
         {"kinds.tmj", "'Destination' (id 6)", "property '_PreEndTri'", "more than one object"}},
        {"list that is not JSON",
         [](json& m) { Property(Object(m, 8), "_CarPrefabs")["value"] = "[Car0"; },
         {"kinds.tmj", "'Level' (id 8)", "property '_CarPrefabs'", "not JSON"}},
        {"polyline on a type without points",
         [](json& m) { Object(m, 1)["type"] = "Prefabs/Levels/Coin"; },
         {"kinds.tmj", "'Ground' (id 1)", "polyline"}},
        {"object without a type",
         [](json& m) { Object(m, 5)["type"] = ""; },
         {"kinds.tmj", "'PreEnd' (id 5)", "no type"}},
        {"template path leaving content",
         [](json& m) { Object(m, 5)["type"] = "../../etc/passwd"; },
         {"kinds.tmj", "'PreEnd' (id 5)", "unknown type"}},
        {"unknown layer property",
         [](json& m) {
             // Assigned rather than appended, so this is the layer's only property.
             m["layers"][1]["properties"] = json::parse(R"([{"name":"Top","type":"bool","value":true}])");
         },
         {"kinds.tmj", "layer 'Things'", "unknown property 'Top'"}},
        {"unknown map property",
         [](json& m) {
             m["properties"].push_back({{"name", "Origin"}, {"type", "float"}, {"value", 1}});
         },
         {"kinds.tmj", "unknown map property 'Origin'"}},
        {"card that names no picture",
         [](json& m) {
             // A card is the name of a picture, so a number must be refused even though the
             // property itself is known.
             m["properties"].push_back({{"name", "card"}, {"type", "int"}, {"value", 3}});
         },
         {"kinds.tmj", "map property 'card'"}},
        {"tile that no tileset has",
         [](json& m) { Object(m, 4)["gid"] = 42; },
         {"kinds.tmj", "'Tree' (id 4)", "tile 42"}},
        {"tile layer",
         [](json& m) { m["layers"][1]["type"] = "tilelayer"; },
         {"kinds.tmj", "layer 'Things'"}},
        {"malformed object", [](json& m) { m["layers"][1]["objects"][0] = 7; }, {"kinds.tmj"}},
        {"not orthogonal", [](json& m) { m["orientation"] = "isometric"; }, {"kinds.tmj", "orthogonal"}},
    };
    for (const Case& c : cases) {
        // Adds the case's name to each failure below, since all cases share these checks.
        SCOPED_TRACE(c.what);
        json map = Kinds();
        c.breakIt(map);
        const levelconv::Conversion out = Convert(map);
        // Ends the whole test, so the cases after a map that wrongly converts do not run.
        ASSERT_FALSE(out.Ok());
        std::string all;
        // All problems are joined into one text, so the pieces may come from different messages
        // and in any order.
        for (const std::string& p : out.problems)
            all += p + "\n";
        for (const std::string& part : c.message)
            EXPECT_NE(all.find(part), std::string::npos) << "'" << part << "' missing from: " << all;
    }
}

TEST_F(LevelMaps, EveryObjectTypeOfTheProjectConvertsWithItsFields) {
    // The editor offers these types and fields; each must be one the converter accepts.
    const nlohmann::ordered_json types = levelconv::ObjectTypes(Content);
    json map = Kinds();
    // Keeps one layer for its settings and empties it below, so the map holds only the objects
    // made here.
    map["layers"] = json::array({map["layers"][1]});
    json& objects = map["layers"][0]["objects"];
    objects = json::array();
    int id = 100;
    for (const auto& t : types) {
        // One point object for each type, at the map's origin and named after its type. The ids
        // only have to differ from one another.
        json o = {{"id", id++}, {"name", t["name"]}, {"type", t["name"]}, {"x", 0},
                  {"y", 0},     {"point", true}};
        o["properties"] = json::array();
        // Fields go in with the default values the editor would offer. Object references are left
        // out, because they would have to point to an object in this map.
        for (const auto& p : t["properties"])
            if (p["type"] != "object" &&
                !(p["type"] == "string" && p["value"] == "")) // empty JSON text stays unset
                o["properties"].push_back(json::parse(p.dump()));
        objects.push_back(o);
    }
    const levelconv::Conversion c = Convert(map);
    EXPECT_TRUE(c.Ok()) << (c.problems.empty() ? "" : c.problems.front());
    // Without this an empty list of types would pass, as the loop would have nothing to convert.
    EXPECT_GT(types.size(), 10u);
}

TEST_F(LevelMaps, AMapsCardComesOnTheLevelSelectInLevelOrder) {
    json map = Kinds();
    map["properties"].push_back(
        {{"name", "card"}, {"type", "string"}, {"value", "Textures/UI/Garage#Card4"}});
    EXPECT_EQ(Convert(map).card, "Textures/UI/Garage#Card4");
    EXPECT_EQ(Convert(Kinds()).card, ""); // a map without a card (a test scene) gets none

    // Numbers count as numbers: exp9 before exp10; the cards are renumbered in that order.
    nlohmann::ordered_json select = {
        {"objects", {{{"name", "Camera"}}, {{"name", "Grid"}, {"children", {1, 2}}}}}};
    std::string problem;
    // The cards replace what Grid held: its two old children are gone and three cards remain.
    ASSERT_TRUE(levelconv::PutCards(select,
                                    {{"exp10", "Textures/UI/Garage#Card9"},
                                     {"exp2", "Textures/UI/Garage#Card1"},
                                     {"exp9", "Textures/UI/Garage#Card8"}},
                                    problem));
    const auto& cards = select["objects"][1]["children"];
    ASSERT_EQ(cards.size(), 3u);
    // Sorted as text, exp10 would come before exp2; by number the order is 2, 9, 10.
    const std::pair<const char*, const char*> expected[] = {
        {"exp2", "Card1"}, {"exp9", "Card8"}, {"exp10", "Card9"}};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(expected[i].first);
        // The label is the place in the order and not the map's number, so exp9 becomes Level 2.
        EXPECT_EQ(cards[i]["name"], "Level " + std::to_string(i + 1));
        // The picture is expected in component 0 and the map's name in component 2 of the card's
        // first child, so a change in the order of these components shows up here.
        const auto& face = cards[i]["children"][0]["components"];
        EXPECT_EQ(face[2]["_ExpName"], expected[i].first);
        EXPECT_EQ(face[0]["_Sprite"], std::string("Textures/UI/Garage#") + expected[i].second);
    }
    // A name without a number comes before the same name with one, and different names go by the
    // alphabet.
    EXPECT_TRUE(levelconv::LevelOrderLess("exp", "exp1"));
    EXPECT_TRUE(levelconv::LevelOrderLess("exp1", "ropetest"));

    nlohmann::ordered_json noGrid = {{"objects", nlohmann::ordered_json::array()}};
    // Even with no cards to place, a level select without Grid is an error, and the message must
    // name Grid.
    EXPECT_FALSE(levelconv::PutCards(noGrid, {}, problem));
    EXPECT_NE(problem.find("Grid"), std::string::npos);
}

TEST_F(LevelMaps, CommittedScenesAndTilesetsAreWhatTheConverterMakes) {
    // With no maps found the loops below would compare nothing and pass.
    ASSERT_FALSE(levelconv::LevelMaps(Content).empty());
    std::vector<std::string> problems;
    // Gives each output as a path and the text that belongs there, to be held against the file on
    // disk.
    const auto outputs = levelconv::Outputs(Content, problems);
    EXPECT_TRUE(problems.empty()) << problems.front();
    for (const auto& [path, text] : outputs)
        EXPECT_TRUE(ReadText(path) == text)
            << path << " differs from what its source makes; run scripts/gen-content.sh";
    // Covers the other direction: a map the converter passed over has no entry in outputs, so the
    // loop above would not notice it. A map exp1 must give Scenes/exp1.json.
    for (const fs::path& map : levelconv::LevelMaps(Content))
        EXPECT_TRUE(outputs.count(Content / "Scenes" / (map.stem().string() + ".json"))) << map;
}

} // namespace
