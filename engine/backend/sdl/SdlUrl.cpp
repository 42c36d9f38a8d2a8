/*
 * Hands an address to SDL and turns its zero-for-success code into true, logging SDL's reason
 * otherwise.
 */
#include "engine/backend/sdl/SdlUrl.h"

#include "engine/core/Log.h"

#include <SDL.h>

namespace eng::sdl {

bool OpenUrl(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) == 0) return true;
    Log::Warning(std::string("SDL could not open the address: ") + SDL_GetError());
    return false;
}

} // namespace eng::sdl
