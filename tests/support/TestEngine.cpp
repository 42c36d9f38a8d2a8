/*
 * Boots the real engine headless for a test, feeds it input and collects its trace lines for the
 * test to query. Both constructors run in three stages: Boot creates the engine and adds input,
 * audio and gestures, then the constructor adds a render system, and AddLateSystems adds physics
 * and widgets. Touch and key calls go to the static eng::Input, so they belong to the process and
 * not to one TestEngine. Trace lines gather in m_Trace through a listener that lives from Boot to
 * the destructor.
 */
#include "tests/support/TestEngine.h"

#include "engine/EngineTypes.h"
#include "engine/audio/AudioSystem.h"
#include "engine/backend/sdl/SdlAllocator.h"
#include "engine/backend/sdl/SdlRenderBackend.h"
#include "engine/backend/sdl/SdlTextRasterizer.h"
#include "engine/backend/sdl/SdlVideo.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Settings.h"
#include "engine/input/GestureSystem.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/ui/UISystem.h"
#include "game/GameTypes.h"

#include <filesystem>
#include <random>

TestEngine::TestEngine(std::string contentDir, std::string dataDir, Drawing drawing) {
    // Zero sizes make Boot keep the config's default width and height, which are then read back so
    // that the render system matches them.
    Boot(std::move(contentDir), std::move(dataDir), 0, 0);
    const int width = m_Engine->Config().width, height = m_Engine->Config().height;
    if (drawing == Drawing::On)
        m_Engine->AddSystem(eng::sdl::CreateOffscreenRenderSystem(width, height));
    else
        m_Engine->AddSystem(eng::sdl::CreateUndrawnRenderSystem(width, height));
    AddLateSystems();
}

TestEngine::TestEngine(const std::string& renderer, int width, int height) {
    Boot(GameContentDir(), {}, width, height);
    if (renderer == "software") {
        m_Engine->AddSystem(eng::sdl::CreateOffscreenRenderSystem(width, height));
    } else {
        // Any name but "software" is handed to SdlVideo. It has to be added first, because the
        // render system is built from a reference to it.
        m_Engine->AddSystem(std::make_unique<eng::sdl::SdlVideo>(true, width, height, "", renderer));
        m_Engine->AddSystem(eng::sdl::CreateRenderSystem(*m_Engine->GetSystem<eng::sdl::SdlVideo>()));
    }
    AddLateSystems();
}

void TestEngine::Boot(std::string contentDir, std::string dataDir, int width, int height) {
    // SDL's heap as the game has it (kept large blocks, textures' pages readied ahead).
    eng::sdl::SdlAllocator::Install();
    // Only a folder made here is marked as owned and deleted at the end; one passed in stays, so
    // its contents outlast this engine.
    if (dataDir.empty()) {
        dataDir = MakeTempDir();
        m_OwnsDataDir = true;
    }
    m_DataDir = dataDir;
    eng::Log::SetEnabled(true);
    eng::Log::SetEchoToStderr(false);
    // Listening starts before the engine exists, so lines traced during its construction are kept
    // too. The callback holds `this`, hence the stored id for removing it.
    m_TraceId = eng::Trace::AddListener([this](const eng::TraceLine& l) { m_Trace.push_back(l); });
    eng::EngineConfig config;
    config.headless = true;
    config.contentDir = std::move(contentDir);
    config.dataDir = m_DataDir;
    // Both sizes must be positive to count: 800 by 0 keeps both defaults.
    if (width > 0 && height > 0) {
        config.width = width;
        config.height = height;
    }
    m_Engine = std::make_unique<eng::Engine>(config);
    // Tests step a fixed time per frame, so a background load must not depend on the machine's speed.
    m_Engine->Scenes().SetWaitForBackgroundWork(true);
    eng::RegisterEngineTypes();
    RegisterGameTypes();
    eng::Settings::Open(m_DataDir);
    m_Engine->AddSystem(std::make_unique<eng::InputSystem>());
    m_Engine->AddSystem(
        std::make_unique<eng::AudioSystem>()); // the silent device: what was mixed is readable
    // Input: the gesture recognizer.
    m_Engine->AddSystem(std::make_unique<eng::GestureSystem>());
}

