#pragma once
// How a water body behaves and what outline it has. Values are stored in levels.
#include "engine/core/Fields.h"

enum class WaterType {
    Animation = 0, // the surface only moves by itself: no splashes, no buoyancy, no entry sound
    Interaction = 1,
};
const eng::EnumTable& EnumNames(WaterType);

enum class WaterShape {
    Rectangle = 0,
    BottomEllipse = 1,          // flat surface over a half-elliptic basin, deepest in the middle
    RightHalfBottomEllipse = 2, // deepest at the left end, rising to the surface at the right
    LeftHalfBottomEllipse = 3,  // the mirror of it
    TopEllipse = 4,             // a dome of water on a flat floor
};
const eng::EnumTable& EnumNames(WaterShape);
