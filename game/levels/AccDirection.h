#pragma once
// The way an accelerator pad pushes. Values as the content names them.
#include "engine/core/Fields.h"

enum class AccDirection {
    Left = 0,
    Right = 1,
};
const eng::EnumTable& EnumNames(AccDirection);
