/*
 * Collects what each frame cost in one process-wide state and sums it up by scene. BeginFrame
 * clears the running counts and sets the marks for time and allocations, the counting calls add to
 * them, and EndFrame takes the differences and files the result under a scene. BeginFrame
 * therefore has to come first, on the same thread. Summaries works out percentiles and averages
 * only when asked. The state has no lock.
 */
#include "engine/core/FrameStats.h"

#include "engine/core/HeapCounter.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

namespace eng {

namespace {

struct SceneRecord {
    std::string scene;
    // Times are kept frame by frame because percentiles need each value; the other counts are only
    // summed.
    std::vector<float> ms;
    FrameCounts sums;
};

struct State {
    FrameCounts current, last;
    uintptr_t lastTexture = 0;
    bool anyDraw = false;
    std::chrono::steady_clock::time_point start;
    long long allocationsAtStart = 0;
    std::vector<SceneRecord> scenes;
};

State& S() {
    static State s;
    return s;
}

// The reference holds only until another scene is added, since that may move the records.
SceneRecord& RecordFor(const std::string& scene) {
    auto& scenes = S().scenes;
    // The active scene is almost always the last one filed.
    if (!scenes.empty() && scenes.back().scene == scene) return scenes.back();
    for (auto& r : scenes)
        if (r.scene == scene) return r;
    scenes.push_back({scene, {}, {}});
    return scenes.back();
}

// Nearest-rank percentile of sorted values.
double Percentile(const std::vector<float>& sorted, double p) {
    if (sorted.empty()) return 0;
    // For 10 values, p = 0.95 gives rank 10, the largest, and p = 0.5 gives rank 5. The clamp
    // keeps p = 0 on the first value.
    size_t rank = size_t(std::ceil(p * double(sorted.size())));
    return sorted[std::clamp<size_t>(rank, 1, sorted.size()) - 1];
}

} // namespace

void FrameStats::CountDraw(uintptr_t texture, long long triangles) {
    State& s = S();
    ++s.current.draws;
    // The first draw of a frame is no switch: textures A, A, B, A count two.
    if (s.anyDraw && texture != s.lastTexture) ++s.current.textureSwitches;
    s.lastTexture = texture;
    s.anyDraw = true;
    s.current.triangles += triangles;
}

void FrameStats::CountPhysicsStep(long long allocations) {
    ++S().current.physicsSteps;
    S().current.stepAllocations += allocations;
}

void FrameStats::BeginFrame() {
    State& s = S();
    s.current = {};
    s.anyDraw = false;
    s.start = std::chrono::steady_clock::now();
    s.allocationsAtStart = HeapCounter::ThisThread();
}

void FrameStats::EndFrame(const std::string& scene) {
    State& s = S();
    s.current.ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - s.start).count();
    // Read before the frame is filed, so memory taken by the records below is not charged to it.
    s.current.allocations = HeapCounter::ThisThread() - s.allocationsAtStart;
    s.last = s.current;
    SceneRecord& r = RecordFor(scene);
    r.ms.push_back(float(s.last.ms));
    r.sums.draws += s.last.draws;
    r.sums.textureSwitches += s.last.textureSwitches;
    r.sums.triangles += s.last.triangles;
    r.sums.allocations += s.last.allocations;
    r.sums.physicsSteps += s.last.physicsSteps;
    r.sums.stepAllocations += s.last.stepAllocations;
}

const FrameCounts& FrameStats::Current() {
    return S().current;
}

const FrameCounts& FrameStats::Last() {
    return S().last;
}

std::vector<SceneFrameSummary> FrameStats::Summaries() {
    std::vector<SceneFrameSummary> out;
    for (const SceneRecord& r : S().scenes) {
        SceneFrameSummary s;
        s.scene = r.scene;
        s.frames = int(r.ms.size());
        // Sorts a copy, leaving the record in frame order.
        std::vector<float> sorted = r.ms;
        std::sort(sorted.begin(), sorted.end());
        s.medianMs = Percentile(sorted, 0.5);
        s.p95Ms = Percentile(sorted, 0.95);
        s.worstMs = sorted.empty() ? 0 : sorted.back();
        const double frames = std::max(1, s.frames);
        s.draws = double(r.sums.draws) / frames;
        s.textureSwitches = double(r.sums.textureSwitches) / frames;
        s.triangles = double(r.sums.triangles) / frames;
        s.allocations = double(r.sums.allocations) / frames;
        // Divided by steps, not frames: 30 allocations over 60 steps give 0.5.
        s.stepAllocations =
            r.sums.physicsSteps > 0 ? double(r.sums.stepAllocations) / double(r.sums.physicsSteps) : 0;
        out.push_back(std::move(s));
    }
    return out;
}

std::string FrameStats::FormatLine(const SceneFrameSummary& s) {
    char buf[256];
    std::snprintf(buf, sizeof buf,
                  " frames=%d median_ms=%.3f p95_ms=%.3f worst_ms=%.3f draws=%.1f switches=%.1f tris=%.0f "
                  "allocs=%.1f steps_allocs=%.2f",
                  s.frames, s.medianMs, s.p95Ms, s.worstMs, s.draws, s.textureSwitches, s.triangles,
                  s.allocations, s.stepAllocations);
    // The scene name is joined outside the fixed buffer, so a long one cannot cut off the numbers.
    return "stats " + s.scene + buf;
}

void FrameStats::Reset() {
    // Also drops the marks of a running frame, so BeginFrame must run again before the next
    // EndFrame.
    S() = State{};
}

} // namespace eng
