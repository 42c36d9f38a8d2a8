#pragma once
// What the end of a sprite animation run leaves on screen. Values as the content names them.
#include "engine/core/Fields.h"

enum class LastFrameType {
    Null = 0,       ///< the last frame
    Empty = 1,      ///< nothing: the sprite turns transparent
    FirstFrame = 2, ///< frame 0
};
const eng::EnumTable& EnumNames(LastFrameType);
