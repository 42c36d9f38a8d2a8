#pragma once
// The SDL side of the platform: start-up, the per-user data folder, the device language, the clock.
#include <string>

namespace eng::sdl {

/// Starts SDL; a headless run gets no video or audio device.
bool Init(bool headless);
void Shutdown();
/// The platform's per-user folder for this game's files.
std::string DefaultDataDir();
/// Device language code from the system ("en", "zh-Hans", ...); empty when unknown.
std::string PreferredLanguage();
/// Seconds since start, from the high-resolution counter.
double Now();
void SleepSeconds(double seconds);

} // namespace eng::sdl
