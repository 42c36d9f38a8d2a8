#pragma once
// The window (or, headless, an off-screen surface) and its SDL renderer; reads window events.
// Drawing on it, and showing the frame, is the drawing system's (SdlRenderBackend).
#include "engine/core/System.h"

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

private:
    void FeedInput(const SDL_Event& e);
    /// A window size asked for through Screen::RequestResolution.
    void ApplyResolutionRequest();
    bool m_Headless;
    int m_Width, m_Height;
    SDL_Window* m_Window = nullptr;
    SDL_Surface* m_Surface = nullptr;
    SDL_Renderer* m_Renderer = nullptr;
};

} // namespace eng::sdl
