/*
 * Sets up something to draw on and an SDL renderer for it, then feeds window events to the game
 * once a frame. The constructor tries the drawing path asked for and falls back to software; if
 * even that fails, the renderer stays null and Ok() returns false. In a window, BeginFrame applies
 * a waiting size request, then drains SDL's queue: quit and size changes are handled first, then
 * the observer may swallow the event, and FeedInput turns what is left into input and pause or
 * resume calls. The stored width and height tie these steps together, since pointer positions are
 * computed from them.
 */
#include "engine/backend/sdl/SdlVideo.h"

#include "engine/core/AppLifecycle.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"

#include <SDL.h>

#include <cstdint>

namespace eng::sdl {

// Both hints are set before any renderer exists, because SDL reads the batching one when it
// creates the renderer.
SdlVideo::SdlVideo(bool headless, int width, int height, std::string title, std::string renderer)
    : m_Headless(headless), m_Width(width), m_Height(height) {
    // The back button of a phone comes to us as a key instead of closing the app.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    // SDL queues its draws and sends them in few calls, also when we name the renderer.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // A failed OpenGL attempt leaves the renderer null, so the software surface serves both as the
    // default and as the fallback.
    if (headless) {
        if (renderer == "opengles2" || renderer == "opengl") CreateOffscreenGl(renderer);
        if (!m_Renderer) CreateSoftwareSurface();
    } else {
        m_Window =
            SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                             SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (m_Window) CreateInWindow(renderer);
    }
    if (!m_Renderer) {
        Log::Error(std::string("Could not create the renderer: ") + SDL_GetError());
        return;
    }
    // This blend mode covers fills and lines only; in SDL each texture carries its own.
    SDL_SetRenderDrawBlendMode(m_Renderer, SDL_BLENDMODE_BLEND);
    Log::Info("Drawing with the " + RendererName() + " renderer" + (headless ? " (off screen)" : ""));
}

// The renderer goes before the surface or window it draws on, and the video subsystem last. That
// is shut down only if this object started it.
SdlVideo::~SdlVideo() {
    if (m_Renderer) SDL_DestroyRenderer(m_Renderer);
    if (m_Surface) SDL_FreeSurface(m_Surface);
    if (m_Window) SDL_DestroyWindow(m_Window);
    if (m_VideoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::string SdlVideo::RendererName() const {
    SDL_RendererInfo info;
    if (!m_Renderer || SDL_GetRendererInfo(m_Renderer, &info) != 0) return {};
    return info.name;
}

// SDL_CreateRenderer takes a driver's index, not its name, so the list is searched for it. When
// nothing matches, the error is set by hand so that the callers' SDL_GetError names the missing
// renderer.
SDL_Renderer* SdlVideo::CreateNamed(SDL_Window* window, const std::string& name, unsigned flags) {
    for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && name == info.name)
            return SDL_CreateRenderer(window, i, flags);
    }
    SDL_SetError("SDL has no %s renderer", name.c_str());
    return nullptr;
}

// The driver hint has to come before the video subsystem starts, which is when SDL chooses its
// driver. On failure each step is undone and its member reset, so the constructor can go on to the
// software surface and the destructor releases nothing twice.
void SdlVideo::CreateOffscreenGl(const std::string& name) {
    // No screen: SDL's off-screen video driver gives the window an EGL surface of its own.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    m_VideoStarted = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (m_VideoStarted)
        m_Window = SDL_CreateWindow("Toy Car Workshop", 0, 0, m_Width, m_Height,
                                    SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (m_Window) m_Renderer = CreateNamed(m_Window, name, SDL_RENDERER_ACCELERATED);
    if (m_Renderer) return;
    // SDL's error is read before the cleanup, whose own SDL calls could replace it.
    Log::Warning("Could not draw with " + name + " off screen (" + SDL_GetError() +
                 "): drawing with the software renderer");
    if (m_Window) SDL_DestroyWindow(m_Window);
    m_Window = nullptr;
    if (m_VideoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    m_VideoStarted = false;
}

void SdlVideo::CreateSoftwareSurface() {
    // RGBA32 means the bytes lie in memory as R, G, B, A on either byte order.
    m_Surface = SDL_CreateRGBSurfaceWithFormat(0, m_Width, m_Height, 32, SDL_PIXELFORMAT_RGBA32);
    if (m_Surface) m_Renderer = SDL_CreateSoftwareRenderer(m_Surface);
}

// With an empty name, index -1 lets SDL pick the first driver that fits the flags. "software"
// skips the first attempt and is created without a warning, because it was asked for and is no
// fallback.
void SdlVideo::CreateInWindow(const std::string& name) {
    const Uint32 vsync = SDL_RENDERER_PRESENTVSYNC;
    if (name.empty())
        m_Renderer = SDL_CreateRenderer(m_Window, -1, SDL_RENDERER_ACCELERATED | vsync);
    else if (name != "software")
        m_Renderer = CreateNamed(m_Window, name, SDL_RENDERER_ACCELERATED | vsync);
    if (m_Renderer || name == "software") {
        if (!m_Renderer) m_Renderer = CreateNamed(m_Window, "software", vsync);
        return;
    }
    // A phone without a working GPU path still plays, slowly; say so rather than fall back in silence.
    const std::string what = name.empty() ? std::string("an accelerated renderer") : name;
    Log::Warning("Could not draw with " + what + " (" + SDL_GetError() +
                 "): drawing with the software renderer");
    m_Renderer = CreateNamed(m_Window, "software", vsync);
}

namespace {
// The mouse is one pointer; each finger of each touch device is another.
constexpr std::int64_t MousePointer = -1;
// Mixes the device and finger ids into one number, then clears the sign bit so it can never equal
// MousePointer, which is -1. Device 0 with finger 3 gives 3. The same finger must give the same
// number on down, motion and up, so only these two ids go in.
std::int64_t FingerPointer(const SDL_TouchFingerEvent& f) {
    return std::int64_t(std::uint64_t(f.touchId) * 0x9E3779B97F4A7C15ull ^ std::uint64_t(f.fingerId)) &
           INT64_MAX;
}
// Gives left 0, right 1 and middle 2, unlike SDL's own numbering, where middle comes before right;
// -1 marks a button the game is not told about.
int MouseButtonIndex(Uint8 button) {
    switch (button) {
    case SDL_BUTTON_LEFT:
        return 0;
    case SDL_BUTTON_RIGHT:
        return 1;
    case SDL_BUTTON_MIDDLE:
        return 2;
    default:
        return -1;
    }
}
} // namespace

void SdlVideo::FeedInput(const SDL_Event& e) {
    // Screen pixels with y up; the left mouse button is a finger on the desktop. Mouse events that
    // SDL makes up from touches, and touches made up from the mouse, are dropped: each press counts once.
    auto flip = [this](float x, float y) { return Vector2{x, float(m_Height) - y}; };
    // SDL gives finger positions as fractions of the window. At a height of 720, a touch at y 0.25
    // is 180 pixels from the top, and flip makes that 540 from the bottom.
    auto fingerPixels = [&](const SDL_TouchFingerEvent& f) {
        return flip(f.x * float(m_Width), f.y * float(m_Height));
    };
    switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        if (e.button.which == SDL_TOUCH_MOUSEID) break;
        Vector2 p = flip(float(e.button.x), float(e.button.y));
        // The position is sent before the button, so a press is handled with the mouse already
        // where it happened.
        Input::MouseMove(p);
        bool down = e.type == SDL_MOUSEBUTTONDOWN;
        if (int b = MouseButtonIndex(e.button.button); b >= 0) {
            if (down)
                Input::MouseButtonDown(b);
            else
                Input::MouseButtonUp(b);
        }
        // The left button is reported twice on purpose: as mouse button 0 above and as a pointer
        // here.
        if (e.button.button == SDL_BUTTON_LEFT) {
            if (down)
                Input::PointerDown(MousePointer, p);
            else
                Input::PointerUp(MousePointer, p);
        }
        break;
    }
    case SDL_MOUSEMOTION: {
        if (e.motion.which == SDL_TOUCH_MOUSEID) break;
        Vector2 p = flip(float(e.motion.x), float(e.motion.y));
        Input::MouseMove(p);
        // A pointer moves only while the left button is held; plain hovering moves just the mouse.
        if (e.motion.state & SDL_BUTTON_LMASK) Input::PointerMove(MousePointer, p);
        break;
    }
    case SDL_FINGERDOWN:
        if (e.tfinger.touchId != SDL_MOUSE_TOUCHID)
            Input::PointerDown(FingerPointer(e.tfinger), fingerPixels(e.tfinger));
        break;
    case SDL_FINGERMOTION:
        if (e.tfinger.touchId != SDL_MOUSE_TOUCHID)
            Input::PointerMove(FingerPointer(e.tfinger), fingerPixels(e.tfinger));
        break;
    case SDL_FINGERUP:
        if (e.tfinger.touchId != SDL_MOUSE_TOUCHID)
            Input::PointerUp(FingerPointer(e.tfinger), fingerPixels(e.tfinger));
        break;
    case SDL_KEYDOWN:
        // A phone's back button arrives as AC Back; Input files it under the back key.
        if (!e.key.repeat) Input::KeyDown(SDL_GetKeyName(e.key.keysym.sym));
        break;
    // The name must come from the same lookup as on key down, or the key would stay held.
    case SDL_KEYUP:
        Input::KeyUp(SDL_GetKeyName(e.key.keysym.sym));
        break;
    // Held input is dropped before the pause is raised, so its listeners do not run with fingers
    // still down.
    case SDL_APP_WILLENTERBACKGROUND:
        Input::CancelAll();
        AppLifecycle::Raise(AppLifecycleEvent::Paused);
        break;
    case SDL_APP_DIDENTERFOREGROUND:
        AppLifecycle::Raise(AppLifecycleEvent::Resumed);
        break;
    case SDL_WINDOWEVENT:
        // Releases that happen outside the window never arrive; let go of everything instead.
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Input::CancelAll();
        // Minimizing and restoring a window count as the pause and resume that a phone reports
        // through the two app events above.
        if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) AppLifecycle::Raise(AppLifecycleEvent::Paused);
        if (e.window.event == SDL_WINDOWEVENT_RESTORED) AppLifecycle::Raise(AppLifecycleEvent::Resumed);
        break;
    default:
        break;
    }
}

