#include "engine/backend/sdl/SdlVideo.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"

#include <SDL.h>

namespace eng::sdl {

SdlVideo::SdlVideo(bool headless, int width, int height, std::string title)
    : m_Headless(headless), m_Width(width), m_Height(height) {
    if (headless) {
        m_Surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        if (m_Surface) m_Renderer = SDL_CreateSoftwareRenderer(m_Surface);
    } else {
        m_Window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                    SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (m_Window) {
            m_Renderer = SDL_CreateRenderer(m_Window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
            if (!m_Renderer) m_Renderer = SDL_CreateRenderer(m_Window, -1, SDL_RENDERER_SOFTWARE);
        }
    }
    if (!m_Renderer) Log::Error(std::string("Could not create the renderer: ") + SDL_GetError());
    else SDL_SetRenderDrawBlendMode(m_Renderer, SDL_BLENDMODE_BLEND);
}

SdlVideo::~SdlVideo() {
    if (m_Renderer) SDL_DestroyRenderer(m_Renderer);
    if (m_Surface) SDL_FreeSurface(m_Surface);
    if (m_Window) SDL_DestroyWindow(m_Window);
}

void SdlVideo::FeedInput(const SDL_Event& e) {
    // Screen pixels with y up; the mouse is finger 0 on the desktop.
    auto flip = [this](float x, float y) { return Vector2{x, float(m_Height) - y}; };
    switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_LEFT) Input::FingerDown(0, flip(float(e.button.x), float(e.button.y)));
        break;
    case SDL_MOUSEMOTION:
        if (e.motion.state & SDL_BUTTON_LMASK) Input::FingerMove(0, flip(float(e.motion.x), float(e.motion.y)));
        break;
    case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT) Input::FingerUp(0, flip(float(e.button.x), float(e.button.y)));
        break;
    case SDL_FINGERDOWN:
        Input::FingerDown(int(e.tfinger.fingerId) + 1, flip(e.tfinger.x * float(m_Width), e.tfinger.y * float(m_Height)));
        break;
    case SDL_FINGERMOTION:
        Input::FingerMove(int(e.tfinger.fingerId) + 1, flip(e.tfinger.x * float(m_Width), e.tfinger.y * float(m_Height)));
        break;
    case SDL_FINGERUP:
        Input::FingerUp(int(e.tfinger.fingerId) + 1, flip(e.tfinger.x * float(m_Width), e.tfinger.y * float(m_Height)));
        break;
    case SDL_KEYDOWN:
        if (!e.key.repeat) Input::KeyDown(SDL_GetKeyName(e.key.keysym.sym));
        break;
    case SDL_KEYUP: Input::KeyUp(SDL_GetKeyName(e.key.keysym.sym)); break;
    default: break;
    }
}

void SdlVideo::BeginFrame() {
    if (m_Headless) return;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) Engine::Get().RequestQuit();
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            m_Width = e.window.data1;
            m_Height = e.window.data2;
        }
        FeedInput(e);
    }
}

} // namespace eng::sdl
