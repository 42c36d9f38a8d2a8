#include "engine/render/RenderBackend.h"

namespace eng {

namespace {
RenderBackend* g_Current = nullptr;
}

RenderBackend::RenderBackend() {
    g_Current = this;
}

RenderBackend::~RenderBackend() {
    if (g_Current == this) g_Current = nullptr;
}

void RenderBackend::MakeCurrent(RenderBackend* backend) {
    g_Current = backend;
}

RenderBackend* RenderBackend::Current() {
    return g_Current;
}

} // namespace eng
