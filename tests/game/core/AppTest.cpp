// The root object and its managers: created once on first access, kept across scenes.
#include "game/core/App.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Settings.h"
#include "game/core/MgrAudio.h"
#include "game/core/MgrLevel.h"
#include "game/core/MgrPrefab.h"
#include "game/core/MgrResource.h"
#include "game/core/MgrScene.h"
#include "game/core/MgrTool.h"
#include "game/data/MgrData.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

namespace {

// Adds one for each match, so a root or manager created twice shows up as 2 where FindObject would
// hide it.
int CountObjectsNamed(eng::Engine& engine, std::string_view name) {
    int n = 0;
    engine.ForEachObject([&](eng::Object& o) { n += o.Name() == name; });
    return n;
}

TEST(AppTest, FirstAccessCreatesOneRootWithEveryManagerSecondCreatesNothing) {
    TestEngine engine;
    // Asking for a single manager builds the root and the others too, which is why the children
    // are looked up before their own accessors are called.
    ASSERT_NE(App::Tool(), nullptr);
    EXPECT_EQ(CountObjectsNamed(engine.Engine(), "App"), 1);
    eng::Object& root = App::Instance()->GetObject();
    for (const char* child : {"MgrData", "MgrTool", "MgrResource", "MgrAudio", "MgrPrefab", "MgrLevel"})
        EXPECT_NE(root.FindChild(child), nullptr) << child;
    EXPECT_NE(App::Data(), nullptr);
    EXPECT_NE(App::Audio(), nullptr);
    EXPECT_NE(App::Level(), nullptr);
    // Called only for a possible side effect: the counts below would rise if an accessor made a
    // second root.
    App::Prefab();
    App::Resource();
    EXPECT_EQ(CountObjectsNamed(engine.Engine(), "App"), 1);
    EXPECT_EQ(CountObjectsNamed(engine.Engine(), "MgrTool"), 1);
}

TEST(AppTest, ManagersSurviveASceneChangeAndTheNewControllerRegisters) {
    TestEngine engine;
    engine.LoadScene("splash");
    MgrTool* tool = App::Tool();
    // The Ref turns empty when its object is destroyed. A plain pointer would dangle after the
    // scene change and could not be tested.
    eng::Ref<MgrScene> first(App::CurrentScene());
    engine.LoadScene("splash");
    engine.Step();
    EXPECT_EQ(App::Tool(), tool);
    EXPECT_FALSE(first) << "the old scene's controller went with its scene";
    EXPECT_EQ(App::CurrentScene()->GetObject().Name(), "Splash");
}

TEST(AppTest, DestroyedControllerIsReplacedByABarePlaceholder) {
    TestEngine engine;
    engine.LoadScene("splash");
    // Destroys at once, so the next access already finds no controller and has to make one.
    eng::DestroyImmediate(&App::CurrentScene()->GetObject());
    MgrScene* bare = App::CurrentScene();
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->GetObject().Name(), "MgrScene");
    // The placeholder is kept, not made anew on each access.
    EXPECT_EQ(App::CurrentScene(), bare);
}

TEST(AppTest, EmptyRegistrationIsRefusedWithTheErrorLine) {
    TestEngine engine;
    engine.LoadScene("splash");
    MgrScene* before = App::CurrentScene();
    App::RegisterScene(nullptr);
    EXPECT_TRUE(engine.Traced("log", "MgrScene Error!"));
    EXPECT_EQ(App::CurrentScene(), before);
}

TEST(AppTest, FirstRunIsTrueOnlyOnTheFirstLaunch) {
    // Both launches share this folder, so the second one finds the settings the first one stored.
    std::string data = TestEngine::MakeTempDir();
    {
        TestEngine engine(TestEngine::GameContentDir(), data);
        App::Exists();
        EXPECT_TRUE(App::FirstRun());
        // The first launch writes the flag while still reporting true itself; only the next launch
        // reads it back. The inner scopes end one engine before the other starts.
        EXPECT_EQ(eng::Settings::GetString("FirstRun"), "false");
    }
    {
        TestEngine engine(TestEngine::GameContentDir(), data);
        App::Exists();
        EXPECT_FALSE(App::FirstRun());
    }
}

TEST(AppTest, DebugOffSilencesTheLog) {
    TestEngine engine(TestEngine::FixturesDir() + "/quiet");
    ASSERT_TRUE(App::Exists());
    // Removes lines from start-up, as the check below matches a log entry with any text.
    engine.ClearTrace();
    App::Log("hello");
    App::LogWarning("careful");
    App::LogError("broken");
    EXPECT_FALSE(engine.Traced("log"));
}

} // namespace
