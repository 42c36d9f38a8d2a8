#pragma once
// Touches, keys, axes and buttons as the game reads them each frame.
//
// Positions are screen pixels with the origin at the bottom-left corner and y pointing up (the
// camera's convention); scripts and the `tap` trace use 0..1 with y down instead (see
// ScreenToNormalized). On the desktop the mouse acts as a finger. Finger ids are small numbers: the
// first finger on the screen is 0, and a finger takes the lowest id that is free when it goes down.
//
// Events arrive between frames (platform layer, scripted input, tests) and become this frame's state
// in BeginFrame. Each finger and key changes phase at most once a frame: a finger that goes down and
// up between two frames shows Began in one frame and Ended in the next, so nobody misses a quick tap.
#include "engine/core/Math.h"

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace eng {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    /// Pixels, y up.
    Vector2 position;
    /// Movement since the last frame in pixels (zero in the frame the touch began).
    Vector2 deltaPosition;
    /// Where the touch began, in pixels.
    Vector2 startPosition;
    TouchPhase phase = TouchPhase::Began;
    /// Seconds of real time since the touch began.
    float duration = 0;
};

class Input {
public:
    /// The back key: Escape on the desktop; a phone's back button is delivered under this name too.
    static constexpr std::string_view BackKey = "Escape";

    // ---- Touches ----
    /// Touches of this frame, ordered by finger id; includes the ones that ended this frame.
    static int TouchCount();
    static const Touch& GetTouch(int index);
    static const std::vector<Touch>& Touches();
    /// The touch of `fingerId` this frame, or nullptr.
    static const Touch* FindTouch(int fingerId);

    /// Decides, when a finger goes down at `pixels` (y up), whether an overlay over the game (the
    /// debug console) takes it. A taken finger belongs to the overlay for its whole press: it shows in
    /// ClaimedTouches and never in Touches, whichever path fed it (window, script, test).
    using PressClaim = std::function<bool(Vector2 pixels)>;
    /// One claim at a time; an empty one takes nothing.
    static void SetPressClaim(PressClaim claim);
    /// This frame's taken touches, ordered by finger id, the ones that ended this frame included.
    static const std::vector<Touch>& ClaimedTouches();

    // ---- Keys, by SDL key name ("Escape", "Space", "Left", "A"); names are case-insensitive ----
    /// Key held / went down this frame / went up this frame.
    static bool GetKey(std::string_view name);
    static bool GetKeyDown(std::string_view name);
    static bool GetKeyUp(std::string_view name);
    /// The back key went down this frame.
    static bool BackKeyDown() { return GetKeyDown(BackKey); }

    // ---- Mouse (desktop): buttons 0 left, 1 right, 2 middle ----
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    /// Pixels, y up; the last place the mouse was seen.
    static Vector2 MousePosition();

    // ---- Axes and buttons of the input settings ----
    /// "Horizontal" (Left/A -1, Right/D +1) or "Vertical" (Down/S -1, Up/W +1), smoothed: it moves
    /// toward the keys' value at 3 units a second of real time, and snaps to 0 when the keys reverse.
    /// 0 for unknown axes.
    static float GetAxis(std::string_view name);
    /// The same without smoothing: -1, 0 or 1.
    static float GetAxisRaw(std::string_view name);
    /// Button "Jump" (Space): held / went down / went up this frame. False for unknown buttons.
    static bool GetButton(std::string_view name);
    static bool GetButtonDown(std::string_view name);
    static bool GetButtonUp(std::string_view name);

    // ---- Screen ----
    /// Screen size in pixels that touches refer to.
    static Vector2 ScreenSize();
    static void SetScreenSize(int width, int height);
    /// Pixels (y up) to 0..1 coordinates with y down, and back.
    static Vector2 ScreenToNormalized(Vector2 pixels);
    static Vector2 NormalizedToScreen(Vector2 normalized);

    // ---- Fed by the platform layer, scripted input and tests, between frames ----
    /// A finger with a fixed id (scripts, tests). Pixels, y up.
    static void FingerDown(int finger, Vector2 pixels);
    static void FingerMove(int finger, Vector2 pixels);
    static void FingerUp(int finger, Vector2 pixels);
    /// A pointer of the platform (a touch-screen finger or the mouse) under its own id; it gets the
    /// lowest free finger id while it is down.
    static void PointerDown(std::int64_t pointer, Vector2 pixels);
    static void PointerMove(std::int64_t pointer, Vector2 pixels);
    static void PointerUp(std::int64_t pointer, Vector2 pixels);
    static void KeyDown(std::string_view name);
    static void KeyUp(std::string_view name);
    static void MouseButtonDown(int button);
    static void MouseButtonUp(int button);
    static void MouseMove(Vector2 pixels);
    /// The app lost focus or went to the background: every finger is canceled, every key released.
    static void CancelAll();

    /// Turns the events fed since the last frame into this frame's touches, keys and axes.
    static void BeginFrame();
    /// Forgets everything (a new engine).
    static void Reset();
};

} // namespace eng
