#pragma once
// Development scenes: three small buttons at the screen's top right, "Scene 1" to "Scene 3", that
// load the first three built-in scenes directly through the engine (no fade, no loading screen).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <array>
#include <string>

namespace eng {
class Object;
}

class Menu : public eng::Component {
public:
    using Base = eng::Component;
    static constexpr const char* TypeName = "Menu";

    /// The built-in scenes in build order: the game's first three.
    static constexpr std::array<const char*, 3> BuiltInScenes = {"splash", "logo", "title"};
    /// Button size and placement in screen pixels (x from the right edge, y from the top).
    static constexpr float ButtonWidth = 70, ButtonHeight = 30, FromRight = 100;
    static constexpr std::array<float, 3> ButtonTops = {10, 50, 90};

    void Start() override;
    /// Keeps the buttons at their pixel places whatever the screen's size.
    void LateUpdate() override;

    /// Loads built-in scene `index` (0..2) at once; false for other indices.
    static bool LoadBuiltIn(int index);

private:
    eng::Object* MakeButton(eng::Object& root, int index);
    void Place();

    std::array<eng::Ref<eng::Object>, 3> m_Buttons;
};
