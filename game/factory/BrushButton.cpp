/*
 * Pressing a button hands its tool to the station's paint surface, together with the brush picture
 * and the surface's current colour. Select finds the station, tilts the row, takes up the tool and
 * then reports the button as current. SetColor stands apart: it tints the button's own parts and
 * leaves the surface alone.
 */
#include "game/factory/BrushButton.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Object.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/tween/Tween.h"
#include "game/core/App.h"
#include "game/core/MgrAudio.h"
#include "game/factory/AreaPaint.h"
#include "game/factory/ColorBar.h"
#include "game/factory/PaintStation.h"

namespace {
/// Seconds the buttons take to tilt or straighten.
constexpr float TiltTime = 0.2f;
} // namespace

void BrushButton::Preloads(std::vector<std::string>& names) {
    names.insert(names.end(), {"touch_press"});
}

void BrushButton::Describe(eng::Fields<BrushButton>& f) {
    f.Add("_ColorSprites", &BrushButton::_ColorSprites)
        .Add("_DrawMode", &BrushButton::_DrawMode)
        .Add("_Brush", &BrushButton::_Brush);
}

void BrushButton::OnPress(bool pressed) {
    if (!pressed) return;
    Select();
    // Outside Select, so the click sounds even when there is no station.
    if (MgrAudio* audio = App::Audio()) audio->PlayOneShot("touch_press", 1, 1);
}

void BrushButton::Select() {
    PaintStation* station = PaintStation::Current();
    if (!station) return;
    TiltButtons(*station);
    TakeUpTool(*station);
    station->SetCurrentBrush(this);
}

void BrushButton::TiltButtons(PaintStation& station) {
    // The whole row is turned, so the former choice straightens without anyone having to remember
    // it.
    for (BrushButton* button : station.PaintBrushButtons()) {
        if (!button) continue;
        const float angle = button == this ? SelectedAngle : 0;
        eng::Tween::RotateTo(button->GetObject(), eng::Vector3{0, 0, angle}, TiltTime);
    }
}

void BrushButton::TakeUpTool(PaintStation& station) {
    AreaPaint* surface = station.PaintSurface();
    // Without a surface the button still tilts and becomes current.
    if (!surface) return;
    switch (_DrawMode) {
    case PaintTool::Pencil:
        surface->UsePencil();
        break;
    case PaintTool::Brush:
        surface->UseBrush(_Brush.Get(), surface->_PaintColor);
        break;
    case PaintTool::Spray:
        surface->UseSpray(_Brush.Get(), surface->_PaintColor);
        break;
    case PaintTool::Scatter: {
        const ColorBar* bar = station.PaintColorBar();
        // Without a colour bar the set holds just the current colour, so the scatter paints in
        // that one.
        surface->UseMultiScatter(_Brush.Get(), bar ? bar->GetSubColors() : std::vector{surface->_PaintColor});
        break;
    }
    default:
        break; // Stop and the sticker tool are not taken up by a button
    }
}

void BrushButton::SetColor(eng::Color color) {
    for (const eng::Ref<eng::Renderer>& part : _ColorSprites)
        if (eng::Renderer* renderer = part.Get()) renderer->SetColor(color);
}
