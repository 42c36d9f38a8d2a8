#pragma once
// What the car is doing under the child's control; see Car::SetDriveState for the guards.
#include "engine/core/Fields.h"

enum class DriveState {
    Forward = 0,
    Back = 1,
    Brake = 2,
    Jump = 3,
    Inertia = 4,    ///< coasting
    Arrived = 5,    ///< final for the level
    PreArrived = 6, ///< driving on to the destination; only Arrived is accepted
};

inline const eng::EnumTable& EnumNames(DriveState) {
    static const eng::EnumTable names = {{0, "Forward"}, {1, "Back"},    {2, "Brake"},     {3, "Jump"},
                                         {4, "Inertia"}, {5, "Arrived"}, {6, "PreArrived"}};
    return names;
}

inline const char* DriveStateName(DriveState s) {
    for (auto& [value, name] : EnumNames(s))
        if (value == int(s)) return name;
    return "?";
}
