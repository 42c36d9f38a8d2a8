#pragma once
// What the gesture recognizer tells its listeners. Positions are screen pixels with y up.
#include "engine/core/Math.h"

namespace eng {

/// A finger went down or came up (or was canceled when the app lost focus).
struct FingerEvent {
    int finger = 0;
    Vector2 position;
    /// Where the finger went down.
    Vector2 startPosition;
    /// Seconds of real time the finger has been down (0 when it goes down).
    float duration = 0;
    /// Only on finger-up: the finger never went beyond the drag threshold (a tap).
    bool stationary = true;
};

enum class DragPhase { Begin, Move, End };

/// One step of a finger's drag: Begin once it has gone beyond the drag threshold, Move while it
/// moves, End when it lifts. The deltas of one drag add up to `position - startPosition`.
struct DragEvent {
    int finger = 0;
    DragPhase phase = DragPhase::Begin;
    Vector2 position;
    Vector2 startPosition;
    /// Movement since the previous event of this drag (at Begin: since the finger went down; at
    /// End: zero, the last movement came as a Move).
    Vector2 delta;
    /// Movement since the finger went down.
    Vector2 TotalMove() const { return position - startPosition; }
};

} // namespace eng
