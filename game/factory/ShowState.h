#pragma once
// Whether a mounted factory part shows or fades out (a held part would replace it).
#include "engine/core/Fields.h"

enum class ShowState {
    Appear = 0,
    Disappear = 1,
};

inline const eng::EnumTable& EnumNames(ShowState) {
    static const eng::EnumTable names = {{0, "Appear"}, {1, "Disappear"}};
    return names;
}
