/*
 * Lays out an object's children in rows and columns, working out each cell from the child's place
 * among those kept. Enabling does this at once; the next Update repeats it and then disables the
 * component.
 */
#include "engine/ui/UIGrid.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Object.h"

#include <algorithm>
#include <vector>

namespace eng {

const EnumTable& EnumNames(UIGridArrangement) {
    static const EnumTable t{{0, "Horizontal"}, {1, "Vertical"}};
    return t;
}

void UIGrid::Describe(Fields<UIGrid>& f) {
    f.Add("_Arrangement", &UIGrid::_Arrangement)
        .Add("_CellWidth", &UIGrid::_CellWidth)
        .Add("_CellHeight", &UIGrid::_CellHeight)
        .Add("_MaxPerLine", &UIGrid::_MaxPerLine)
        .Add("_HideInactive", &UIGrid::_HideInactive)
        .Add("_Pivot", &UIGrid::_Pivot);
}

void UIGrid::Reposition() {
    std::vector<Transform*> items;
    for (Transform* ch : GetTransform().Children()) {
        Object& o = ch->GetObject();
        if (o.IsDestroying() || (_HideInactive && !o.ActiveSelf())) continue;
        items.push_back(ch);
    }
    // With no items perLine would be 0 and the division below would fail.
    if (items.empty()) return;
    int n = int(items.size());
    int perLine = _MaxPerLine > 0 ? std::min(_MaxPerLine, n) : n;
    // Rounds up so that a partly filled last line counts: 7 items at 3 per line give 3 lines.
    int lines = (n + perLine - 1) / perLine;
    bool horizontal = _Arrangement == UIGridArrangement::Horizontal;
    int cols = horizontal ? perLine : lines;
    int rows = horizontal ? lines : perLine;
    // Spans run from the first cell's position to the last one's, hence one less than the count.
    // Three columns of width 200 with pivot x 0.5 span 400 and start at -200, giving -200, 0 and
    // 200.
    float spanX = float(cols - 1) * _CellWidth, spanY = float(rows - 1) * _CellHeight;
    float offX = -_Pivot.x * spanX, offY = (1 - _Pivot.y) * spanY;
    for (int i = 0; i < n; ++i) {
        int along = i % perLine, across = i / perLine;
        int col = horizontal ? along : across;
        int row = horizontal ? across : along;
        Vector3 p = items[size_t(i)]->LocalPosition();
        items[size_t(i)]->SetLocalPosition(
            {offX + float(col) * _CellWidth, offY - float(row) * _CellHeight, p.z});
    }
}

void UIGrid::OnEnable() {
    Reposition();
}

void UIGrid::Update() {
    // Again, for children added after it was switched on in the same frame; then off until needed.
    Reposition();
    SetEnabled(false);
}

} // namespace eng
