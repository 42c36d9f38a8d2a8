/*
 * Turns presses and slides over the bar's items into one selected colour. Start hooks up the items
 * and restores the saved choice. A press or a slide goes through PickItem, which reads the index
 * from the item's name and plays the sound, so restoring stays silent. Both ways end in
 * SelectColor, which updates the index, colour, marker, paint surface, brush buttons and saved
 * setting together.
 */
#include "game/factory/ColorBar.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Settings.h"
#include "engine/ui/UIEventListener.h"
#include "game/core/App.h"
#include "game/core/MgrAudio.h"
#include "game/factory/AreaPaint.h"
#include "game/factory/BrushButton.h"
#include "game/factory/PaintStation.h"

#include <algorithm>
#include <charconv>

void ColorBar::Preloads(std::vector<std::string>& names) {
    names.insert(names.end(), {"touch_clolor"});
}

void ColorBar::Describe(eng::Fields<ColorBar>& f) {
    f.Add("_ColoItems", &ColorBar::_ColoItems)
        .Add("_Colors", &ColorBar::_Colors)
        .Add("_SubColors", &ColorBar::_SubColors)
        .Add("_CurrentItem", &ColorBar::_CurrentItem)
        .Add("_CurrentColor", &ColorBar::_CurrentColor);
}

void ColorBar::Start() {
    for (eng::Color& c : _Colors)
        c.a = 1;
    for (const eng::Ref<eng::Object>& item : _ColoItems) {
        if (!item) continue;
        eng::UIEventListener& listener = eng::UIEventListener::Get(*item);
        listener.DragOver.Add(*this, [this](eng::Object& over, eng::Object*) { OnItemDragOver(over); });
        listener.Press.Add(*this, &ColorBar::OnItemPress);
    }
    SelectColor(eng::Settings::GetInt(ColorKey, 0));
}

// With an empty table the upper bound is raised from -1 to 0, because std::clamp needs its bounds
// in order. With 5 colours, 7 becomes 4 and -2 becomes 0.
int ColorBar::ClampIndex(int index) const {
    return std::clamp(index, 0, std::max(0, int(_Colors.size()) - 1));
}

void ColorBar::SelectColor(int index) {
    if (_Colors.empty()) return;
    const int clamped = ClampIndex(index);
    if (clamped != index)
        eng::Log::Warning("ColorBar: no colour " + std::to_string(index) + ", taking " +
                          std::to_string(clamped));
    // Index and colour must be set before the surface is updated below, since GetSubColors reads
    // both.
    m_ColorIndex = clamped;
    _CurrentColor = _Colors[size_t(clamped)];
    // The item list may be shorter than the colour table; the colour is then still selected and
    // the marker stays where it was.
    if (size_t(clamped) < _ColoItems.size() && _CurrentItem && _ColoItems[size_t(clamped)])
        _CurrentItem->GetTransform().SetPosition(_ColoItems[size_t(clamped)]->GetTransform().Position());
    if (PaintStation* station = PaintStation::Current()) {
        if (AreaPaint* surface = station->PaintSurface()) surface->SetColor(_CurrentColor, GetSubColors());
        for (BrushButton* button : station->PaintBrushButtons())
            if (button) button->SetColor(_CurrentColor);
    }
    // Every change is written to disk: skip the write when sliding back over the same colour.
    if (eng::Settings::GetInt(ColorKey, -1) != clamped) eng::Settings::SetInt(ColorKey, clamped);
}

std::vector<eng::Color> ColorBar::GetSubColors() const {
    if (size_t(m_ColorIndex) < _SubColors.size() && !_SubColors[size_t(m_ColorIndex)]._Colors.empty())
        return _SubColors[size_t(m_ColorIndex)]._Colors;
    return {_CurrentColor};
}

// Everything after the first space has to be one whole number: "Color 12" gives 12, while "Color",
// "Color 3b" and "Color 1 2" give nothing. "Color -1" does give -1, which SelectColor then clamps
// to 0.
std::optional<int> ColorBar::ItemIndex(std::string_view name) {
    const size_t space = name.find(' ');
    if (space == std::string_view::npos) return std::nullopt;
    const std::string_view digits = name.substr(space + 1);
    int index = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    if (error != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
    return index;
}

void ColorBar::PickItem(eng::Object& item) {
    const std::optional<int> index = ItemIndex(item.Name());
    if (!index) {
        eng::Log::Warning("ColorBar: the item " + item.Name() + " names no colour");
        return;
    }
    SelectColor(*index);
    if (MgrAudio* audio = App::Audio()) audio->PlayOneShot("touch_clolor", 1, 1);
}

void ColorBar::OnItemPress(eng::Object& item, bool down) {
    m_Dragging = down;
    if (down) PickItem(item);
}

// Drag events count only between a press and its release on the bar, so a finger coming from
// elsewhere picks nothing.
void ColorBar::OnItemDragOver(eng::Object& item) {
    if (m_Dragging) PickItem(item);
}
