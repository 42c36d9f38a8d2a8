#pragma once
// Whether gravity acts on the car, or the car presses itself onto the track (loops, magnets).
#include "engine/core/Fields.h"

enum class GravityMode {
    Default = 0, ///< gravity on
    Agravic = 1, ///< gravity off: the car pushes itself along its own axis onto the track below it
};

inline const eng::EnumTable& EnumNames(GravityMode) {
    static const eng::EnumTable names = {{0, "Default"}, {1, "Agravic"}};
    return names;
}
