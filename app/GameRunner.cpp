#include "app/GameRunner.h"

#include "engine/EngineTypes.h"
#include "engine/audio/AudioSystem.h"
#if TOYCARS_CONSOLE
#include "engine/backend/imgui/ImGuiConsoleView.h"
#endif
#include "engine/backend/sdl/SdlAudioDevice.h"
#include "engine/backend/sdl/SdlContentFiles.h"
#include "engine/backend/sdl/SdlHostCall.h"
#include "engine/backend/sdl/SdlPlatform.h"
#include "engine/backend/sdl/SdlRenderBackend.h"
#include "engine/backend/sdl/SdlTextRasterizer.h"
#include "engine/backend/sdl/SdlUrl.h"
#include "engine/backend/sdl/SdlVideo.h"
#include "engine/core/AppLifecycle.h"
#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/FrameStats.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/input/GestureSystem.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/platform/UrlOpener.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UISystem.h"
#include "game/GameTypes.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#ifndef TOYCARS_CONTENT_DIR
#define TOYCARS_CONTENT_DIR "content"
#endif

namespace {

const char* RendererName(RendererChoice choice) {
    switch (choice) {
    case RendererChoice::Software:
        return "software";
    case RendererChoice::OpenGLES2:
        return "opengles2";
    case RendererChoice::OpenGL:
        return "opengl";
    case RendererChoice::Default:
        break;
    }
    return "";
}

// --stats: what each scene's frames cost, one line a scene on standard output.
void PrintStats() {
    for (const eng::SceneFrameSummary& s : eng::FrameStats::Summaries())
        std::printf("%s\n", eng::FrameStats::FormatLine(s).c_str());
    std::fflush(stdout);
}

std::string ContentDir(const CommandLine& cl) {
    if (!cl.contentDir.empty()) return cl.contentDir;
    return TOYCARS_CONTENT_DIR;
}

void SetLanguage(const CommandLine& cl) {
    std::string code = cl.lang.empty() ? eng::sdl::PreferredLanguage() : cl.lang;
    eng::SystemLanguage lang = eng::Platform::LanguageFromCode(code);
    eng::Platform::SetLanguage(lang == eng::SystemLanguage::Unknown ? eng::SystemLanguage::English : lang);
}

bool ShouldStop(const CommandLine& cl, long long frames) {
    if (eng::Engine::Get().QuitRequested()) return true;
    if (cl.frames && frames >= *cl.frames) return true;
    if (cl.seconds && eng::Time::TimeSinceStart() >= *cl.seconds - 1e-5f) return true;
    return false;
}

// A screenshot that came due and could not be saved fails the run (one past its end is only logged).
bool ShotsSaved(const eng::RenderSystem& render) {
    if (render.FailedShots() == 0) return true;
    std::fprintf(stderr, "toycars: %d screenshot(s) could not be saved\n", render.FailedShots());
    return false;
}

// Paths given on the command line that cannot work, said before anything starts; false on one.
bool CheckPaths(const CommandLine& cl) {
    std::error_code ec;
    if (!cl.script.empty() && std::filesystem::is_directory(cl.script, ec)) {
        std::fprintf(stderr, "toycars: the input script %s is a folder, not a file\n", cl.script.c_str());
        return false;
    }
    if (!cl.contentDir.empty() && !std::filesystem::is_directory(cl.contentDir, ec)) {
        std::fprintf(stderr, "toycars: the content folder %s is missing\n", cl.contentDir.c_str());
        return false;
    }
    return true;
}

} // namespace

