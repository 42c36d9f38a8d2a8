#pragma once
// Drawing on an SDL renderer: batched SDL_RenderGeometry calls, textures uploaded on demand,
// read-back and PNG screenshots. Works with the software renderer that headless runs use.
#include "engine/backend/sdl/SdlScaledCopy.h"
#include "engine/render/RenderBackend.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

struct SDL_FRect;
struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace eng {
class RenderSystem;
}

namespace eng::sdl {

class SdlVideo;

/// An upright area in target pixels.
struct PixelBox {
    float x0, y0, x1, y1;
    bool Contains(const PixelBox& o) const { return o.x0 >= x0 && o.y0 >= y0 && o.x1 <= x1 && o.y1 <= y1; }
    bool Meets(const PixelBox& o) const { return o.x1 > x0 && o.x0 < x1 && o.y1 > y0 && o.y0 < y1; }
};

class SdlRenderBackend : public RenderBackend {
public:
    /// Draws on `renderer`, owned by someone else (the window's). `target`, when known, is the
    /// picture a software renderer draws into (headless), which full-screen fills then blend directly.
    SdlRenderBackend(SDL_Renderer* renderer, bool presents, SDL_Surface* target = nullptr);
    /// Draws into an off-screen picture of its own with the software renderer.
    SdlRenderBackend(int width, int height);
    ~SdlRenderBackend() override;

