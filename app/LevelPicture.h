#pragma once
// --level-picture: a whole level drawn small into one picture (the ground, every object, the car at
// the start and the gate), so that a change to a level can be seen at a glance.
#include "app/CommandLine.h"

/// Draws every requested level; returns the exit code (0 when every picture was written).
int DrawLevelPictures(const CommandLine& cl);
