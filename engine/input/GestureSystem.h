#pragma once
// Runs the gesture recognizer each frame, right after Input has read the frame's touches.
#include "engine/core/System.h"
#include "engine/input/Gestures.h"

namespace eng {

class GestureSystem : public System {
public:
    GestureSystem() { Gestures::Reset(); }
    void BeginFrame() override { Gestures::Process(); }
    int Order() const override { return -80; }
};

} // namespace eng
