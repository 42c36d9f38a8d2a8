/*
 * Counts triangles and passes them on to the backend, and packs float colours into vertex bytes.
 * Without a backend the count still grows.
 */
#include "engine/render/RenderContext.h"

#include "engine/render/RenderBackend.h"

namespace eng {

void RenderContext::Submit(const Texture* texture, const RenderVertex* vertices, int vertexCount,
                           const int* indices, int indexCount) {
    if (vertexCount <= 0 || indexCount < 3) return;
    m_Triangles += indexCount / 3;
    if (m_Backend) m_Backend->DrawTriangles(texture, vertices, vertexCount, indices, indexCount);
}

void RenderContext::SetColor(RenderVertex& v, Color c) {
    // Adding 0.5 rounds instead of truncating: 0.5 becomes 127.5, then 128.
    v.r = uint8_t(Clamp01(c.r) * 255.0f + 0.5f);
    v.g = uint8_t(Clamp01(c.g) * 255.0f + 0.5f);
    v.b = uint8_t(Clamp01(c.b) * 255.0f + 0.5f);
    v.a = uint8_t(Clamp01(c.a) * 255.0f + 0.5f);
}

} // namespace eng
