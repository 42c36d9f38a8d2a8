/*
 * Runs a real engine for each test and steps it by hand, so that a test can ask for a scene change
 * and watch it frame by frame. The waits go through Frame and are measured in game time, whatever
 * real time passes. SetUp points the static bundle folder at a scratch folder, and TearDown resets
 * it once the engine is gone.
 */
#include "tests/game/core/SceneChangeFixture.h"

#include "engine/bundle/SceneBundle.h"
#include "engine/core/Files.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "game/frontend/MS_Demo.h"

#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <thread>

// The SceneLoaded handler is added before demo_a loads, so that this scene's own controller is
// silenced too. Clearing the trace last leaves only what the test itself causes.
void SceneChangeFixture::SetUp() {
    packaged = TestEngine::MakeTempDir();
    eng::SceneBundle::SetPackagedFolder(packaged);
    engine = std::make_unique<TestEngine>();
    // The demo controllers would ask for the next scene on their own; only the test does here.
    engine->Scenes().SceneLoaded.Add([](eng::Scene& scene) {
        for (eng::Object* root : scene.RootObjects())
            if (auto* demo = root->GetComponent<MS_Demo>()) demo->_NextScene.clear();
    });
    engine->LoadScene("demo_a");
    level = App::Level();
    ASSERT_NE(level, nullptr);
    WriteBundle("demo_b");
    RunFor(0.5f); // the first scene's own release has passed
    ASSERT_FALSE(level->Busy());
    engine->ClearTrace();
}

void SceneChangeFixture::TearDown() {
    engine.reset();
    eng::SceneBundle::SetPackagedFolder({});
    std::error_code ec;
    std::filesystem::remove_all(packaged, ec);
}

void SceneChangeFixture::Frame() {
    engine->Step();
    std::this_thread::sleep_for(std::chrono::microseconds(200));
}

// The condition is checked before the clock, so one met in the very last frame still counts.
bool SceneChangeFixture::RunUntil(const std::function<bool()>& done, float seconds) {
    float end = Now() + seconds;
    while (!done()) {
        if (Now() >= end) return false;
        Frame();
    }
    return true;
}

// The small slack absorbs float rounding: 0.5 s is 30 frames of 1/60 s, and a sum ending a hair
// short would cost a 31st.
void SceneChangeFixture::RunFor(float seconds) {
    float end = Now() + seconds - 1e-4f;
    while (Now() < end)
        Frame();
}

bool SceneChangeFixture::Settle(const std::string& scene, float seconds) {
    return RunUntil([&] { return Active() == scene && !level->Busy(); }, seconds);
}

std::string SceneChangeFixture::Active() const {
    eng::Scene* s = engine->Scenes().ActiveScene();
    return s ? s->Name() : std::string();
}

float SceneChangeFixture::Now() const {
    return eng::Time::TimeSinceStart();
}

float SceneChangeFixture::TracedAt(std::string_view kind, std::string_view detail) const {
    float at = -1;
    for (auto& l : engine->TraceLines())
        if (l.kind == kind && l.detail == detail) at = l.time;
    return at;
}

std::string SceneChangeFixture::BundleFile(const std::string& scene) const {
    return eng::Files::Join(packaged, scene + eng::SceneBundle::Ending);
}

// A scene file that cannot be read counts as {}, and the result then holds the marker object
// alone.
std::string SceneChangeFixture::BundleBytes(const std::string& scene, const std::string& marker) {
    auto text = eng::Files::Read(eng::Files::Join(TestEngine::GameContentDir(), "Scenes/" + scene + ".json"));
    nlohmann::json doc = nlohmann::json::parse(text.value_or("{}"));
    doc["objects"].push_back({{"name", marker}});
    return eng::SceneBundle::Pack(scene, doc.dump());
}

void SceneChangeFixture::WriteBundle(const std::string& scene, const std::string& marker) {
    ASSERT_TRUE(eng::Files::WriteAtomic(BundleFile(scene), BundleBytes(scene, marker)));
}
