// The console in a real SDL window (SDL's off-screen video driver stands in for a screen): SDL's
// finger events reach the console's toolkit, a press on the open console stays away from the game,
// and a press beside it reaches the game as before.
#include "engine/EngineTypes.h"
#include "engine/backend/imgui/ImGuiConsoleView.h"
#include "engine/backend/sdl/SdlPlatform.h"
#include "engine/backend/sdl/SdlRenderBackend.h"
#include "engine/backend/sdl/SdlVideo.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderSystem.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace {

class ConsoleWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        ASSERT_TRUE(eng::sdl::Init(true));
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no off-screen video: " << SDL_GetError();
        engine = std::make_unique<eng::Engine>(eng::EngineConfig{false, 640, 360});
        eng::RegisterEngineTypes();
        auto video = std::make_unique<eng::sdl::SdlVideo>(false, 640, 360, "console test");
        ASSERT_TRUE(video->Ok());
        auto* window = video.get();
        engine->AddSystem(std::move(video));
        engine->AddSystem(std::make_unique<eng::InputSystem>());
        engine->AddSystem(eng::sdl::CreateRenderSystem(*window));
        auto made = eng::imgui::CreateDebugConsole(*engine->GetSystem<eng::RenderSystem>(), window);
        ASSERT_NE(made, nullptr);
        console = made.get();
        engine->AddSystem(std::move(made));
        engine->Step(2);
    }

    void TearDown() override {
        engine.reset();
        eng::sdl::Shutdown();
    }

    // A finger event at a point given in 0..1 with y down, as SDL reports touches.
    void Finger(Uint32 type, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 7;
        e.tfinger.fingerId = 1;
        e.tfinger.x = x;
        e.tfinger.y = y;
        SDL_PushEvent(&e);
        engine->Step();
    }

    // Whether a tap at the point reached the game's input.
    bool GameSeesTapAt(float x, float y) {
        Finger(SDL_FINGERDOWN, x, y);
        bool seen = eng::Input::TouchCount() > 0;
        Finger(SDL_FINGERUP, x, y);
        engine->Step(2);
        return seen;
    }

    std::unique_ptr<eng::Engine> engine;
    eng::DebugConsole* console = nullptr;
};

TEST_F(ConsoleWindowTest, PressesOnTheOpenConsoleStayAwayFromTheGame) {
    EXPECT_TRUE(GameSeesTapAt(0.3f, 0.3f)) << "closed, the console takes nothing";
    console->SetOpen(true);
    engine->Step(2);
    EXPECT_FALSE(GameSeesTapAt(0.3f, 0.3f)) << "on the console";
    EXPECT_TRUE(GameSeesTapAt(0.95f, 0.9f)) << "beside it";
}

TEST_F(ConsoleWindowTest, AFingerOnItsTitleBarDragsIt) {
    console->SetOpen(true);
    engine->Step(2);
    // The title bar is at the panel's top edge; drag it right and down in small steps.
    Finger(SDL_FINGERDOWN, 0.05f, 0.04f);
    for (int i = 1; i <= 10; ++i)
        Finger(SDL_FINGERMOTION, 0.05f + 0.04f * float(i), 0.04f + 0.05f * float(i));
    Finger(SDL_FINGERUP, 0.45f, 0.54f);
    engine->Step(2);
    EXPECT_TRUE(GameSeesTapAt(0.05f, 0.2f)) << "the panel left the top-left corner";
    EXPECT_FALSE(GameSeesTapAt(0.6f, 0.8f)) << "and lies lower right now";
}

TEST_F(ConsoleWindowTest, ItsCloseButtonTakesATap) {
    console->SetOpen(true);
    engine->Step(2);
    // The close button sits at the title bar's right end: tap along the bar until it closes.
    for (float x = 0.99f; x > 0.5f && console->IsOpen(); x -= 0.005f) {
        Finger(SDL_FINGERDOWN, x, 0.045f);
        Finger(SDL_FINGERUP, x, 0.045f);
        engine->Step();
    }
    EXPECT_FALSE(console->IsOpen());
}

} // namespace
