#pragma once
// The scatter colours of one colour-bar item (a plain settings record of ColorBar::_SubColors).
#include "engine/core/Fields.h"
#include "engine/core/Math.h"

#include <vector>

struct SubColor {
    static void Describe(eng::Fields<SubColor>& f);

    /// Colours the scatter tool picks from, one per stamp; never empty in content.
    std::vector<eng::Color> _Colors;
};
