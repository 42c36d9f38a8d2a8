/*
 * Wraps SDL's start-up, shutdown, folder, language and timing calls in plain C++ types. Init comes
 * first, because it installs the allocator that Shutdown later empties.
 */
#include "engine/backend/sdl/SdlPlatform.h"

#include "engine/backend/sdl/SdlAllocator.h"

#include <SDL.h>

namespace eng::sdl {

bool Init(bool headless) {
    // Before SDL makes its first block: blocks made before would be freed through it all the same.
    SdlAllocator::Install();
    Uint32 flags = SDL_INIT_EVENTS | SDL_INIT_TIMER;
    if (!headless) flags |= SDL_INIT_VIDEO | SDL_INIT_AUDIO;
    // With both hints off, a finger does not also arrive as a mouse, nor a mouse as a finger.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    return SDL_Init(flags) == 0;
}

void Shutdown() {
    SDL_Quit();
    // After SDL_Quit, since blocks freed while quitting may be kept too.
    if (SdlAllocator* allocator = SdlAllocator::Installed()) allocator->ReleaseAll();
}

std::string DefaultDataDir() {
    char* p = SDL_GetPrefPath("ToyCarWorkshop", "toycars");
    if (!p) return ".";
    std::string dir = p;
    SDL_free(p);
    if (!dir.empty() && dir.back() == '/') dir.pop_back();
    return dir;
}

std::string PreferredLanguage() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (!locales) return {};
    std::string code;
    if (locales[0].language) {
        code = locales[0].language;
        // Language "pt" with country "BR" gives "pt-BR".
        if (locales[0].country) code += std::string("-") + locales[0].country;
    }
    SDL_free(locales);
    return code;
}

double Now() {
    return double(SDL_GetPerformanceCounter()) / double(SDL_GetPerformanceFrequency());
}

void SleepSeconds(double seconds) {
    // Fractions of a millisecond are dropped: 0.0169 s waits 16 ms.
    if (seconds > 0) SDL_Delay(Uint32(seconds * 1000.0));
}

} // namespace eng::sdl