int RunGame(const CommandLine& cl, const AfterFrame& afterFrame) {
    // Scripted input (--script): read before anything starts, so that a bad path stops the run at once.
    if (!CheckPaths(cl)) return 2;
    std::optional<std::vector<eng::ScriptEvent>> script;
    if (!cl.script.empty() && !(script = eng::ScriptedInput::Load(cl.script))) {
        std::fprintf(stderr, "toycars: cannot read the input script %s\n", cl.script.c_str());
        return 2;
    }
    if (!eng::sdl::Init(cl.headless)) {
        std::fprintf(stderr, "toycars: could not start SDL\n");
        return 1;
    }
    std::string dataDir = cl.dataDir.empty() ? eng::sdl::DefaultDataDir() : cl.dataDir;
    if (!eng::Files::MakeDirs(dataDir)) {
        std::fprintf(stderr, "toycars: cannot use data folder %s\n", dataDir.c_str());
        return 2;
    }
    if (cl.trace) eng::Trace::SetOutput(stdout);
    SetLanguage(cl);
    eng::Platform::SetChannel(cl.channel);
    eng::Platform::SetAdServer(cl.adServer);
    // Content through SDL's file streams: plain files here, the packaged assets on a phone.
    eng::sdl::UseSdlContentFiles();
    // On a phone, host calls go to the activity; the desktop has none and logs them instead.
    if (eng::Platform::Kind() == eng::PlatformKind::Android)
        eng::Platform::SetHostCallBackend(eng::sdl::CallActivityMethod);

    int code = 0;
    {
        eng::EngineConfig config{cl.headless, cl.width, cl.height, ContentDir(cl), dataDir, cl.seed};
        eng::Engine engine(config);
        eng::RegisterEngineTypes();
        RegisterGameTypes();
        eng::Settings::Open(dataDir);
        engine.AddSystem(std::make_unique<eng::sdl::SdlVideo>(cl.headless, cl.width, cl.height,
                                                              "Toy Car Workshop", RendererName(cl.renderer)));
        engine.AddSystem(std::make_unique<eng::InputSystem>());
        // Sound: SDL's device in a window, the silent mixer when headless.
        engine.AddSystem(std::make_unique<eng::AudioSystem>(eng::sdl::OpenAudioDevice(cl.headless)));
        // Input: the gesture recognizer, and the replayed script fed by game time.
        engine.AddSystem(std::make_unique<eng::GestureSystem>());
        if (script) engine.AddSystem(std::make_unique<eng::ScriptedInput>(std::move(*script)));
        // Addresses for the player go to the system's browser or store; headless runs open nothing.
        eng::UrlOpener::SetBackend(cl.headless ? eng::UrlOpener::Backend{}
                                               : eng::UrlOpener::Backend{eng::sdl::OpenUrl});
        // Drawing, and the --shot screenshots it takes.
        engine.AddSystem(eng::sdl::CreateRenderSystem(*engine.GetSystem<eng::sdl::SdlVideo>()));
        for (const Shot& shot : cl.shots)
            engine.GetSystem<eng::RenderSystem>()->RequestShot(shot.time, shot.file);
#if TOYCARS_CONSOLE
        // Test builds: the debug console over the game (F1 or a four-finger tap).
        if (auto console = eng::imgui::CreateDebugConsole(*engine.GetSystem<eng::RenderSystem>(),
                                                          engine.GetSystem<eng::sdl::SdlVideo>()))
            engine.AddSystem(std::move(console));
#endif
        engine.AddSystem(std::make_unique<eng::PhysicsSystem>());
        // Widgets: their touch events, and labels drawn with the system's fonts.
        engine.AddSystem(eng::sdl::CreateUISystem(engine.Config().contentDir));

        // A fixed step replays the same on any machine: scene loads do not let game time run on.
        engine.Scenes().SetWaitForBackgroundWork(cl.fixedDt.has_value());
        std::string first = cl.scene.empty() ? engine.Config().firstScene : cl.scene;
        if (!engine.Scenes().LoadScene(first)) {
            std::fprintf(stderr, "toycars: unknown scene %s\n%s", first.c_str(), UsageText());
            code = 2;
        } else {
            long long frames = 0;
            double last = eng::sdl::Now();
            while (!ShouldStop(cl, frames)) {
                double now = eng::sdl::Now();
                float dt = cl.fixedDt ? *cl.fixedDt : float(now - last);
                last = now;
                engine.Frame(dt);
                ++frames;
                if (afterFrame) afterFrame(frames);
                if (!cl.headless) {
                    int fps = eng::Platform::TargetFrameRate() > 0 ? eng::Platform::TargetFrameRate() : 60;
                    eng::sdl::SleepSeconds(1.0 / fps - (eng::sdl::Now() - now));
                }
            }
            // Unsaved work (the car in the factory) is kept before the engine goes.
            eng::AppLifecycle::Raise(eng::AppLifecycleEvent::Quitting);
            eng::Trace::Emit("quit", "");
            if (!ShotsSaved(*engine.GetSystem<eng::RenderSystem>())) code = 3;
            if (cl.stats) PrintStats();
        }
    }
    eng::Trace::SetOutput(nullptr);
    eng::sdl::Shutdown();
    return code;
}