// The request is fetched before the window is checked, so the call is made even without one. The
// stored size is not changed here: SDL reports the new size as an event, which BeginFrame picks
// up.
void SdlVideo::ApplyResolutionRequest() {
    int width = 0, height = 0;
    bool fullscreen = false;
    if (!Screen::TakeResolutionRequest(width, height, fullscreen) || !m_Window) return;
    SDL_SetWindowFullscreen(m_Window, fullscreen ? SDL_WINDOW_FULLSCREEN : 0);
    SDL_SetWindowSize(m_Window, width, height);
    Log::Info("Window size set to " + std::to_string(width) + "x" + std::to_string(height));
}

void SdlVideo::BeginFrame() {
    // Headless runs poll no events, so neither the observer nor FeedInput is called.
    if (m_Headless) return;
    ApplyResolutionRequest();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // Quit and size changes are handled ahead of the observer, so it cannot hide them. The new
        // size must also be stored before later events in the queue are converted to pixels.
        if (e.type == SDL_QUIT) Engine::Get().RequestQuit();
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            m_Width = e.window.data1;
            m_Height = e.window.data2;
            Input::SetScreenSize(m_Width, m_Height);
        }
        if (m_Observer && m_Observer(e)) continue;
        FeedInput(e);
    }
}

} // namespace eng::sdl
