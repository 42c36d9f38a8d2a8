// Analytics stay on the device: the trace and the log show a scene closing and the next opening on a
// real scene change, and a level finished by a finger reported under the level's name, with nothing
// else in the events.
#include "engine/core/SceneManager.h"
#include "game/core/App.h"
#include "game/core/MgrLevel.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

namespace {

constexpr float Frame = 1.0f / 30.0f;

std::vector<std::string> AnalyticsEvents(const TestEngine& engine) {
    std::vector<std::string> events;
    for (const eng::TraceLine& line : engine.TraceLines())
        if (line.kind == "analytics") events.push_back(line.detail);
    return events;
}

// Each event matches its pattern, in order; events between them are allowed.
void ExpectInOrder(const std::vector<std::string>& events, const std::vector<std::string>& patterns) {
    size_t at = 0;
    for (const std::string& pattern : patterns) {
        std::regex re(pattern);
        while (at < events.size() && !std::regex_match(events[at], re))
            ++at;
        ASSERT_LT(at, events.size()) << "no event '" << pattern << "' in order";
        ++at;
    }
}

bool RunUntilActive(TestEngine& engine, const std::string& scene, float seconds) {
    for (float t = 0; t < seconds; t += Frame) {
        engine.Step(1, Frame);
        const eng::Scene* active = engine.Scenes().ActiveScene();
        if (active && active->Name() == scene) return true;
    }
    return false;
}

TEST(SceneAnalytics, ASceneChangeClosesTheOldSceneAndOpensTheNext) {
    TestEngine engine;
    engine.LoadScene("title");
    engine.RunFor(1.0f, Frame);
    ASSERT_TRUE(App::Level()->LoadScene("newcar", 0, LoadMode::LoadingFadeAsync));
    ASSERT_TRUE(RunUntilActive(engine, "newcar", 10));
    ExpectInOrder(AnalyticsEvents(engine),
                  {"scene_open title", R"(scene_close title 1\.\d)", "scene_open Loading",
                   R"(scene_close Loading \d+\.\d)", "scene_open newcar"});
    EXPECT_TRUE(engine.Traced("log", "info Analytics event scene_open newcar"));
}

TEST(SceneAnalytics, AFinishedLevelIsReportedByItsNameAndNothingMore) {
    TestEngine engine;
    engine.LoadScene("exp1");
    engine.Step(30, Frame);
    engine.TouchDown(0.92f, 0.55f); // a finger held right of the car drives it to the end
    ASSERT_TRUE(RunUntilActive(engine, "newcar", 60));
    std::vector<std::string> events = AnalyticsEvents(engine);
    ExpectInOrder(events, {"scene_open exp1", "exp1", R"(scene_close exp1 \d+\.\d)", "scene_open newcar"});
    EXPECT_EQ(engine.CountTracedExactly("analytics", "exp1"), 1);
    EXPECT_TRUE(engine.Traced("log", "info Analytics event exp1"));
    // Scene names, times and the level's name: nothing that could tell one child from another.
    std::regex allowed(R"(scene_open \w+|scene_close \w+ \d+\.\d|exp1)");
    for (const std::string& e : events)
        EXPECT_TRUE(std::regex_match(e, allowed)) << e;
}

} // namespace
