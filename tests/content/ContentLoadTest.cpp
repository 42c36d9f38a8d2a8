// The checker's load pass on small content trees in a temporary folder, through the real engine
// and game types: a typo, a value of the wrong kind and a missing picture each fail it.
#include "ContentLoad.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// Gives each test a folder named after it, holding project settings, a prefab and a scene that
// uses the prefab. Tests add broken documents to this sound base.
class ContentLoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_Dir =
            fs::temp_directory_path() /
            ("contentload_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an interrupted earlier run may have left, which would otherwise be loaded
        // too.
        fs::remove_all(m_Dir);
        // Names layer 8 Car, the layer that the Ball prefab below asks for by name.
        Write("Project.json", R"({"firstScene": "a", "layers": {"8": "Car"}})");
        Write("Prefabs/Ball.json",
              R"({"name": "Ball", "layer": "Car", "components": [{"type": "SpriteRenderer"}]})");
        Write(
            "Scenes/a.json",
            R"({"objects": [{"template": "Prefabs/Ball"}, {"name": "Cam", "components": [{"type": "Camera"}]}]})");
    }
    void TearDown() override { fs::remove_all(m_Dir); }
    void Write(const std::string& rel, const std::string& text) {
        fs::create_directories((m_Dir / rel).parent_path());
        std::ofstream(m_Dir / rel) << text;
    }
    fs::path m_Dir;
};

TEST_F(ContentLoadTest, CleanContentHasNoProblems) {
    const check::LoadResult r = check::LoadContent(m_Dir.string());
    // The prefab and the scene count as documents; Project.json does not.
    EXPECT_EQ(r.Documents, 2);
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(r.Problems.empty()) << r.Problems.front();
}

// Puts four faults in four documents and loads once, so the load must go on after a fault and
// collect them all.
TEST_F(ContentLoadTest, EachFaultIsAProblemNamingItsPlace) {
    Write(
        "Scenes/b.json",
        R"({"objects": [{"name": "Ball", "components": [{"type": "SpriteRenderer", "_Colour": "#FF0000"}]}]})");
    Write("Prefabs/Box.json",
          R"({"name": "Box", "components": [{"type": "SpriteRenderer", "_FlipX": "yes"}]})");
    Write("Prefabs/Sky.json",
          R"({"name": "Sky", "components": [{"type": "SpriteRenderer", "_Sprite": "Textures/Nowhere"}]})");
    Write("Prefabs/Odd.json", R"({"name": "Odd", "components": [{"type": "CarrotRenderer"}]})");
    const check::LoadResult r = check::LoadContent(m_Dir.string());
    // Looks for a part of the text, so a problem may say more than the test asks for.
    auto has = [&](const std::string& text) {
        return std::any_of(r.Problems.begin(), r.Problems.end(),
                           [&](const std::string& p) { return p.find(text) != std::string::npos; });
    };
    EXPECT_TRUE(has("Scenes/b: object 'Ball', component 'SpriteRenderer', key '_Colour': unknown key"));
    EXPECT_TRUE(
        has("Prefabs/Box: object 'Box', component 'SpriteRenderer', key '_FlipX': expected true or false"));
    EXPECT_TRUE(has("Prefabs/Sky: object 'Sky', component 'SpriteRenderer', key '_Sprite': missing resource "
                    "'Textures/Nowhere'"));
    EXPECT_TRUE(has("Prefabs/Odd: object 'Odd': unknown component type 'CarrotRenderer'"));
    // Printed on success as well, so the full wording can be read in the test log.
    for (const std::string& p : r.Problems)
        std::printf("%s\n", p.c_str());
}

} // namespace
