#pragma once
// What the back key does on a screen. Values as the content names them.
#include "engine/core/Fields.h"

enum class QuitTarget : int32_t {
    Defult = 0,
    Quit = 1,
    Title = 2,
    EXP = 3,
};

const eng::EnumTable& EnumNames(QuitTarget);
