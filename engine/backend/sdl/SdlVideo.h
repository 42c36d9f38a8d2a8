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
    /// Headless runs draw with the software renderer into an off-screen surface.
    SdlVideo(bool headless, int width, int height, std::string title);
    ~SdlVideo() override;
    bool Ok() const { return m_Renderer != nullptr; }
    void BeginFrame() override;
    int Order() const override { return -100; }
    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    bool Headless() const { return m_Headless; }
    SDL_Renderer* Renderer() const { return m_Renderer; }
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
    bool m_Headless;
    int m_Width, m_Height;
    SDL_Window* m_Window = nullptr;
    SDL_Surface* m_Surface = nullptr;
    SDL_Renderer* m_Renderer = nullptr;
    EventObserver m_Observer;
};

} // namespace eng::sdl
