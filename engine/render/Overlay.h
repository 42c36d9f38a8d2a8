#pragma once
// The immediate-mode pass drawn over everything else each frame (the white scene fade, debug
// buttons). Coordinates are screen pixels with y down from the top-left corner. Draw calls made at
// any time in a frame are kept until that frame's pass draws them, then dropped.
#include "engine/core/Math.h"

#include <functional>
#include <memory>

namespace eng {

class Component;
class RenderBackend;
class Texture;

class Overlay {
public:
    /// Covers the whole screen with `c` (alpha blends).
    static void FillScreen(Color c);
    static void DrawRect(Rect pixels, Color c);
    /// Draws the whole texture stretched over `pixels`, tinted by `tint`.
    static void DrawTexture(Rect pixels, const std::shared_ptr<Texture>& texture,
                            Color tint = Color::White());
    /// Runs `draw` during every overlay pass while `owner` exists, is enabled and its object active
    /// (in the order added). Returns an id for RemoveDrawer.
    static int AddDrawer(const Component& owner, std::function<void()> draw);
    static void RemoveDrawer(int id);
    /// Calls queued so far this frame.
    static int QueuedCount();

    /// Runs the drawers and draws the queue onto `backend` (null: just drops it). The drawing system calls
    /// this.
    static void RunPass(RenderBackend* backend);
    /// Drops queued calls and drawers (engine shutdown).
    static void Reset();
};

} // namespace eng
