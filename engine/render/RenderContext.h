#pragma once
// What a renderer sees while one camera draws: where world points land in target pixels, the view's
// world rectangle, and a place to send triangles.
#include "engine/core/Affine2.h"
#include "engine/core/Math.h"
#include "engine/render/RenderVertex.h"

#include <vector>

namespace eng {

class RenderBackend;
class Texture;

class RenderContext {
public:
    RenderContext(RenderBackend* backend, const Affine2& worldToPixels, Rect worldView)
        : m_Backend(backend), m_View(worldToPixels), m_WorldView(worldView) {}

    /// World (x, y) to target pixels (y down).
    const Affine2& WorldToPixels() const { return m_View; }
    /// Object space to target pixels for an object whose local-to-world matrix is `m`.
    Affine2 ObjectToPixels(const Matrix4& m) const { return m_View * Affine2::FromMatrix(m); }
    /// The camera's view in world units.
    Rect WorldView() const { return m_WorldView; }

    /// Queues triangles (vertices in target pixels); `texture` null draws vertex colours only.
    void Submit(const Texture* texture, const RenderVertex* vertices, int vertexCount, const int* indices,
                int indexCount);
    /// Reusable buffers for building one draw; cleared by the caller.
    std::vector<RenderVertex>& Vertices() { return m_Vertices; }
    std::vector<int>& Indices() { return m_Indices; }
    /// Triangles submitted through this context.
    int Triangles() const { return m_Triangles; }

    /// A colour in 0..1 as vertex bytes.
    static void SetColor(RenderVertex& v, Color c);

private:
    RenderBackend* m_Backend;
    Affine2 m_View;
    Rect m_WorldView;
    std::vector<RenderVertex> m_Vertices;
    std::vector<int> m_Indices;
    int m_Triangles = 0;
};

} // namespace eng
