#pragma once
// The factory's building steps; the first four are also the stations along the line, in order.
#include "engine/core/Fields.h"

enum class BuildStep {
    Paint = 0,
    Wheel = 1,
    Paster = 2,
    Decorate = 3,
    End = 4, ///< the car is finished and the factory is being left
};

inline const eng::EnumTable& EnumNames(BuildStep) {
    static const eng::EnumTable names = {
        {0, "Paint"}, {1, "Wheel"}, {2, "Paster"}, {3, "Decorate"}, {4, "End"}};
    return names;
}
