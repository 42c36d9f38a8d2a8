#pragma once
// Which way a boat is pushed and whether it lies at a dock. Values as the content names them.
#include "engine/core/Fields.h"

enum class ShipDirection {
    Left = 0,
    Right = 1,
    Inertia = 2, // no push: the boat drifts
};
const eng::EnumTable& EnumNames(ShipDirection);

enum class ShipState {
    Wait = 0, // docked, its body static
    Move = 1, // afloat with the car on board
};
const eng::EnumTable& EnumNames(ShipState);
