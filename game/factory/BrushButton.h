#pragma once
// A tool button of the paint station: pressing it takes up its tool on the car body, tilts it out
// of the row (the others straighten) and shows the current colour on its tinted parts.
#include "engine/core/Asset.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIEventHandler.h"
#include "game/factory/PaintTool.h"

#include <string>
#include <vector>

namespace eng {
class Renderer;
class Texture;
} // namespace eng

class PaintStation;

class BrushButton : public eng::Component, public eng::UIEventHandler {
public:
    using Base = eng::Component;
    static constexpr const char* TypeName = "BrushButton";
    /// The sounds its code plays by name, decoded with every scene that holds one.
    static void Preloads(std::vector<std::string>& names);
    static void Describe(eng::Fields<BrushButton>& f);

    /// Parts of the button drawn in the current colour (the pencil's tip, the brush's bristles).
    std::vector<eng::Ref<eng::Renderer>> _ColorSprites;
    /// The tool this button takes up.
    PaintTool _DrawMode = PaintTool::Pencil;
    /// Brush picture of the Brush, Spray and Scatter tools ("Area Paint/Brushes/Spray").
    eng::Asset<eng::Texture> _Brush;

    /// Press down selects the tool and clicks; the release does nothing.
    void OnPress(bool pressed) override;
    /// Takes up this button's tool on the station's car body and marks the button as current.
    void Select();
    /// Shows `color` on every part of `_ColorSprites`.
    void SetColor(eng::Color color);

    /// Turn of the chosen button, in degrees about the view axis.
    static constexpr float SelectedAngle = -45;

private:
    void TiltButtons(PaintStation& station);
    void TakeUpTool(PaintStation& station);
};
