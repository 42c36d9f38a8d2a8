#pragma once
// Where a canal lock's water and gates are. Values as the content names them.
#include "engine/core/Fields.h"

enum class LockWaterState {
    Up = 0,
    Down = 1,
    Mid = 2,
    MoveUp = 3, // rising with the car, 5 s
};
const eng::EnumTable& EnumNames(LockWaterState);

enum class LockDoorState {
    Up = 0,       // open
    Down = 1,     // closed
    MoveDown = 2, // closed by sliding behind a car, until the next reset
};
const eng::EnumTable& EnumNames(LockDoorState);
