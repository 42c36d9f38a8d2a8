#pragma once
#include "app/CommandLine.h"

#include <functional>

/// Called after each frame with the number of frames run so far.
using AfterFrame = std::function<void(long long frames)>;

/// Boots the engine and the game as the command line asks and runs until quit; returns the exit code.
int RunGame(const CommandLine& cl, const AfterFrame& afterFrame = {});
