#pragma once
// The desktop's address opener: SDL hands the address to the system's browser or store (no shell).
#include <string>

namespace eng::sdl {

/// Opens an address that eng::UrlOpener already checked; returns whether SDL took it.
bool OpenUrl(const std::string& address);

} // namespace eng::sdl
