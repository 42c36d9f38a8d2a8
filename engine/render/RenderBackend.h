#pragma once
// What the drawing code needs from the platform: a target of some pixel size, textured triangles
// and reading the picture back. The SDL backend implements it; a backend may batch internally.
#include "engine/core/Math.h"
#include "engine/render/RenderVertex.h"

#include <cstddef>
#include <memory>
#include <string>

namespace eng {

class Texture;

class RenderBackend {
public:
    RenderBackend();
    virtual ~RenderBackend();
    RenderBackend(const RenderBackend&) = delete;
    RenderBackend& operator=(const RenderBackend&) = delete;

    /// The backend drawing now, if any (textures tell it when they die).
    static RenderBackend* Current();
    /// Makes `backend` the current one again (after a short-lived target of its own was made).
    static void MakeCurrent(RenderBackend* backend);

    /// Size of the target in pixels.
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    /// Fills the whole target.
    virtual void Clear(Color c) = 0;
    /// Triangles in target pixels (y down from the top-left); `texture` null draws vertex colours only.
    /// `indices` holds three entries per triangle.
    virtual void DrawTriangles(const Texture* texture, const RenderVertex* vertices, int vertexCount,
                               const int* indices, int indexCount) = 0;
    /// Fills the upright rectangle `pixels` (target pixels, y down) with `c`, blended by its alpha.
    /// Backends with a faster way than two triangles (a blended fill) override it.
    virtual void FillRect(Rect pixels, Color c);
    /// Draws everything batched so far.
    virtual void Flush() = 0;
    /// The target's pixels as a texture (bottom row first, like every texture); nullptr on failure.
    virtual std::shared_ptr<Texture> ReadPixels() = 0;
    /// Writes the target's pixels to a PNG file; false (and a log line) on failure.
    virtual bool SavePng(const std::string& path) = 0;
    /// Shows the frame (a window flips; an off-screen target keeps its picture).
    virtual void Present() = 0;
    /// A texture is going away: drop its uploaded copy.
    virtual void ForgetTexture(const Texture& texture) = 0;
    /// How far an upload ahead of the first draw got: the bytes that went up in the call, and whether
    /// the renderer has the whole picture now.
    struct Prepared {
        std::size_t bytes = 0;
        bool whole = true;
    };
    /// Uploads about `budgetBytes` of `texture` now (a row at least), ahead of its first draw: scene
    /// loads spread a big picture over several frames this way. A picture is never drawn in part:
    /// drawing one that is not all up yet sends the rest first.
    virtual Prepared Prepare(const Texture& texture, std::size_t budgetBytes) {
        (void)texture;
        (void)budgetBytes;
        return {};
    }
};

} // namespace eng
