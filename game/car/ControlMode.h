#pragma once
// Who drives the car: the child's touches, a mechanism holding it, or a mechanism carrying it.
#include "engine/core/Fields.h"

enum class ControlMode {
    PlayerControl = 0, ///< touch input drives the car
    SystemControl = 1, ///< a mechanism holds the car: no drive at all
    LostControl = 2,   ///< a mechanism carries the car: touches ignored, the drive still runs
};

inline const eng::EnumTable& EnumNames(ControlMode) {
    static const eng::EnumTable names = {{0, "PlayerControl"}, {1, "SystemControl"}, {2, "LostControl"}};
    return names;
}
