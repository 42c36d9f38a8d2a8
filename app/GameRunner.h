#pragma once
#include "app/CommandLine.h"

/// Boots the engine and the game as the command line asks and runs until quit; returns the exit code.
int RunGame(const CommandLine& cl);
