#pragma once
// Keeps a widget at a place relative to the screen's edges: the layout is always 1024 units across,
// but its height follows the screen's shape, so corner buttons follow the top and bottom edges.
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"

namespace eng {

class UIAnchor : public Component {
public:
    using Base = Component;
    static constexpr const char* TypeName = "UIAnchor";
    static void Describe(Fields<UIAnchor>& f);

    /// Where on the screen, as fractions of its half size: (-1, 1) is the top-left corner.
    Vector2 _Side;
    /// Layout units added to that place.
    Vector2 _Offset;

    void Start() override { Place(); }
    void LateUpdate() override { Place(); }
    /// Sets the local position now (z kept).
    void Place();
};

} // namespace eng
