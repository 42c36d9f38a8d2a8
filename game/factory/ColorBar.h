#pragma once
// The colour bar of the paint station: pressing an item picks its colour for the car body and the
// brush buttons, and sliding the finger along the bar picks colour after colour. The last choice
// is kept across launches under "ColorBar_ColorID".
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/factory/SubColor.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class Object;
}

class ColorBar : public eng::Component {
public:
    using Base = eng::Component;
    static constexpr const char* TypeName = "ColorBar";
    /// The sounds its code plays by name, decoded with every scene that holds one.
    static void Preloads(std::vector<std::string>& names);
    static void Describe(eng::Fields<ColorBar>& f);

    /// Settings key of the last selected colour's index.
    static constexpr const char* ColorKey = "ColorBar_ColorID";

    /// The colour items; each one's name is a word, a space and its index ("Color 3").
    std::vector<eng::Ref<eng::Object>> _ColoItems;
    /// Colour of each item (their alpha is made opaque at the start).
    std::vector<eng::Color> _Colors;
    /// Scatter colours of each item.
    std::vector<SubColor> _SubColors;
    /// Marker placed on the selected item.
    eng::Ref<eng::Object> _CurrentItem;
    /// The selected colour.
    eng::Color _CurrentColor = eng::Color::White();

    /// Listens to the items and selects the saved colour (clamped to the table).
    void Start() override;
    /// Scatter colours of the selected item; the selected colour alone when it has none.
    std::vector<eng::Color> GetSubColors() const;
    /// Selects item `index` (clamped to the table): paints with it, shows it on the brush buttons,
    /// moves the marker there and keeps the choice.
    void SelectColor(int index);
    int ColorIndex() const { return m_ColorIndex; }

    /// A press on an item: down selects it and starts a slide along the bar; up ends the slide.
    void OnItemPress(eng::Object& item, bool down);
    /// A slide along the bar came over `item`.
    void OnItemDragOver(eng::Object& item);
    /// Whether a press that began on the bar is still sliding along it.
    bool Dragging() const { return m_Dragging; }
    /// Ends the slide (the finger went on to the car body).
    void StopDragging() { m_Dragging = false; }

    /// Index named by an item ("Color 3" gives 3); nothing when the name carries none.
    static std::optional<int> ItemIndex(std::string_view name);

private:
    void PickItem(eng::Object& item);
    int ClampIndex(int index) const;
    bool m_Dragging = false;
    int m_ColorIndex = 0;
};
