/*
 * Serves as a small paint station: Start selects the first brush button, and the overrides hand
 * out the brush buttons and record the one in use.
 */
#include "game/factory/MS_PaintTest.h"

#include "engine/core/FieldCodecs.h"
#include "game/factory/AreaPaint.h"
#include "game/factory/BrushButton.h"
#include "game/factory/ColorBar.h"

void MS_PaintTest::Describe(eng::Fields<MS_PaintTest>& f) {
    f.Add("_AreaPaint", &MS_PaintTest::_AreaPaint)
        .Add("_BrushButtons", &MS_PaintTest::_BrushButtons)
        .Add("_ColorBar", &MS_PaintTest::_ColorBar);
}

void MS_PaintTest::Start() {
    if (!_BrushButtons.empty() && _BrushButtons.front()) _BrushButtons.front()->Select();
}

std::vector<BrushButton*> MS_PaintTest::PaintBrushButtons() const {
    std::vector<BrushButton*> buttons;
    // Unset references are left out, so positions in the result can differ from those in
    // _BrushButtons.
    for (const eng::Ref<BrushButton>& button : _BrushButtons)
        if (button) buttons.push_back(button.Get());
    return buttons;
}

void MS_PaintTest::SetCurrentBrush(BrushButton* button) {
    _CurrentBrush.Reset(button);
}
