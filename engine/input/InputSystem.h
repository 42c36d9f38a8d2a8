#pragma once
// Turns the touches and keys fed since the last frame into this frame's input. Runs after the
// platform layer and scripted input have fed the frame's events, before anything reads them.
#include "engine/core/Engine.h"
#include "engine/core/System.h"
#include "engine/input/Input.h"

namespace eng {

class InputSystem : public System {
public:
    InputSystem() {
        Input::Reset();
        if (Engine::Exists())
            Input::SetScreenSize(Engine::Get().Config().width, Engine::Get().Config().height);
    }
    void BeginFrame() override { Input::BeginFrame(); }
    int Order() const override { return -90; }
};

} // namespace eng
