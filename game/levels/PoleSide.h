#pragma once
// Which way a loop's flap points. Values as the content names them.
#include "engine/core/Fields.h"

enum class PoleSide {
    Left = 0,
    Right = 1,
};
const eng::EnumTable& EnumNames(PoleSide);
