#pragma once
// Touches and keys as the game reads them each frame. Positions are screen pixels with y up from
// the bottom-left corner. On the desktop the mouse acts as finger 0.
#include "engine/core/Math.h"

#include <string_view>
#include <vector>

namespace eng {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

class Input {
public:
    static int TouchCount();
    static const Touch& GetTouch(int index);
    static const std::vector<Touch>& Touches();
    /// Key held / went down this frame / went up this frame, by SDL key name ("Escape", "Space", "Left").
    static bool GetKey(std::string_view name);
    static bool GetKeyDown(std::string_view name);
    static bool GetKeyUp(std::string_view name);

    // Fed by the platform layer and by scripted input, between frames.
    static void FingerDown(int finger, Vector2 pixels);
    static void FingerMove(int finger, Vector2 pixels);
    static void FingerUp(int finger, Vector2 pixels);
    static void KeyDown(std::string_view name);
    static void KeyUp(std::string_view name);
    /// Turns the events fed since the last frame into this frame's touches and key edges.
    static void BeginFrame();
    static void Reset();
};

} // namespace eng
