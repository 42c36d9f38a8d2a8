#pragma once
// The debug console drawn with the immediate-mode toolkit on the SDL renderer. In a window the
// toolkit reads SDL's events; headless it reads the engine's touches, so tests drive it the same
// way a finger would.
#include "engine/diagnostics/DebugConsole.h"

#include <memory>

namespace eng {
class RenderSystem;
}
namespace eng::sdl {
class SdlVideo;
}

namespace eng::imgui {

/// The console drawing on `render`'s SDL renderer. `video` is the game's window (its events feed
/// the toolkit), or null for an off-screen target. Null when `render` draws on no SDL renderer.
std::unique_ptr<DebugConsole> CreateDebugConsole(RenderSystem& render, sdl::SdlVideo* video);

} // namespace eng::imgui
