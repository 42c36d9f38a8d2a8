#pragma once
// Development scenes: sets the window to 1920 x 886, windowed, when created, to try the screens
// at a wide phone's shape on the desktop.
#include "engine/core/Component.h"

class ShowResolution : public eng::Component {
public:
    using Base = eng::Component;
    static constexpr const char* TypeName = "ShowResolution";
    static constexpr int Width = 1920;
    static constexpr int Height = 886;

    void Awake() override;
};
