#pragma once
// The order in which a paged grid fills the cells of a page. Values as the content names them.
#include "engine/core/Fields.h"

enum class GridSortType {
    Horizontal = 0, ///< row by row
    Vertical = 1,   ///< column by column
};
const eng::EnumTable& EnumNames(GridSortType);
