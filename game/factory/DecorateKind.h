#pragma once
// The kinds of decoration; the decoration stations are numbered like them.
#include "engine/core/Fields.h"

enum class DecorateKind {
    Rocket = 0,
    Smoke = 1,
    prop = 2,
    Toplight = 3,
};

inline const eng::EnumTable& EnumNames(DecorateKind) {
    static const eng::EnumTable names = {{0, "Rocket"}, {1, "Smoke"}, {2, "prop"}, {3, "Toplight"}};
    return names;
}
