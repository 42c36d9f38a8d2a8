/*
 * Tests the content checker at three levels: names found in C++ source text, names found in a
 * parsed JSON document, and a whole tree of code and content on disk. The first two work on
 * strings in memory and compare the names found, folder prefix included. The tree tests share a
 * fixture that writes a small consistent project to a temporary folder; a test then adds its own
 * files and calls CheckTree or Exists.
 */
#include "Checker.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// Keeps order and duplicates, so a comparison with a list tests both.
std::vector<std::string> Names(const std::vector<check::Reference>& refs) {
    std::vector<std::string> out;
    for (const auto& r : refs)
        out.push_back(r.Name);
    return out;
}

// A piece of source and the names it must give, in order of appearance; an empty list means it
// must give none.
struct SourceCase {
    const char* Code;
    std::vector<std::string> Expected;
};

TEST(ContentCheckSource, FindsTheNamesTheCodePassesToLoaders) {
    // A bare name gains the folder its call implies, as PlayKeyed does with Audios/ and LoadScene
    // with Scenes/. Instantiate, Load<Texture> and SetClip keep the name as written.
    const SourceCase cases[] = {
        {R"(App::Audio()->PlayKeyed("engine_start", false, 1, 1);)", {"Audios/engine_start"}},
        {R"(audio.PlayOneShot("kids_good_time_1loop.mp3", 1, 1);)", {"Audios/kids_good_time_1loop.mp3"}},
        {R"(m.PlayRandom({"chain_1", "chain_2",
                          "chain_3"}, false);)",
         {"Audios/chain_1", "Audios/chain_2", "Audios/chain_3"}},
        {R"(level->LoadScene("newcar", 4.0f, LoadMode::LoadingCacheStreamFadeInAsync);)", {"Scenes/newcar"}},
        {R"(eng::Instantiate(std::string("Lock/NumLockView"), root);)", {"Lock/NumLockView"}},
        {R"(res->Load("engine_start", ResourceRoot::AudioRoot);)", {"Audios/engine_start"}},
        {R"(res->Load("Cars/Body0", ResourceRoot::TextureRoot);)", {"Textures/Cars/Body0"}},
        {R"(auto tex = Load<Texture>("Textures/UI/Hud#Home");)", {"Textures/UI/Hud#Home"}},
        {R"(sound->SetClip("Area Paint/pencil");)", {"Area Paint/pencil"}},
        // Folder prefixes, names built at run time and comments reach nothing.
        {R"(const char* prefix = "Audios/"; auto n = "Textures/%s";)", {}},
        {"// PlayKeyed(\"old_name\")\n/* LoadScene(\"gone\") */ int x = 0;", {}},
        {R"(Log("PlayKeyed(\"x\") // not a comment");)", {}},
    };
    for (const SourceCase& c : cases)
        EXPECT_EQ(Names(check::ScanSource(c.Code, "a.cpp")), c.Expected) << c.Code;
}

TEST(ContentCheckSource, ReportsTheLineOfEachUse) {
    const auto refs = check::ScanSource("int a;\n\nPlayKeyed(\"hit_box\");\n", "game/levels/Box.cpp");
    // Stops the test on any other count, because refs[0] needs an entry.
    ASSERT_EQ(refs.size(), 1u);
    EXPECT_EQ(refs[0].Where, "game/levels/Box.cpp:3");
    EXPECT_EQ(refs[0].What, check::Kind::Sound);
}

// The values of _AudioName and _NextLevel gain a folder, a full path stays as it is, and the plain
// text in _Name gives nothing. One event argument can hold several names split by spaces, so
// fireworks_1 and fireworks_2 count separately.
TEST(ContentCheckDocument, FindsResourcePathsSoundFieldsScenesAndAnimationEvents) {
    const nlohmann::json doc = nlohmann::json::parse(R"({
        "objects": [{"name": "Button", "components": [
            {"type": "SpriteRenderer", "_Sprite": "Textures/UI/Hud#Home"},
            {"type": "CarButton", "_AudioName": "truck_select"},
            {"type": "Home", "_NextLevel": "newcar"},
            {"type": "Water", "_SplashAudio": "Audios/water_splash", "_Name": "plain text"}
        ]}],
        "events": [{"time": 0.2, "function": "PlayOneShot", "argument": "cartoon_pop_1"},
                   {"time": 0.4, "function": "AE_PlayRandomAudio", "argument": "fireworks_1 fireworks_2"}]
    })");
    const std::vector<std::string> expected = {
        "Textures/UI/Hud#Home", "Audios/truck_select", "Scenes/newcar",     "Audios/water_splash",
        "Audios/cartoon_pop_1", "Audios/fireworks_1",  "Audios/fireworks_2"};
    auto got = Names(check::ScanDocument(doc, "content/Scenes/x.json"));
    // Sorting both lists leaves the order of finding out of the test, while a name found twice
    // still fails it.
    std::sort(got.begin(), got.end());
    auto want = expected;
    std::sort(want.begin(), want.end());
    EXPECT_EQ(got, want);
}

