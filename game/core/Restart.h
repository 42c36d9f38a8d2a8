#pragma once
// Test scenes: reloads the current scene straight through the engine when clicked or when more
// than two fingers are on the screen.
#include "engine/core/Component.h"
#include "engine/core/Message.h"
#include "engine/ui/UIEventHandler.h"

// A widget event handler, since the widget toolkit delivers clicks only to handlers and listeners.
class Restart : public eng::Component, public eng::UIEventHandler {
public:
    using Base = eng::Component;
    static constexpr const char* TypeName = "Restart";
    static void Messages(eng::MessageTable<Restart>& m);

    void OnClick() override;
    void Update() override;
    /// Reloads the scene that is loaded now.
    static void ReloadCurrentScene();
};
