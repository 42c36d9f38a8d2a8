#pragma once
// What draws the debug console: a backend (the immediate-mode toolkit on the SDL renderer) shows
// the console's state and hands back what the tester changed there.
#include "engine/core/Math.h"

namespace eng {

class DebugConsole;

class ConsoleView {
public:
    virtual ~ConsoleView() = default;
    /// The console was opened or closed.
    virtual void OnOpenChanged(bool /*open*/) {}
    /// Draws the open console over the finished frame; may change the console's filter.
    virtual void Draw(DebugConsole& console) = 0;
    /// Whether a finger going down at `pixels` (screen pixels, y up) lands on the open console.
    virtual bool TakesPress(Vector2 /*pixels*/) const { return false; }
};

} // namespace eng