// Starts each test from a tree with one sound, one atlas with the region Home and one scene using
// that region, so whatever is reported missing comes from the files the test adds. The folder
// bears the test's name, which keeps tests running side by side apart.
class ContentCheckTree : public ::testing::Test {
protected:
    void SetUp() override {
        m_Root =
            fs::temp_directory_path() /
            ("contentcheck_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // A run that stopped before TearDown may have left its folder behind.
        fs::remove_all(m_Root);
        Write("content/Audios/hit_box.ogg", "x");
        Write("content/Textures/UI/Buttons.png", "x");
        Write("content/Textures/UI/Buttons.atlas.json",
              R"({"regions": {"Home": {"x": 0, "y": 0, "w": 4, "h": 4}}})");
        Write("content/Scenes/garage.json",
              R"({"objects": [{"components": [{"_Sprite": "Textures/UI/Buttons#Home"}]}]})");
    }
    void TearDown() override { fs::remove_all(m_Root); }
    void Write(const std::string& rel, const std::string& text) {
        // Opening an ofstream does not create folders, so they must exist first.
        fs::create_directories((m_Root / rel).parent_path());
        std::ofstream(m_Root / rel) << text;
    }
    fs::path m_Root;
};

TEST_F(ContentCheckTree, PassesWhenEveryNameExists) {
    Write("game/levels/Box.cpp", R"(void Hit() { PlayOneShot("hit_box", 1, 1); LoadScene("garage"); })");
    const check::Result r = check::CheckTree(m_Root.string(), (m_Root / "content").string());
    // Two names come from Box.cpp, the sound and the scene, and one from the sprite in
    // garage.json.
    EXPECT_EQ(r.References.size(), 3u);
    EXPECT_TRUE(r.Missing.empty());
    EXPECT_TRUE(r.Errors.empty());
}

TEST_F(ContentCheckTree, NamesEachMissingResourceOnceWithItsFirstUse) {
    Write("game/levels/Box.cpp",
          "void Hit() {\n  PlayOneShot(\"bone_touch\", 1, 1);\n  PlayOneShot(\"bone_touch\", 1, 1);\n}\n");
    Write("content/Scenes/level.json", R"({"a": "Textures/UI/Buttons#Next", "b": "Textures/Nothing#Home"})");
    const check::Result r = check::CheckTree(m_Root.string(), (m_Root / "content").string());
    // The sound played twice counts once, and the two pictures make three.
    ASSERT_EQ(r.Missing.size(), 3u);
    EXPECT_EQ(r.Missing[0].Name, "Audios/bone_touch");
    EXPECT_EQ(r.Missing[0].Where, "game/levels/Box.cpp:2");
    std::string why;
    // Relies on the order of Missing: entry 1 has an atlas without the region Next, entry 2 has no
    // atlas at all. Exists puts the reason in why.
    EXPECT_FALSE(check::Exists((m_Root / "content").string(), r.Missing[1], &why));
    EXPECT_NE(why.find("no region \"Next\""), std::string::npos) << why;
    EXPECT_FALSE(check::Exists((m_Root / "content").string(), r.Missing[2], &why));
    EXPECT_NE(why.find("no atlas"), std::string::npos) << why;
}

// The one file called engine_start is a picture: a lookup for a sound must refuse it, a lookup for
// any kind must find it.
TEST_F(ContentCheckTree, ASoundNameIsNotSatisfiedByAPictureOfTheSameName) {
    Write("content/Audios/engine_start.png", "x");
    EXPECT_FALSE(
        check::Exists((m_Root / "content").string(), {"Audios/engine_start", check::Kind::Sound, ""}));
    EXPECT_TRUE(check::Exists((m_Root / "content").string(), {"Audios/engine_start", check::Kind::Any, ""}));
}

// Text that does not parse must end up in Errors with its path; an exception leaving CheckTree
// would fail the test.
TEST_F(ContentCheckTree, ReportsDocumentsThatAreNotJson) {
    Write("content/Scenes/broken.json", "{ not json");
    const check::Result r = check::CheckTree(m_Root.string(), (m_Root / "content").string());
    ASSERT_EQ(r.Errors.size(), 1u);
    EXPECT_NE(r.Errors[0].find("content/Scenes/broken.json"), std::string::npos);
}

} // namespace