void TestEngine::AddLateSystems() {
    m_Engine->AddSystem(std::make_unique<eng::PhysicsSystem>());
    // Widgets: their touch events and labels.
    m_Engine->AddSystem(eng::sdl::CreateUISystem(m_Engine->Config().contentDir));
}

TestEngine::~TestEngine() {
    // The engine goes first, while the listener and the data folder still exist for whatever its
    // shutdown traces or writes.
    m_Engine.reset();
    eng::Trace::RemoveListener(m_TraceId);
    eng::Log::SetEnabled(true);
    if (m_OwnsDataDir) {
        // With an error code, a failed removal does not throw out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(m_DataDir, ec);
    }
}

void TestEngine::LoadScene(const std::string& name) {
    m_Engine->Scenes().LoadScene(name);
    Step();
}

eng::AudioSystem& TestEngine::Audio() {
    return *m_Engine->GetSystem<eng::AudioSystem>();
}
eng::RenderSystem* TestEngine::Render() {
    return m_Engine->GetSystem<eng::RenderSystem>();
}

// Advances the game by one frame of `dt` before reading, so two calls in a row show two different
// moments.
std::shared_ptr<eng::Texture> TestEngine::RenderPicture(float dt) {
    Step(1, dt);
    return Render()->ReadPixels();
}

bool TestEngine::Traced(std::string_view kind, std::string_view detail) const {
    return CountTraced(kind, detail) > 0;
}

// The kind must match whole, the detail only in part: "Car" also counts "PlayerCar", and an empty
// detail counts each line of that kind.
int TestEngine::CountTraced(std::string_view kind, std::string_view detail) const {
    int n = 0;
    for (auto& l : m_Trace)
        if (l.kind == kind && l.detail.find(detail) != std::string::npos) ++n;
    return n;
}

int TestEngine::CountTracedExactly(std::string_view kind, std::string_view detail) const {
    int n = 0;
    for (auto& l : m_Trace)
        if (l.kind == kind && l.detail == detail) ++n;
    return n;
}

// ---- Input ----
void TestEngine::TouchDown(float x, float y, int finger) {
    // Takes normalized coordinates and converts them to screen ones; no frame runs until the test
    // steps.
    eng::Input::FingerDown(finger, eng::Input::NormalizedToScreen({x, y}));
}
void TestEngine::TouchMove(float x, float y, int finger) {
    eng::Input::FingerMove(finger, eng::Input::NormalizedToScreen({x, y}));
}
void TestEngine::TouchUp(float x, float y, int finger) {
    eng::Input::FingerUp(finger, eng::Input::NormalizedToScreen({x, y}));
}
// Takes two frames: one with the finger down, one after its release.
void TestEngine::Tap(float x, float y, int finger) {
    TouchDown(x, y, finger);
    Step();
    TouchUp(x, y, finger);
    Step();
}
void TestEngine::KeyDown(std::string_view key) {
    eng::Input::KeyDown(key);
}
void TestEngine::KeyUp(std::string_view key) {
    eng::Input::KeyUp(key);
}
// Unlike Tap, runs no frame, so press and release both arrive before the next step.
void TestEngine::PressKey(std::string_view key) {
    eng::Input::KeyDown(key);
    eng::Input::KeyUp(key);
}
eng::ScriptedInput& TestEngine::PlayScript(std::string_view text) {
    auto script = std::make_unique<eng::ScriptedInput>(eng::ScriptedInput::Parse(text, "test script"));
    // The pointer is taken before the move; the engine then owns the script, so the returned
    // reference must not outlive it.
    auto* raw = script.get();
    m_Engine->AddSystem(std::move(script));
    return *raw;
}

std::string TestEngine::GameContentDir() {
    return TOYCARS_CONTENT_DIR;
}
std::string TestEngine::FixturesDir() {
    return TOYCARS_FIXTURES_DIR;
}

std::string TestEngine::MakeTempDir() {
    // Seeded once per process and then advanced, so repeated calls get different names. Removing
    // the folder is up to the caller.
    static std::mt19937_64 rng{std::random_device{}()};
    auto dir = std::filesystem::temp_directory_path() / ("toycars-test-" + std::to_string(rng()));
    std::filesystem::create_directories(dir);
    return dir.string();
}
