/*
 * Keeps one shared pointer to the current backend, claimed by the constructor and changed by
 * MakeCurrent, and fills a rectangle as two untextured triangles.
 */
#include "engine/render/RenderBackend.h"

#include "engine/render/RenderContext.h"

namespace eng {

namespace {
RenderBackend* g_Current = nullptr;
}

RenderBackend::RenderBackend() {
    g_Current = this;
}

RenderBackend::~RenderBackend() {
    // A newer backend may have taken over; its claim must survive this one's end.
    if (g_Current == this) g_Current = nullptr;
}

void RenderBackend::MakeCurrent(RenderBackend* backend) {
    g_Current = backend;
}

RenderBackend* RenderBackend::Current() {
    return g_Current;
}

void RenderBackend::FillRect(Rect pixels, Color c) {
    const float x0 = pixels.x, y0 = pixels.y, x1 = pixels.x + pixels.w, y1 = pixels.y + pixels.h;
    RenderVertex v[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    for (auto& p : v)
        RenderContext::SetColor(p, c);
    static const int idx[6] = {0, 1, 2, 0, 2, 3};
    DrawTriangles(nullptr, v, 4, idx, 6);
}

} // namespace eng
