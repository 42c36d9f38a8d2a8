#pragma once
// Interface elements that move on very wide screens. Values as the content names them.
#include "engine/core/Fields.h"

enum class DetectionKind {
    None = 0,
    Home = 1,
    Ad = 2,
    AdClose = 3,
    Rate = 4,
};
const eng::EnumTable& EnumNames(DetectionKind);
