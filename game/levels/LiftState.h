#pragma once
// Where a lift bridge's platform is. Values as the content names them.
#include "engine/core/Fields.h"

enum class LiftState {
    Down = 0,
    Up = 1,
    MoveUp = 2,
    MoveDown = 3,
};
const eng::EnumTable& EnumNames(LiftState);
