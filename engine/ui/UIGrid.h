#pragma once
// Lines up the active children of its object in cells of `_CellWidth` x `_CellHeight` layout units,
// left to right and top to bottom (or top to bottom, then left to right), `_MaxPerLine` to a line.
// It lays them out whenever it is switched on and switches itself off the frame after, so switching
// it on again lays out the children as they are then (page dots after one was added or removed).
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"

namespace eng {

enum class UIGridArrangement { Horizontal, Vertical };
const EnumTable& EnumNames(UIGridArrangement);

class UIGrid : public Component {
public:
    using Base = Component;
    static constexpr const char* TypeName = "UIGrid";
    static void Describe(Fields<UIGrid>& f);

    UIGridArrangement _Arrangement = UIGridArrangement::Horizontal;
    float _CellWidth = 200;
    float _CellHeight = 200;
    /// Cells on one line before the next begins; 0: one line.
    int _MaxPerLine = 0;
    /// Inactive children take no cell.
    bool _HideInactive = true;
    /// Which point of the laid-out block sits at the grid's origin, as fractions from its
    /// bottom-left corner: (0, 1) puts the first cell at the origin, (0.5, 0.5) centres the block.
    Vector2 _Pivot{0, 1};

    /// Places the children now (z is kept).
    void Reposition();

    void OnEnable() override;
    void Update() override;
};

} // namespace eng
