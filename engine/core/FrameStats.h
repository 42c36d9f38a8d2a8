#pragma once
// What the engine did in each frame, counted where the work happens: the drawing backend counts its
// draw calls, texture switches and triangles, the physics system its steps and their allocations,
// the engine the frame's time and heap allocations. Frames are kept per scene (the one active at
// the end of the frame), so the run can say at exit what every scene it visited cost (--stats).
// Benchmarks and the debug console read the same numbers.
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

/// One frame's work; while a frame runs, the counts so far.
struct FrameCounts {
    double ms = 0;                 ///< main-thread time of the whole frame
    int draws = 0;                 ///< draw calls handed to the renderer
    int textureSwitches = 0;       ///< draw calls whose texture differs from the previous call's
    long long triangles = 0;       ///< triangles in those calls (a copied picture counts two)
    long long allocations = 0;     ///< heap allocations on the main thread (see HeapCounter)
    int physicsSteps = 0;          ///< fixed physics steps taken
    long long stepAllocations = 0; ///< heap allocations inside those steps
};

/// A scene's frames summed up: times over every frame it was active in, including its first.
struct SceneFrameSummary {
    std::string scene;
    int frames = 0;
    double medianMs = 0, p95Ms = 0, worstMs = 0;
    /// Averages per frame.
    double draws = 0, textureSwitches = 0, triangles = 0, allocations = 0;
    /// Average per physics step (0 when the scene took none).
    double stepAllocations = 0;
};

class FrameStats {
public:
    // ---- Counting, as the work happens ----
    /// A draw call with `texture` (any identity; null for untextured) carrying `triangles`.
    static void CountDraw(uintptr_t texture, long long triangles);
    /// A physics step that made `allocations` heap allocations.
    static void CountPhysicsStep(long long allocations);

    // ---- The engine's frame ----
    /// Starts a frame: the clock and the allocation count start here.
    static void BeginFrame();
    /// Ends the frame and files it under `scene`.
    static void EndFrame(const std::string& scene);

    /// The frame running now, counted so far.
    static const FrameCounts& Current();
    /// The last finished frame.
    static const FrameCounts& Last();

    /// Every scene that had frames, in the order first seen.
    static std::vector<SceneFrameSummary> Summaries();
    /// `stats NAME frames=N median_ms=X p95_ms=Y worst_ms=Z draws=D switches=S tris=T allocs=A
    /// steps_allocs=B`
    static std::string FormatLine(const SceneFrameSummary& s);
    /// Forgets every frame (a new engine starts counting afresh).
    static void Reset();
};

} // namespace eng
