#pragma once
// Where a factory part (a wheel or a decoration) is in its life: on its shelf, held, falling, flying
// onto the car, mounted, or gone.
#include "engine/core/Fields.h"

enum class DragState {
    Carry = 0,      ///< on the shelf or station
    PreDrag = 1,    ///< pressed, not yet moved far
    Drag = 2,       ///< carried by the finger
    Drop = 3,       ///< let go away from the car, falling
    PreBinding = 4, ///< flying into its place on the car
    Binding = 5,    ///< mounted
    Destroy = 6,
};

inline const eng::EnumTable& EnumNames(DragState) {
    static const eng::EnumTable names = {{0, "Carry"},      {1, "PreDrag"}, {2, "Drag"},   {3, "Drop"},
                                         {4, "PreBinding"}, {5, "Binding"}, {6, "Destroy"}};
    return names;
}
