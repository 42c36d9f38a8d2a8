#pragma once
// Size of the screen (or the headless picture) in pixels.

namespace eng {

class Screen {
public:
    /// Pixels across; before anything is drawn, the size the engine was configured with.
    static int Width();
    static int Height();
    /// Width / height.
    static float Aspect() { return Height() > 0 ? float(Width()) / float(Height()) : 1.0f; }
    /// Set by the drawing system each frame from its target.
    static void SetSize(int width, int height);

    /// Asks the window for a new size (development screens); the video system applies it at the
    /// start of the next frame. Headless runs keep the size they were started with.
    static void RequestResolution(int width, int height, bool fullscreen);
    /// The pending request, once; false when there is none.
    static bool TakeResolutionRequest(int& width, int& height, bool& fullscreen);
};

} // namespace eng
