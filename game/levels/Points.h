#pragma once
// The row of page dots under a paged grid: one dot a page, the current one lit. The scene that fills
// the grid builds the row; the grid moves the light and removes dots when pages empty. A UIGrid on
// the same object lines the dots up; without one they are spaced `_Spacing` apart, centred.
#include "engine/core/Asset.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"

#include <vector>

namespace eng {
class Object;
class UIGrid;
} // namespace eng

class Points : public eng::Component {
public:
    using Base = eng::Component;
    static constexpr const char* TypeName = "Points";
    static void Describe(eng::Fields<Points>& f);

    /// One dot; its renderer (on the dot's root) is the light, shown only on the current page.
    eng::Asset<eng::Template> _Point;
    /// Distance between dot centres when the object has no UIGrid, local units.
    float _Spacing = 0.6f;

    /// Replaces the row with `count` dots; the one at `current` is lit, the others keep the
    /// template's look.
    void Build(int count, int current);
    /// Lights dot `index` and darkens all others (an index outside the row darkens them all).
    void SetCurrent(int index);
    /// Destroys the last dot and lines the rest up again; nothing when there are none.
    void RemoveLast();

    int Count() const { return int(m_Dots.size()); }
    eng::Object* DotAt(int index) const;
    /// Whether the light of dot `index` is on.
    bool IsLit(int index) const;

private:
    /// Lines the dots up: the UIGrid on the object, or a centred row.
    void LineUp();

    std::vector<eng::Ref<eng::Object>> m_Dots;
    eng::UIGrid* m_Layout = nullptr;
};
