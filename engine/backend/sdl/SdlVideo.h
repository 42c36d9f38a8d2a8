#pragma once
// The window (or, headless, an off-screen surface) and its SDL renderer; reads window events.
// Drawing on it, and showing the frame, is the drawing system's (SdlRenderBackend).
#include "engine/core/System.h"

#include <functional>
#include <string>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
union SDL_Event;

namespace eng::sdl {

class SdlVideo : public System {
public:
    /// `renderer` names SDL's drawing path: "software", "opengles2" or "opengl"; empty picks the
    /// accelerated one in a window and software headless. Headless runs draw off screen: software into
    /// a surface, OpenGL through SDL's off-screen video driver (EGL). A path that cannot be had falls
    /// back to software, with a warning on the log.
    SdlVideo(bool headless, int width, int height, std::string title, std::string renderer = {});
    ~SdlVideo() override;
    bool Ok() const { return m_Renderer != nullptr; }
    void BeginFrame() override;
    int Order() const override { return -100; }
    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    bool Headless() const { return m_Headless; }
    SDL_Renderer* Renderer() const { return m_Renderer; }
    /// The picture the software renderer draws into when headless; null otherwise.
    SDL_Surface* Surface() const { return m_Surface; }
    /// SDL's name of the renderer drawing ("software", "opengles2", "opengl"); empty without one.
    std::string RendererName() const;
    /// The window; null when headless.
    SDL_Window* Window() const { return m_Window; }
    /// Sees each window event before the game does (the debug console's toolkit); an event it
    /// returns true for does not reach the game's input. Null removes it.
    using EventObserver = std::function<bool(const SDL_Event&)>;
    void SetEventObserver(EventObserver observer) { m_Observer = std::move(observer); }

private:
    void FeedInput(const SDL_Event& e);
    /// A window size asked for through Screen::RequestResolution.
    void ApplyResolutionRequest();
    /// The renderer SDL names `name` on `window`; nullptr (and SDL's error) when there is none.
    SDL_Renderer* CreateNamed(SDL_Window* window, const std::string& name, unsigned flags);
    void CreateOffscreenGl(const std::string& name);
    void CreateSoftwareSurface();
    void CreateInWindow(const std::string& name);
    bool m_Headless;
    int m_Width, m_Height;
    SDL_Window* m_Window = nullptr;
    SDL_Surface* m_Surface = nullptr;
    SDL_Renderer* m_Renderer = nullptr;
    bool m_VideoStarted = false; // headless GL started SDL's video for its off-screen window
    EventObserver m_Observer;
};

} // namespace eng::sdl
