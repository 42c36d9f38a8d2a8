// A scene loaded in the background is built at the end of a frame that draws nothing and leaves the
// scene before it on screen; the next frame starts its components and draws it whole. So the frame
// that builds a scene carries no drawing, and no frame shows half of either scene.
#include "engine/core/SceneManager.h"
#include "engine/core/Component.h"
#include "engine/core/FrameStats.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Texture.h"
#include "tests/engine/render/RenderFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>

namespace {

/// When the destination's component woke, started and was first drawn (frame numbers; -1: not yet).
struct Moments {
    long long awake = -1, start = -1, firstDrawn = -1;
    bool startedBeforeDrawn = false;
};
Moments g_Moments;

class FirstFrameProbe : public eng::Component {
public:
    static constexpr const char* TypeName = "FirstFrameProbe";
    void Awake() override { g_Moments.awake = eng::Time::FrameCount(); }
    void Start() override { g_Moments.start = eng::Time::FrameCount(); }
    void OnBecameVisible() override {
        if (g_Moments.firstDrawn >= 0) return;
        g_Moments.firstDrawn = eng::Time::FrameCount();
        g_Moments.startedBeforeDrawn = g_Moments.start >= 0;
    }
};

// "before" is a dark red view with a small picture up on the right; "after" a blue-grey view with a
// picture in the middle.
constexpr const char* Before = R"({"objects": [{"name": "Main Camera", "tag": "MainCamera",
    "position": [0, 0, -10], "components": [{"type": "Camera", "_OrthographicSize": 1,
    "_BackgroundColor": "#602040"}]},
    {"name": "Badge", "position": [0.7, 0.7, 0], "scale": [0.2, 0.2, 1], "components": [
        {"type": "SpriteRenderer", "_Sprite": "Textures/Atlas#left"}]}]})";
constexpr const char* After = R"({"objects": [{"name": "Main Camera", "tag": "MainCamera",
    "position": [0, 0, -10], "components": [{"type": "Camera", "_OrthographicSize": 1,
    "_BackgroundColor": "#204060"}]},
    {"name": "Picture", "scale": [2, 2, 1], "components": [
        {"type": "SpriteRenderer", "_Sprite": "Textures/Atlas#left"}, {"type": "FirstFrameProbe"}]}]})";
const eng::Color BeforeColour{0x60 / 255.0f, 0x20 / 255.0f, 0x40 / 255.0f, 1};
const eng::Color AfterColour{0x20 / 255.0f, 0x40 / 255.0f, 0x60 / 255.0f, 1};

class SceneManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::TypeRegistry::Register<FirstFrameProbe>();
        g_Moments = {};
        auto content = engine.Scenes().GetSceneSource();
        engine.Scenes().SetSceneSource([content](const std::string& name) -> std::optional<std::string> {
            if (name == "before") return Before;
            if (name == "after") return After;
            return content(name);
        });
        engine.LoadScene("before");
    }

    /// Frames with a moment of real time each, until the background load is ready to go in.
    void WaitUntilReady(eng::AsyncLoad& load) {
        for (int i = 0; i < 2000 && load.Progress() < 0.9f; ++i) {
            engine.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_NEAR(load.Progress(), 0.9f, 1e-4);
    }

    static eng::Color Corner(const std::shared_ptr<eng::Texture>& picture) { return picture->GetPixel(5, 5); }
    static eng::Color Middle(const std::shared_ptr<eng::Texture>& picture) {
        return picture->GetPixel(picture->Width() / 2, picture->Height() / 2);
    }

    TestEngine engine{rendertest::FixtureContent()};
};

TEST_F(SceneManagerTest, TheFrameThatBuildsASceneShowsTheOneBeforeAndTheNextShowsItWhole) {
    auto load = engine.Scenes().LoadSceneAsync("after");
    ASSERT_NE(load, nullptr);
    load->allowSceneActivation = false;
    WaitUntilReady(*load);

    load->allowSceneActivation = true;
    auto building = engine.RenderPicture();
    const long long buildingFrame = eng::Time::FrameCount();
    EXPECT_TRUE(load->IsDone());
    EXPECT_EQ(engine.Scenes().ActiveScene()->Name(), "after");
    EXPECT_EQ(g_Moments.awake, buildingFrame) << "built in this frame";
    EXPECT_EQ(g_Moments.start, -1) << "started in the next frame, before its first update";
    EXPECT_EQ(g_Moments.firstDrawn, -1);
    EXPECT_TRUE(rendertest::SameColor(Corner(building), BeforeColour));
    EXPECT_TRUE(rendertest::SameColor(Middle(building), BeforeColour)) << "nothing of the new scene drawn";
    EXPECT_EQ(eng::FrameStats::Last().draws, 0) << "building is the frame's work: the old picture stays";

    auto first = engine.RenderPicture();
    EXPECT_EQ(g_Moments.start, buildingFrame + 1);
    EXPECT_EQ(g_Moments.firstDrawn, buildingFrame + 1);
    EXPECT_TRUE(g_Moments.startedBeforeDrawn);
    EXPECT_TRUE(rendertest::SameColor(Corner(first), AfterColour)) << "the new view, whole";
    EXPECT_FALSE(rendertest::SameColor(Middle(first), AfterColour)) << "with its picture";
    EXPECT_GT(eng::FrameStats::Last().draws, 0);
}

TEST_F(SceneManagerTest, ALoadLetInFromTheStartKeepsShowingTheOldSceneUntilItsFirstFrame) {
    auto load = engine.Scenes().LoadSceneAsync("after");
    ASSERT_NE(load, nullptr);
    int frames = 0;
    std::shared_ptr<eng::Texture> picture;
    for (; frames < 2000 && !load->IsDone(); ++frames) {
        picture = engine.RenderPicture();
        EXPECT_TRUE(rendertest::SameColor(Corner(picture), BeforeColour)) << "frame " << frames;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(load->IsDone());
    EXPECT_EQ(g_Moments.start, -1);
    picture = engine.RenderPicture();
    EXPECT_TRUE(g_Moments.startedBeforeDrawn);
    EXPECT_TRUE(rendertest::SameColor(Corner(picture), AfterColour));
}

} // namespace