    bool Ok() const { return m_Renderer != nullptr; }
    /// The SDL renderer drawn on (the debug console draws on it too).
    SDL_Renderer* Renderer() const { return m_Renderer; }
    int Width() const override;
    int Height() const override;
    void Clear(Color c) override;
    void DrawTriangles(const Texture* texture, const RenderVertex* vertices, int vertexCount,
                       const int* indices, int indexCount) override;
    /// A blended fill of the pixels whose centre lies inside: straight into the target picture on the
    /// software renderer when it is known (SDL's blended triangles cost several milliseconds a screen
    /// there, and the scene fade covers the whole screen for a second of every change), else two
    /// triangles like everything else.
    void FillRect(Rect pixels, Color c) override;
    void Flush() override;
    std::shared_ptr<Texture> ReadPixels() override;
    bool SavePng(const std::string& path) override;
    void Present() override;
    void ForgetTexture(const Texture& texture) override;
    Prepared Prepare(const Texture& texture, std::size_t budgetBytes) override;
    /// Brings the renderer's copy of `texture` up to date now, as drawing it would: only the rows
    /// changed since the last upload go (the painting benchmark times this alone).
    void UploadTexture(const Texture& texture) { Upload(texture); }

private:
    SDL_Texture* Upload(const Texture& t);
    /// Draws the parts of the triangles that lie on screen (with a small margin), cut to that area;
    /// triangles wholly off screen or with corners that are not numbers are dropped.
    void DrawClipped(const Texture* texture, const RenderVertex* vertices, const int* indices, int indexCount,
                     const PixelBox& screen, const PixelBox& guard);
    /// Draws the visible part of a sprite-like quad that reaches past the guard area, cut along whole
    /// texels; false when the quad is not sprite-like.
    bool DrawQuadPart(const Texture& texture, const RenderVertex* v, const PixelBox& screen,
                      const PixelBox& guard);
    /// A sprite-like quad inside the guard area: a copy on the software renderer, else batched.
    void DrawQuad(const Texture& texture, const RenderVertex* corners);
    /// Cuts m_ClipPolygon to `guard` and adds it to the clipped triangles; FlushClipped draws them.
    void AddClippedPolygon(const PixelBox& guard);
    void FlushClipped(const Texture* texture);
    /// The software renderer's way: sprite-like quads among the triangles are copied, the rest batched.
    void CopyQuadsAndBatchTheRest(const Texture& texture, const RenderVertex* vertices, int vertexCount,
                                  const int* indices, int indexCount);
    void AddToBatch(const Texture* texture, const RenderVertex* vertices, int vertexCount, const int* indices,
                    int indexCount);
    void ShareMainDiagonals(size_t fromIndex);
    /// Readies the one-colour triangles batched from `fromVertex` / `fromIndex` for SDL's software
    /// fill, so that triangles sharing an edge meet without a seam.
    void PrepareSoftwareFill(size_t fromVertex, size_t fromIndex);
    bool CopyQuad(const Texture& texture, const RenderVertex* v, const int* indices);
    /// An upright scaled copy drawn by us straight into the software renderer's target, as SDL would
    /// draw it; false when it must go to SDL (another renderer, an unscaled copy, an unusual state).
    bool CopyScaledDirectly(SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst, CopyTint tint,
                            bool blend);
    void DetectSoftware();
    SDL_Renderer* m_Renderer = nullptr;
    SDL_Surface* m_Surface = nullptr; // off-screen target, when we own one
    SDL_Surface* m_Target = nullptr;  // what the software renderer draws into, when known
    bool m_OwnsRenderer = false;
    bool m_Presents = false;
    bool m_Software = false;
    struct Uploaded {
        SDL_Texture* texture = nullptr;
        unsigned version = 0; // of the picture the copy holds (or, partial, is being sent)
        int width = 0, height = 0;
        int rows = 0;         // of a fresh copy, sent so far from the bottom; drawn only once all are
        bool opaque = false;  // every pixel fully covers what lies below
        bool blending = true; // the blend mode last set on the SDL texture
    };
    /// Brings the renderer's copy of `t` up to date, sending at most `maxRows` rows of a fresh copy;
    /// null while the copy is not whole (or could not be made). `rowsSent` tells how many went.
    Uploaded* Upload(const Texture& t, int maxRows, int* rowsSent);
    bool CreateTexture(const Texture& t, Uploaded& up);
    Uploaded* UploadFresh(const Texture& t, Uploaded& up, int maxRows, int* rowsSent);
    /// Sends rows [first, first + count) of `t` (bottom-up) to `texture`, turned top first.
    void UploadRows(const Texture& t, SDL_Texture* texture, int first, int count);
    /// Bytes of rows turned at a time for an upload through SDL_UpdateTexture.
    static constexpr size_t UploadBandBytes = size_t(64) << 10;
    /// What SDL adds to a picture's bytes when it asks for a texture's block (room to align it).
    static constexpr size_t SdlAlignmentBytes = 256;
    /// Whether rows [first, first + count) of `t` are all opaque.
    static bool RowsOpaque(const Texture& t, int firstRow, int rowCount);
    /// Whether `texture` (null: vertex colours only) covers fully wherever it is drawn in opaque colours.
    bool TextureOpaque(const Texture* texture);
    void SetBlending(const Texture* texture, bool blending);
    std::unordered_map<uint64_t, Uploaded> m_Textures;
    // The batch: consecutive triangles that share a texture go out in one call.
    const Texture* m_BatchTexture = nullptr;
    bool m_BatchOpaque = false; // drawn without blending: nothing in it lets what is below show
    std::vector<RenderVertex> m_BatchVertices;
    std::vector<int> m_BatchIndices;
    // Scratch space for clipping, kept to spare allocations every frame.
    std::vector<RenderVertex> m_ClipVertices, m_ClipPolygon, m_ClipScratch;
    std::vector<int> m_ClipIndices;
    std::vector<uint8_t> m_UploadRows; // a band of rows turned top first for SDL (UploadBandBytes)
    std::vector<int> m_CopyColumns;    // the texel of each column of a scaled copy
};

/// Installs the PNG decoder for textures and the loaders for pictures, sprites and atlases.
void RegisterImageLoaders();
/// The drawing system on `video`'s renderer (its window, or its off-screen surface when headless).
std::unique_ptr<RenderSystem> CreateRenderSystem(SdlVideo& video);
/// The drawing system on an off-screen software picture of its own (tests, tools).
std::unique_ptr<RenderSystem> CreateOffscreenRenderSystem(int width, int height);
/// A drawing system that draws no frames on a screen of `width` x `height` (visibility still works,
/// pictures load and photographs are drawn): for tests that only touch and read state.
std::unique_ptr<RenderSystem> CreateUndrawnRenderSystem(int width, int height);

} // namespace eng::sdl
