#pragma once
// Turns the touches and keys fed since the last frame into this frame's input.
#include "engine/core/System.h"
#include "engine/input/Input.h"

namespace eng {

class InputSystem : public System {
public:
    InputSystem() { Input::Reset(); }
    void BeginFrame() override { Input::BeginFrame(); }
    int Order() const override { return -90; }
};

} // namespace eng
