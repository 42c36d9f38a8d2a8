#pragma once
// Controller of the painting test scene "painttest": one car body, the brush buttons and the
// colour bar, so painting can be played and checked on its own.
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "game/core/MgrScene.h"
#include "game/factory/PaintStation.h"

#include <vector>

class MS_PaintTest : public MgrScene, public PaintStation {
public:
    using Base = MgrScene;
    static constexpr const char* TypeName = "MS_PaintTest";
    static void Describe(eng::Fields<MS_PaintTest>& f);

    eng::Ref<AreaPaint> _AreaPaint;
    std::vector<eng::Ref<BrushButton>> _BrushButtons;
    eng::Ref<ColorBar> _ColorBar;
    /// The button whose tool is in use.
    eng::Ref<BrushButton> _CurrentBrush;

    /// Takes up the first brush button's tool, as the factory does.
    void Start() override;

    AreaPaint* PaintSurface() const override { return _AreaPaint.Get(); }
    ColorBar* PaintColorBar() const override { return _ColorBar.Get(); }
    std::vector<BrushButton*> PaintBrushButtons() const override;
    void SetCurrentBrush(BrushButton* button) override;
};
