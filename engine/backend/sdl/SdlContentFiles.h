#pragma once
// Content read through SDL's file streams, which on a phone open the packaged assets.

namespace eng::sdl {

/// Points the engine's content reader and probe at SDL_RWFromFile.
void UseSdlContentFiles();

} // namespace eng::sdl
