#pragma once
// Where a range-limited draggable object wider than the view starts: centred, or with its left or
// right edge at the view's edge.
#include "engine/core/Fields.h"

enum class RangeSide {
    Center = 0,
    Left = 1,
    Right = 2,
};

inline const eng::EnumTable& EnumNames(RangeSide) {
    static const eng::EnumTable names = {{0, "Center"}, {1, "Left"}, {2, "Right"}};
    return names;
}
