#include "engine/backend/sdl/SdlRenderBackend.h"

#include "engine/backend/sdl/SdlAllocator.h"
#include "engine/backend/sdl/SdlVideo.h"
#include "engine/core/Files.h"
#include "engine/core/FrameStats.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/ScenePreload.h"
#include "engine/image/Image.h"
#include "engine/image/PngCodec.h"
#include "engine/render/Photograph.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/Texture.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

namespace eng::sdl {

// Our vertex is laid out exactly like SDL's, so arrays go to SDL_RenderGeometry as they are.
static_assert(sizeof(RenderVertex) == sizeof(SDL_Vertex));
static_assert(offsetof(RenderVertex, x) == offsetof(SDL_Vertex, position));
static_assert(offsetof(RenderVertex, r) == offsetof(SDL_Vertex, color));
static_assert(offsetof(RenderVertex, u) == offsetof(SDL_Vertex, tex_coord));

SdlRenderBackend::SdlRenderBackend(SDL_Renderer* renderer, bool presents, SDL_Surface* target)
    : m_Renderer(renderer), m_Presents(presents) {
    DetectSoftware();
    if (m_Software) m_Target = target;
}

void SdlRenderBackend::DetectSoftware() {
    SDL_RendererInfo info;
    m_Software =
        m_Renderer && SDL_GetRendererInfo(m_Renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

SdlRenderBackend::SdlRenderBackend(int width, int height) : m_OwnsRenderer(true) {
    m_Surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (m_Surface) m_Renderer = SDL_CreateSoftwareRenderer(m_Surface);
    if (!m_Renderer)
        Log::Error(std::string("Could not create the off-screen renderer: ") + SDL_GetError());
    else
        SDL_SetRenderDrawBlendMode(m_Renderer, SDL_BLENDMODE_BLEND);
    DetectSoftware();
    m_Target = m_Surface;
}

SdlRenderBackend::~SdlRenderBackend() {
    for (auto& [id, up] : m_Textures)
        if (up.texture) SDL_DestroyTexture(up.texture);
    m_Textures.clear();
    if (m_OwnsRenderer && m_Renderer) SDL_DestroyRenderer(m_Renderer);
    if (m_Surface) SDL_FreeSurface(m_Surface);
}

int SdlRenderBackend::Width() const {
    int w = 0, h = 0;
    if (m_Renderer) SDL_GetRendererOutputSize(m_Renderer, &w, &h);
    return w;
}

int SdlRenderBackend::Height() const {
    int w = 0, h = 0;
    if (m_Renderer) SDL_GetRendererOutputSize(m_Renderer, &w, &h);
    return h;
}

void SdlRenderBackend::Clear(Color c) {
    if (!m_Renderer) return;
    Flush();
    auto b = [](float v) { return Uint8(Clamp01(v) * 255.0f + 0.5f); };
    SDL_SetRenderDrawColor(m_Renderer, b(c.r), b(c.g), b(c.b), 255);
    SDL_RenderClear(m_Renderer);
}

namespace {

/// Blends `colour` over `area` of a 32-bit picture: every byte becomes (source x a + byte x (255 - a))
/// / 255, rounded, where the source of the alpha byte is opaque, as SDL's blending has it. Pixels of
/// 16 at a time go through a loop the compiler turns into vector instructions.
void BlendOver(SDL_Surface& surface, const SDL_Rect& area, const RenderVertex& colour) {
    const Uint32 pixel = SDL_MapRGBA(surface.format, colour.r, colour.g, colour.b, 255);
    uint8_t source[4];
    std::memcpy(source, &pixel, 4);
    constexpr int Chunk = 64; // bytes
    uint16_t sourceTerm[Chunk];
    for (int i = 0; i < Chunk; ++i)
        sourceTerm[i] = uint16_t(source[i % 4] * colour.a + 128);
    const uint16_t keep = uint16_t(255 - colour.a);
    auto blend = [&](uint8_t* bytes, int count) {
        for (int i = 0; i < count; ++i) {
            const uint16_t x = uint16_t(sourceTerm[i] + bytes[i] * keep);
            bytes[i] = uint8_t((x + (x >> 8)) >> 8);
        }
    };
    if (SDL_MUSTLOCK(&surface) && SDL_LockSurface(&surface) != 0) return;
    for (int y = area.y; y < area.y + area.h; ++y) {
        uint8_t* row =
            static_cast<uint8_t*>(surface.pixels) + size_t(y) * size_t(surface.pitch) + size_t(area.x) * 4;
        const int bytes = area.w * 4;
        int done = 0;
        for (; done + Chunk <= bytes; done += Chunk)
            blend(row + done, Chunk);
        blend(row + done, bytes - done);
    }
    if (SDL_MUSTLOCK(&surface)) SDL_UnlockSurface(&surface);
}

/// The pixels of a `width` x `height` target whose centre lies inside `pixels` (its left and top edges
/// included, as a GPU fills), of a rectangle of either sign; false when there are none.
bool CoveredPixels(Rect pixels, int width, int height, SDL_Rect& area) {
    const float left = std::min(pixels.x, pixels.x + pixels.w),
                right = std::max(pixels.x, pixels.x + pixels.w);
    const float top = std::min(pixels.y, pixels.y + pixels.h),
                bottom = std::max(pixels.y, pixels.y + pixels.h);
    if (!std::isfinite(left) || !std::isfinite(right) || !std::isfinite(top) || !std::isfinite(bottom))
        return false;
    auto firstCentreFrom = [](float edge, int limit) {
        return int(std::clamp(std::ceil(edge - 0.5f), 0.0f, float(limit)));
    };
    const int x0 = firstCentreFrom(left, width), x1 = firstCentreFrom(right, width);
    const int y0 = firstCentreFrom(top, height), y1 = firstCentreFrom(bottom, height);
    area = {x0, y0, x1 - x0, y1 - y0};
    return area.w > 0 && area.h > 0;
}

} // namespace

void SdlRenderBackend::FillRect(Rect pixels, Color c) {
    if (!m_Renderer) return;
    if (!m_Target || m_Target->format->BytesPerPixel != 4) {
        RenderBackend::FillRect(pixels, c); // the GPU blends it for free
        return;
    }
    RenderVertex colour;
    RenderContext::SetColor(colour, c);
    SDL_Rect area;
    if (colour.a == 0 || !CoveredPixels(pixels, m_Target->w, m_Target->h, area)) return;
    Flush();
    SDL_RenderFlush(m_Renderer); // what SDL still queues goes below
    BlendOver(*m_Target, area, colour);
    FrameStats::CountDraw(0, 2);
}

SDL_Texture* SdlRenderBackend::Upload(const Texture& t) {
    Uploaded* up = Upload(t, t.Height(), nullptr);
    return up ? up->texture : nullptr;
}

SdlRenderBackend::Uploaded* SdlRenderBackend::Upload(const Texture& t, int maxRows, int* rowsSent) {
    if (t.Width() <= 0 || t.Height() <= 0) return nullptr;
    Uploaded& up = m_Textures[t.Id()];
    if (up.texture && up.rows == up.height && up.version == t.Version()) return &up;
    if (up.texture && (up.width != t.Width() || up.height != t.Height())) {
        SDL_DestroyTexture(up.texture);
        up.texture = nullptr;
    }
    if (!up.texture && !CreateTexture(t, up)) {
        m_Textures.erase(t.Id());
        return nullptr;
    }
    if (up.rows < up.height) return UploadFresh(t, up, maxRows, rowsSent);
    // SDL's textures hold their rows top first, as pictures are shown, so that an upright picture is
    // a plain copy (a flipped one costs the software renderer a temporary surface the size of the
    // destination); our v = 1 is SDL's row 0. Only the rows changed since the last upload go (a
    // painted stroke is a few rows of the body).
    const Texture::RowSpan rows = t.TakeChangedRows();
    if (rows.count > 0) UploadRows(t, up.texture, rows.first, rows.count);
    // Later uploads can only take opacity away (a painted picture that turns opaque again keeps
    // blending, which draws it right all the same).
    if (up.opaque) up.opaque = RowsOpaque(t, rows.first, rows.count);
    up.version = t.Version();
    if (rowsSent) *rowsSent = rows.count;
    return &up;
}

bool SdlRenderBackend::CreateTexture(const Texture& t, Uploaded& up) {
    // Streaming on the software renderer, whose streaming textures show their own pixels to the
    // scaled copies drawn here and take the rows written straight into them; the GPU's would keep a
    // second copy of every picture.
    const int access = m_Software ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC;
    up.texture = SDL_CreateTexture(m_Renderer, SDL_PIXELFORMAT_RGBA32, access, t.Width(), t.Height());
    if (!up.texture) {
        Log::Error("Could not make texture " + t.Name() + ": " + SDL_GetError());
        return false;
    }
    SDL_SetTextureBlendMode(up.texture, SDL_BLENDMODE_BLEND);
    up.width = t.Width();
    up.height = t.Height();
    up.rows = 0;
    up.blending = true;
    return true;
}

SdlRenderBackend::Uploaded* SdlRenderBackend::UploadFresh(const Texture& t, Uploaded& up, int maxRows,
                                                          int* rowsSent) {
    // A fresh copy goes up bottom band first and is drawn only once whole. Pixels applied while it
    // is on its way may have changed rows already sent: it starts over. The changed rows are left to
    // another target (a photograph) that has an older copy.
    if (up.rows > 0 && up.version != t.Version()) up.rows = 0;
    if (up.rows == 0) {
        up.version = t.Version();
        up.opaque = t.Pixels().size() >= size_t(t.Width()) * size_t(t.Height()) * 4;
    }
    const int count = std::clamp(maxRows, 1, up.height - up.rows);
    UploadRows(t, up.texture, up.rows, count);
    if (up.opaque) {
        // Measured when the picture was decoded, or looked at here.
        const Texture::Opacity known = t.MeasuredOpacity();
        up.opaque = known == Texture::Opacity::Unknown ? RowsOpaque(t, up.rows, count)
                                                       : known == Texture::Opacity::Opaque;
    }
    up.rows += count;
    if (rowsSent) *rowsSent = count;
    if (up.rows < up.height) return nullptr;
    // The renderer has all of a fresh copy: a content picture may let go of its pixels now.
    t.UploadedWhole();
    return &up;
}

void SdlRenderBackend::UploadRows(const Texture& t, SDL_Texture* texture, int first, int count) {
    const size_t rowBytes = size_t(t.Width()) * 4;
    const uint8_t* pixels = t.Pixels().data();
    const SDL_Rect all{0, t.Height() - first - count, t.Width(), count};
    void* locked = nullptr;
    int pitch = 0;
    // The software renderer's streaming texture hands out its own rows: they are written turned, once.
    if (m_Software && SDL_LockTexture(texture, &all, &locked, &pitch) == 0) {
        uint8_t* top = static_cast<uint8_t*>(locked);
        for (int r = 0; r < count; ++r)
            std::memcpy(top + size_t(count - 1 - r) * size_t(pitch), pixels + size_t(first + r) * rowBytes,
                        rowBytes);
        SDL_UnlockTexture(texture);
        return;
    }
    // Else the rows go turned in bands through a small buffer: a whole picture's worth of turned rows
    // would be a second full copy of the biggest picture, held for the process.
    const int band = int(std::max<size_t>(1, UploadBandBytes / rowBytes));
    m_UploadRows.resize(rowBytes * size_t(std::min(band, count)));
    for (int done = 0; done < count; done += band) {
        const int n = std::min(band, count - done);
        const uint8_t* bottom = pixels + size_t(first + done) * rowBytes;
        for (int r = 0; r < n; ++r)
            std::memcpy(m_UploadRows.data() + size_t(n - 1 - r) * rowBytes, bottom + size_t(r) * rowBytes,
                        rowBytes);
        const SDL_Rect changed{0, t.Height() - first - done - n, t.Width(), n};
        SDL_UpdateTexture(texture, &changed, m_UploadRows.data(), int(rowBytes));
    }
}

bool SdlRenderBackend::RowsOpaque(const Texture& t, int firstRow, int rowCount) {
    const size_t rowPixels = size_t(t.Width());
    return Texture::AllOpaque(t.Pixels().data() + size_t(firstRow) * rowPixels * 4,
                              size_t(std::max(0, rowCount)) * rowPixels);
}

bool SdlRenderBackend::TextureOpaque(const Texture* texture) {
    if (!texture) return true;
    if (!Upload(*texture)) return false;
    auto it = m_Textures.find(texture->Id());
    return it != m_Textures.end() && it->second.opaque;
}

void SdlRenderBackend::SetBlending(const Texture* texture, bool blending) {
    const SDL_BlendMode mode = blending ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE;
    if (!texture) {
        SDL_SetRenderDrawBlendMode(m_Renderer, mode);
        return;
    }
    auto it = m_Textures.find(texture->Id());
    if (it == m_Textures.end() || !it->second.texture || it->second.blending == blending) return;
    SDL_SetTextureBlendMode(it->second.texture, mode);
    it->second.blending = blending;
}

namespace {

// Triangles may reach this far past the screen's edges before they are clipped: the edge pixels are
// drawn exactly as before, and SDL never works on an area much larger than the screen (its software
// renderer allocates and walks the whole destination of a turned copy).
constexpr float GuardMargin = 64;

/// The box around the given corners; false when one is not a finite number.
bool BoundsOf(const RenderVertex* v, const int* indices, int count, PixelBox& box) {
    box = {INFINITY, INFINITY, -INFINITY, -INFINITY};
    for (int i = 0; i < count; ++i) {
        const RenderVertex& p = v[indices ? indices[i] : i];
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
        box = {std::min(box.x0, p.x), std::min(box.y0, p.y), std::max(box.x1, p.x), std::max(box.y1, p.y)};
    }
    return true;
}

// In double: the corners of a sprite scaled far up lie millions of pixels away.
RenderVertex Between(const RenderVertex& a, const RenderVertex& b, double t) {
    auto mix = [t](float x, float y) { return float(double(x) + (double(y) - double(x)) * t); };
    auto mixByte = [&](uint8_t x, uint8_t y) { return uint8_t(std::lround(mix(float(x), float(y)))); };
    return {mix(a.x, b.x),     mix(a.y, b.y),     mixByte(a.r, b.r), mixByte(a.g, b.g),
            mixByte(a.b, b.b), mixByte(a.a, b.a), mix(a.u, b.u),     mix(a.v, b.v)};
}

/// Cuts `polygon` to the side of one edge of the guard box where `inside` holds (Sutherland-Hodgman).
template <class Inside, class Cross>
void ClipEdge(std::vector<RenderVertex>& polygon, std::vector<RenderVertex>& scratch, Inside inside,
              Cross cross) {
    scratch.clear();
    for (size_t i = 0; i < polygon.size(); ++i) {
        const RenderVertex& a = polygon[i];
        const RenderVertex& b = polygon[(i + 1) % polygon.size()];
        bool inA = inside(a), inB = inside(b);
        if (inA) scratch.push_back(a);
        if (inA != inB) scratch.push_back(Between(a, b, cross(a, b)));
    }
    polygon.swap(scratch);
}

/// Cuts the convex `polygon` to `box`; colours and texture coordinates follow linearly, as SDL
/// interpolates them across the whole triangle.
void ClipPolygon(std::vector<RenderVertex>& polygon, std::vector<RenderVertex>& scratch,
                 const PixelBox& box) {
    ClipEdge(
        polygon, scratch, [&](const RenderVertex& p) { return p.x >= box.x0; },
        [&](const RenderVertex& p, const RenderVertex& q) {
            return (double(box.x0) - p.x) / (double(q.x) - p.x);
        });
    ClipEdge(
        polygon, scratch, [&](const RenderVertex& p) { return p.x <= box.x1; },
        [&](const RenderVertex& p, const RenderVertex& q) {
            return (double(box.x1) - p.x) / (double(q.x) - p.x);
        });
    ClipEdge(
        polygon, scratch, [&](const RenderVertex& p) { return p.y >= box.y0; },
        [&](const RenderVertex& p, const RenderVertex& q) {
            return (double(box.y0) - p.y) / (double(q.y) - p.y);
        });
    ClipEdge(
        polygon, scratch, [&](const RenderVertex& p) { return p.y <= box.y1; },
        [&](const RenderVertex& p, const RenderVertex& q) {
            return (double(box.y1) - p.y) / (double(q.y) - p.y);
        });
    // Rounding may leave a corner a hair outside; what SDL gets never is.
    for (RenderVertex& p : polygon) {
        p.x = std::clamp(p.x, box.x0, box.x1);
        p.y = std::clamp(p.y, box.y0, box.y1);
    }
}

/// Whether the quad's edges run along the screen's axes (within a hair left by turning 90 degrees).
bool Upright(const std::vector<RenderVertex>& q) {
    auto same = [](float a, float b) {
        return std::fabs(a - b) <= 1e-3f * (1 + std::fabs(a) + std::fabs(b));
    };
    return (same(q[0].y, q[1].y) && same(q[2].y, q[3].y) && same(q[0].x, q[3].x) && same(q[1].x, q[2].x)) ||
           (same(q[0].x, q[1].x) && same(q[2].x, q[3].x) && same(q[0].y, q[3].y) && same(q[1].y, q[2].y));
}

/// Moves each corner of an upright quad with bounds `box` onto the matching corner of its overlap
/// with `guard`.
void SnapToBox(std::vector<RenderVertex>& q, const PixelBox& box, const PixelBox& guard) {
    PixelBox cut{std::max(box.x0, guard.x0), std::max(box.y0, guard.y0), std::min(box.x1, guard.x1),
                 std::min(box.y1, guard.y1)};
    float midX = (box.x0 + box.x1) * 0.5f, midY = (box.y0 + box.y1) * 0.5f;
    for (RenderVertex& c : q) {
        c.x = c.x < midX ? cut.x0 : cut.x1;
        c.y = c.y < midY ? cut.y0 : cut.y1;
    }
}

/// A picture drawn like a sprite: a parallelogram in one colour, drawn as triangles (0, 1, 2) and
/// (0, 2, 3), whose texture coordinates (inside the picture) run u along its first edge and v along
/// its second.
bool SpriteLike(const RenderVertex* v, const int* idx) {
    static const int quad[6] = {0, 1, 2, 0, 2, 3};
    for (int i = 0; i < 6; ++i)
        if (idx[i] != quad[i]) return false;
    for (int i = 1; i < 4; ++i)
        if (v[i].r != v[0].r || v[i].g != v[0].g || v[i].b != v[0].b || v[i].a != v[0].a) return false;
    const float tol = 0.01f;
    float e1x = v[1].x - v[0].x, e1y = v[1].y - v[0].y, e2x = v[3].x - v[0].x, e2y = v[3].y - v[0].y;
    float size = std::max({std::fabs(e1x), std::fabs(e1y), std::fabs(e2x), std::fabs(e2y), 1.0f});
    if (std::fabs(v[0].x + e1x + e2x - v[2].x) > tol * size ||
        std::fabs(v[0].y + e1y + e2y - v[2].y) > tol * size)
        return false;
    if (v[1].v != v[0].v || v[3].u != v[0].u || v[2].u != v[1].u || v[2].v != v[3].v) return false;
    return v[0].u >= 0 && v[1].u >= 0 && v[0].v >= 0 && v[3].v >= 0 && v[0].u <= 1 && v[1].u <= 1 &&
           v[0].v <= 1 && v[3].v <= 1;
}

/// When the two triangles `idx[0..5]` make a sprite-like quad (cut along either diagonal), its corners
/// in the order SpriteLike wants.
bool QuadCorners(const RenderVertex* v, const int* idx, RenderVertex* corners) {
    const int* a = idx;
    const int* b = idx + 3;
    int shared[2], sharedCount = 0, onlyA = -1, onlyB = -1;
    for (int i = 0; i < 3; ++i) {
        if (a[i] == b[0] || a[i] == b[1] || a[i] == b[2]) {
            if (sharedCount == 2) return false;
            shared[sharedCount++] = a[i];
        } else {
            onlyA = a[i];
        }
        if (b[i] != a[0] && b[i] != a[1] && b[i] != a[2]) onlyB = b[i];
    }
    if (sharedCount != 2 || onlyA < 0 || onlyB < 0 || shared[0] == shared[1]) return false;
    static const int quad[6] = {0, 1, 2, 0, 2, 3};
    const int cycle[4] = {onlyA, shared[0], onlyB, shared[1]};
    for (int direction : {1, 3})
        for (int start = 0; start < 4; ++start) {
            for (int k = 0; k < 4; ++k)
                corners[k] = v[cycle[(start + direction * k) % 4]];
            if (SpriteLike(corners, quad)) return true;
        }
    return false;
}

} // namespace

void SdlRenderBackend::DrawTriangles(const Texture* texture, const RenderVertex* vertices, int vertexCount,
                                     const int* indices, int indexCount) {
    if (!m_Renderer || vertexCount <= 0 || indexCount <= 0) return;
    for (int i = 0; i < indexCount; ++i)
        if (indices[i] < 0 || indices[i] >= vertexCount) return;
    PixelBox screen{0, 0, float(Width()), float(Height())};
    PixelBox guard{screen.x0 - GuardMargin, screen.y0 - GuardMargin, screen.x1 + GuardMargin,
                   screen.y1 + GuardMargin};
    PixelBox bounds{};
    bool finite = BoundsOf(vertices, nullptr, vertexCount, bounds);
    if (finite && !screen.Meets(bounds)) return; // wholly off screen
    if (finite && !guard.Contains(bounds) && texture && vertexCount == 4 && indexCount == 6 &&
        DrawQuadPart(*texture, vertices, screen, guard))
        return;
    if (!finite || !guard.Contains(bounds)) {
        DrawClipped(texture, vertices, indices, indexCount, screen, guard);
        return;
    }
    if (m_Software && texture) {
        CopyQuadsAndBatchTheRest(*texture, vertices, vertexCount, indices, indexCount);
        return;
    }
    AddToBatch(texture, vertices, vertexCount, indices, indexCount);
}

void SdlRenderBackend::CopyQuadsAndBatchTheRest(const Texture& texture, const RenderVertex* vertices,
                                                int vertexCount, const int* indices, int indexCount) {
    // Pictures drawn as quads (sprites, strips of ground) go out as copies, in drawing order; other
    // triangles are batched between them.
    static const int quad[6] = {0, 1, 2, 0, 2, 3};
    int t = 0;
    for (; t + 6 <= indexCount; t += 3) {
        RenderVertex corners[4];
        if (!QuadCorners(vertices, indices + t, corners) || !CopyQuad(texture, corners, quad)) {
            AddToBatch(&texture, vertices, vertexCount, indices + t, 3);
            continue;
        }
        t += 3;
    }
    for (; t + 3 <= indexCount; t += 3)
        AddToBatch(&texture, vertices, vertexCount, indices + t, 3);
}

void SdlRenderBackend::DrawClipped(const Texture* texture, const RenderVertex* vertices, const int* indices,
                                   int indexCount, const PixelBox& screen, const PixelBox& guard) {
    m_ClipVertices.clear();
    m_ClipIndices.clear();
    auto clip = [&](const int* tri) {
        PixelBox bounds{};
        if (!BoundsOf(vertices, tri, 3, bounds) || !screen.Meets(bounds)) return;
        m_ClipPolygon.assign({vertices[tri[0]], vertices[tri[1]], vertices[tri[2]]});
        AddClippedPolygon(guard);
    };
    for (int t = 0; t + 3 <= indexCount; t += 3) {
        // A picture's quad among the triangles (a strip of ground reaching far below) is cut along
        // whole texels like a sprite, and stays one quad.
        RenderVertex corners[4];
        PixelBox box{};
        if (texture && t + 6 <= indexCount && QuadCorners(vertices, indices + t, corners) &&
            BoundsOf(corners, nullptr, 4, box)) {
            if (screen.Meets(box)) {
                FlushClipped(texture);
                m_ClipVertices.clear();
                m_ClipIndices.clear();
                if (guard.Contains(box))
                    DrawQuad(*texture, corners);
                else if (!DrawQuadPart(*texture, corners, screen, guard)) {
                    clip(indices + t);
                    clip(indices + t + 3);
                }
            }
            t += 3;
            continue;
        }
        clip(indices + t);
    }
    FlushClipped(texture);
}

void SdlRenderBackend::DrawQuad(const Texture& texture, const RenderVertex* corners) {
    static const int quad[6] = {0, 1, 2, 0, 2, 3};
    if (!(m_Software && CopyQuad(texture, corners, quad))) AddToBatch(&texture, corners, 4, quad, 6);
}

void SdlRenderBackend::AddClippedPolygon(const PixelBox& guard) {
    ClipPolygon(m_ClipPolygon, m_ClipScratch, guard);
    if (m_ClipPolygon.size() < 3) return;
    int base = int(m_ClipVertices.size());
    m_ClipVertices.insert(m_ClipVertices.end(), m_ClipPolygon.begin(), m_ClipPolygon.end());
    for (int i = 1; i + 1 < int(m_ClipPolygon.size()); ++i)
        m_ClipIndices.insert(m_ClipIndices.end(), {base, base + i, base + i + 1});
}

void SdlRenderBackend::FlushClipped(const Texture* texture) {
    if (!m_ClipIndices.empty())
        AddToBatch(texture, m_ClipVertices.data(), int(m_ClipVertices.size()), m_ClipIndices.data(),
                   int(m_ClipIndices.size()));
}

bool SdlRenderBackend::DrawQuadPart(const Texture& texture, const RenderVertex* v, const PixelBox& screen,
                                    const PixelBox& guard) {
    // SDL's software renderer reads texture coordinates as whole texels, so a quad cut at the screen's
    // edge would shift its picture by up to a texel, hundreds of pixels on a sprite scaled far up. The
    // cut is made along texel lines instead: the part of the picture that can be seen, whole texels.
    static const int quad[6] = {0, 1, 2, 0, 2, 3};
    if (!SpriteLike(v, quad)) return false;
    const double tw = texture.Width(), th = texture.Height();
    const double u0 = v[0].u * tw, u1 = v[1].u * tw, v0 = v[0].v * th, v3 = v[3].v * th;
    const double e1x = double(v[1].x) - v[0].x, e1y = double(v[1].y) - v[0].y;
    const double e2x = double(v[3].x) - v[0].x, e2y = double(v[3].y) - v[0].y;
    const double det = e1x * e2y - e1y * e2x;
    if (std::fabs(u1 - u0) < 1e-6 || std::fabs(v3 - v0) < 1e-6 || std::fabs(det) < 1e-6) return false;
    // The texels under the guard area's corners, widened to whole texels, kept inside the quad's own.
    double uMin = INFINITY, uMax = -INFINITY, vMin = INFINITY, vMax = -INFINITY;
    for (auto [gx, gy] :
         {std::pair{guard.x0, guard.y0}, {guard.x1, guard.y0}, {guard.x1, guard.y1}, {guard.x0, guard.y1}}) {
        double dx = double(gx) - v[0].x, dy = double(gy) - v[0].y;
        double s = (dx * e2y - dy * e2x) / det, t = (e1x * dy - e1y * dx) / det;
        uMin = std::min(uMin, u0 + (u1 - u0) * s);
        uMax = std::max(uMax, u0 + (u1 - u0) * s);
        vMin = std::min(vMin, v0 + (v3 - v0) * t);
        vMax = std::max(vMax, v0 + (v3 - v0) * t);
    }
    uMin = std::max(std::floor(uMin), std::min(u0, u1));
    uMax = std::min(std::ceil(uMax), std::max(u0, u1));
    vMin = std::max(std::floor(vMin), std::min(v0, v3));
    vMax = std::min(std::ceil(vMax), std::max(v0, v3));
    if (!(uMin < uMax && vMin < vMax)) return true; // nothing of it on screen
    auto corner = [&](double u, double vv) {
        double s = (u - u0) / (u1 - u0), t = (vv - v0) / (v3 - v0);
        RenderVertex c = v[0];
        c.x = float(v[0].x + e1x * s + e2x * t);
        c.y = float(v[0].y + e1y * s + e2y * t);
        c.u = float(u / tw);
        c.v = float(vv / th);
        return c;
    };
    const double texelPixels =
        std::max(std::hypot(e1x, e1y) / std::fabs(u1 - u0), std::hypot(e2x, e2y) / std::fabs(v3 - v0));
    if (texelPixels <= GuardMargin) {
        // Whole texels overshoot the guard area by less than its margin: one quad, drawn as usual.
        double ua = u0 < u1 ? uMin : uMax, ub = u0 < u1 ? uMax : uMin;
        double va = v0 < v3 ? vMin : vMax, vb = v0 < v3 ? vMax : vMin;
        RenderVertex part[4] = {corner(ua, va), corner(ub, va), corner(ub, vb), corner(ua, vb)};
        DrawQuad(texture, part);
        return true;
    }
    // Texels larger than the margin: each one is a patch of one colour, cut to the guard area. Its cut
    // corners fall inside that texel, so whole-texel reading still finds the right one.
    m_ClipVertices.clear();
    m_ClipIndices.clear();
    for (double u = uMin; u < uMax; ++u)
        for (double vv = vMin; vv < vMax; ++vv) {
            m_ClipPolygon.assign(
                {corner(u, vv), corner(u + 1, vv), corner(u + 1, vv + 1), corner(u, vv + 1)});
            PixelBox bounds{};
            if (!BoundsOf(m_ClipPolygon.data(), nullptr, 4, bounds) || !screen.Meets(bounds)) continue;
            if (Upright(m_ClipPolygon)) {
                // SDL copies an upright rectangle by its corners' whole texels: the cut one keeps the
                // texel's own corners, stretched over the part that shows.
                SnapToBox(m_ClipPolygon, bounds, guard);
                int base = int(m_ClipVertices.size());
                m_ClipVertices.insert(m_ClipVertices.end(), m_ClipPolygon.begin(), m_ClipPolygon.end());
                m_ClipIndices.insert(m_ClipIndices.end(),
                                     {base, base + 1, base + 2, base, base + 2, base + 3});
                continue;
            }
            AddClippedPolygon(guard);
        }
    FlushClipped(&texture);
    return true;
}

void SdlRenderBackend::AddToBatch(const Texture* texture, const RenderVertex* vertices, int vertexCount,
                                  const int* indices, int indexCount) {
    bool opaque = TextureOpaque(texture);
    for (int i = 0; opaque && i < vertexCount; ++i)
        opaque = vertices[i].a == 255;
    if (texture != m_BatchTexture || opaque != m_BatchOpaque) Flush();
    m_BatchTexture = texture;
    m_BatchOpaque = opaque;
    int base = int(m_BatchVertices.size());
    m_BatchVertices.insert(m_BatchVertices.end(), vertices, vertices + vertexCount);
    size_t at = m_BatchIndices.size();
    m_BatchIndices.resize(at + size_t(indexCount));
    for (int i = 0; i < indexCount; ++i)
        m_BatchIndices[at + size_t(i)] = indices[i] + base;
    ShareMainDiagonals(at);
    if (m_Software && (!texture || opaque)) PrepareSoftwareFill(size_t(base), at);
}

bool SdlRenderBackend::CopyQuad(const Texture& texture, const RenderVertex* v, const int* idx) {
    // The software renderer turns a picture much faster as one rotated copy than as two textured
    // triangles, so a sprite-like quad goes that way (a rectangle at any angle).
    if (!SpriteLike(v, idx)) return false;
    float e1x = v[1].x - v[0].x, e1y = v[1].y - v[0].y, e2x = v[3].x - v[0].x, e2y = v[3].y - v[0].y;
    float w = std::sqrt(e1x * e1x + e1y * e1y), h = std::sqrt(e2x * e2x + e2y * e2y);
    if (w < 0.5f || h < 0.5f) return false;
    const float tol = 0.01f;
    if (std::fabs(v[0].x + e1x + e2x - v[2].x) > tol || std::fabs(v[0].y + e1y + e2y - v[2].y) > tol)
        return false;
    if (std::fabs(e1x * e2x + e1y * e2y) > tol * w * h) return false;
    SDL_Texture* tex = Upload(texture);
    if (!tex) return false;
    Flush();
    float cross = e1x * e2y - e1y * e2x;
    int tw = texture.Width(), th = texture.Height();
    SDL_Rect src{int(std::lround(std::min(v[0].u, v[1].u) * float(tw))),
                 int(std::lround((1 - std::max(v[0].v, v[3].v)) * float(th))),
                 int(std::lround(std::fabs(v[1].u - v[0].u) * float(tw))),
                 int(std::lround(std::fabs(v[3].v - v[0].v) * float(th)))};
    if (src.w <= 0 || src.h <= 0) return false;
    int flip = SDL_FLIP_NONE;
    if (v[1].u < v[0].u) flip |= SDL_FLIP_HORIZONTAL;
    if (cross > 0 ? v[3].v > v[0].v : v[0].v > v[3].v) flip |= SDL_FLIP_VERTICAL;
    float cx = v[0].x + (e1x + e2x) * 0.5f, cy = v[0].y + (e1y + e2y) * 0.5f;
    SDL_FRect dst{cx - w * 0.5f, cy - h * 0.5f, w, h};
    double angle = std::atan2(double(e1y), double(e1x)) * 180.0 / 3.14159265358979323846;
    if (e1y == 0 && e2x == 0 && e1x < 0) {
        angle = 0; // half a turn is both flips
        flip ^= SDL_FLIP_HORIZONTAL | SDL_FLIP_VERTICAL;
    }
    // A turned copy's corners are see-through; an upright copy of an opaque picture covers all it
    // touches and needs no blending.
    const bool blending = !(angle == 0 && v[0].a == 255 && TextureOpaque(&texture));
    SetBlending(&texture, blending);
    SDL_SetTextureColorMod(tex, v[0].r, v[0].g, v[0].b);
    SDL_SetTextureAlphaMod(tex, v[0].a);
    // Upright and unflipped, a plain copy scales straight onto the target; SDL's turned copy would
    // first scale the picture into a temporary surface the size of the destination.
    if (angle == 0 && flip == SDL_FLIP_NONE) {
        // Edges on whole pixels, each rounded as a triangle's edge would be, so that pictures placed
        // side by side (strips of ground) meet without a gap. They are the corners' own coordinates:
        // an edge worked out from the middle and the size can land a hair to the other side of half
        // a pixel from the same edge of the neighbour, and open a column between them.
        const float left = std::round(std::min({v[0].x, v[1].x, v[2].x, v[3].x}));
        const float top = std::round(std::min({v[0].y, v[1].y, v[2].y, v[3].y}));
        const float right = std::round(std::max({v[0].x, v[1].x, v[2].x, v[3].x}));
        const float bottom = std::round(std::max({v[0].y, v[1].y, v[2].y, v[3].y}));
        const SDL_FRect snapped{left, top, right - left, bottom - top};
        const CopyTint tint{v[0].r, v[0].g, v[0].b, v[0].a};
        if (snapped.w > 0 && snapped.h > 0 && !CopyScaledDirectly(tex, src, snapped, tint, blending))
            SDL_RenderCopyF(m_Renderer, tex, &src, &snapped);
    } else
        SDL_RenderCopyExF(m_Renderer, tex, &src, &dst, angle, nullptr, SDL_RendererFlip(flip));
    FrameStats::CountDraw(uintptr_t(&texture), 2);
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
    return true;
}

bool SdlRenderBackend::CopyScaledDirectly(SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst,
                                          CopyTint tint, bool blend) {
    if (!m_Target || m_Target->format->format != SDL_PIXELFORMAT_RGBA32) return false;
    // SDL's own rectangle, cut to whole pixels as it does. At the same size SDL's blits are fast (and
    // round their blending their own way).
    const PixelRect to{int(dst.x), int(dst.y), int(dst.w), int(dst.h)};
    if (to.w == src.w && to.h == src.h) return false;
    // The copy lands where SDL's would only with the renderer's whole target, unscaled, unclipped.
    SDL_Rect viewport;
    SDL_RenderGetViewport(m_Renderer, &viewport);
    float scaleX = 1, scaleY = 1;
    SDL_RenderGetScale(m_Renderer, &scaleX, &scaleY);
    if (viewport.x != 0 || viewport.y != 0 || scaleX != 1 || scaleY != 1 ||
        SDL_RenderIsClipEnabled(m_Renderer))
        return false;
    Uint32 format = 0;
    int width = 0, height = 0;
    if (SDL_QueryTexture(texture, &format, nullptr, &width, &height) != 0 || format != SDL_PIXELFORMAT_RGBA32)
        return false;
    SDL_RenderFlush(m_Renderer); // what SDL still queues goes below
    // The software renderer's streaming texture hands out its own pixels, which hold the picture.
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) return false;
    if (SDL_MUSTLOCK(m_Target) && SDL_LockSurface(m_Target) != 0) {
        SDL_UnlockTexture(texture);
        return false;
    }
    const PixelView source{static_cast<uint8_t*>(pixels), pitch, width, height};
    const PixelView target{static_cast<uint8_t*>(m_Target->pixels), m_Target->pitch, m_Target->w,
                           m_Target->h};
    const bool done =
        ScaledCopy(source, {src.x, src.y, src.w, src.h}, target, to, tint, blend, m_CopyColumns);
    if (SDL_MUSTLOCK(m_Target)) SDL_UnlockSurface(m_Target);
    SDL_UnlockTexture(texture);
    return done;
}

namespace {

/// Two triangles that make an upright rectangle: the pair's shared corners and the one only each has.
struct UprightPair {
    int shared0 = -1, shared1 = -1, onlyA = -1, onlyB = -1;
};

/// Whether triangles `a` and `b` share a diagonal and make an upright rectangle (as SDL tells one:
/// corners exactly on the shared pair's rows and columns).
bool FindUprightPair(const int* a, const int* b, const RenderVertex* v, UprightPair& pair) {
    int shared[2] = {-1, -1}, sharedCount = 0, onlyA = -1, onlyB = -1;
    for (int i = 0; i < 3; ++i) {
        bool inB = a[i] == b[0] || a[i] == b[1] || a[i] == b[2];
        if (inB && sharedCount < 2)
            shared[sharedCount++] = a[i];
        else if (!inB)
            onlyA = a[i];
    }
    for (int i = 0; i < 3; ++i)
        if (b[i] != a[0] && b[i] != a[1] && b[i] != a[2]) onlyB = b[i];
    if (sharedCount != 2 || onlyA < 0 || onlyB < 0) return false;
    const RenderVertex &s0 = v[shared[0]], &s1 = v[shared[1]], &u = v[onlyA], &w = v[onlyB];
    if (!((u.x == s0.x && u.y == s1.y && w.x == s1.x && w.y == s0.y) ||
          (u.x == s1.x && u.y == s0.y && w.x == s0.x && w.y == s1.y)))
        return false;
    pair = {shared[0], shared[1], onlyA, onlyB};
    return true;
}

} // namespace

void SdlRenderBackend::ShareMainDiagonals(size_t from) {
    // SDL draws two triangles forming an upright rectangle as one fast copy, but in SDL 2.26 that copy
    // samples only one texel when the triangles share the top-right to bottom-left diagonal. Such
    // pairs are cut along the other diagonal instead: the same rectangle, the same picture.
    int* idx = m_BatchIndices.data();
    const RenderVertex* v = m_BatchVertices.data();
    size_t n = m_BatchIndices.size();
    for (size_t t = from; t + 6 <= n;) {
        int* a = idx + t;
        int* b = idx + t + 3;
        UprightPair p;
        if (!FindUprightPair(a, b, v, p)) {
            t += 3;
            continue;
        }
        const RenderVertex &s0 = v[p.shared0], &s1 = v[p.shared1];
        if ((s0.x - s1.x) * (s0.y - s1.y) < 0) {
            a[0] = p.onlyA;
            a[1] = p.onlyB;
            a[2] = p.shared0;
            b[0] = p.onlyA;
            b[1] = p.onlyB;
            b[2] = p.shared1;
        }
        t += 6;
    }
}

void SdlRenderBackend::PrepareSoftwareFill(size_t fromVertex, size_t fromIndex) {
    // SDL's software renderer fills one-colour triangles that share an edge with seams between them
    // (a row of water quads showed thin columns of what lay behind): it fills an upright rectangle by
    // cutting its corner and size down to whole pixels each on their own, rasterises corners at
    // fractions of a pixel unevenly, and, looking for rectangles among pairs of triangles, loses one
    // triangle and draws another twice for some orders of their corners. Corners on whole pixels,
    // each triangle starting at its lowest index (the same triangle, turning the same way), meet
    // exactly.
    RenderVertex* v = m_BatchVertices.data();
    for (size_t i = fromVertex; i < m_BatchVertices.size(); ++i) {
        v[i].x = std::round(v[i].x);
        v[i].y = std::round(v[i].y);
    }
    int* idx = m_BatchIndices.data();
    const size_t n = m_BatchIndices.size();
    for (size_t t = fromIndex; t + 3 <= n; t += 3)
        std::rotate(idx + t, std::min_element(idx + t, idx + t + 3), idx + t + 3);
    // A rectangle under a pixel across now has no size; SDL would still fill a column with it.
    for (size_t t = fromIndex; t + 6 <= n;) {
        UprightPair p;
        if (!FindUprightPair(idx + t, idx + t + 3, v, p)) {
            t += 3;
            continue;
        }
        if (v[p.shared0].x == v[p.shared1].x || v[p.shared0].y == v[p.shared1].y)
            std::fill(idx + t, idx + t + 6, p.shared0);
        t += 6;
    }
}

void SdlRenderBackend::Flush() {
    if (m_BatchIndices.empty() || !m_Renderer) {
        m_BatchVertices.clear();
        m_BatchIndices.clear();
        return;
    }
    SDL_Texture* tex = m_BatchTexture ? Upload(*m_BatchTexture) : nullptr;
    if (!m_BatchTexture || tex) {
        // Opaque work skips blending: the software renderer then writes pixels straight to the target.
        SetBlending(m_BatchTexture, !m_BatchOpaque);
        // SDL's rows run top first. SDL refuses the whole call when one coordinate is outside 0..1,
        // so a hair past the edge from rounding would wipe out everything batched with it.
        if (m_BatchTexture)
            for (RenderVertex& v : m_BatchVertices) {
                v.u = std::clamp(v.u, 0.0f, 1.0f);
                v.v = 1 - std::clamp(v.v, 0.0f, 1.0f);
            }
        SDL_RenderGeometry(m_Renderer, tex, reinterpret_cast<const SDL_Vertex*>(m_BatchVertices.data()),
                           int(m_BatchVertices.size()), m_BatchIndices.data(), int(m_BatchIndices.size()));
        FrameStats::CountDraw(uintptr_t(m_BatchTexture), (long long)(m_BatchIndices.size() / 3));
    }
    m_BatchVertices.clear();
    m_BatchIndices.clear();
    m_BatchTexture = nullptr;
}

std::shared_ptr<Texture> SdlRenderBackend::ReadPixels() {
    if (!m_Renderer) return nullptr;
    Flush();
    int w = Width(), h = Height();
    std::vector<uint8_t> px(size_t(w) * size_t(h) * 4);
    if (SDL_RenderReadPixels(m_Renderer, nullptr, SDL_PIXELFORMAT_RGBA32, px.data(), w * 4) != 0) {
        Log::Error(std::string("Could not read the screen: ") + SDL_GetError());
        return nullptr;
    }
    auto t = std::make_shared<Texture>(w, h, std::move(px), RowOrder::TopDown);
    t->SetName("Screen");
    return t;
}

bool SdlRenderBackend::SavePng(const std::string& path) {
    auto shot = ReadPixels();
    if (!shot) return false;
    std::vector<uint8_t> rows = shot->CopyPixels(RowOrder::TopDown);
    std::string png, error;
    bool ok = png::Encode(shot->Width(), shot->Height(), rows.data(), png, error) &&
              Files::WriteAtomic(path, png, &error);
    if (!ok) Log::Error("Could not save screenshot " + path + ": " + error);
    return ok;
}

void SdlRenderBackend::Present() {
    Flush();
    if (!m_Renderer) return;
    if (m_Presents)
        SDL_RenderPresent(m_Renderer);
    else
        SDL_RenderFlush(m_Renderer); // off screen: SDL's queue goes out every frame, the picture stays
    // The software renderer's temporaries of this frame are made and freed by now: of the blocks kept
    // for them, those the next frame does not ask for again go back.
    if (SdlAllocator* allocator = SdlAllocator::Installed()) allocator->ReleaseUnused();
}

RenderBackend::Prepared SdlRenderBackend::Prepare(const Texture& texture, std::size_t budgetBytes) {
    if (!m_Renderer || texture.Width() <= 0 || texture.Height() <= 0) return {};
    const size_t rowBytes = size_t(texture.Width()) * 4;
    const int maxRows = int(std::min<size_t>(size_t(texture.Height()), budgetBytes / rowBytes));
    // The software renderer's texture is a block from SDL's heap that SDL clears: its pages are
    // faulted in on a helper thread first (about 0.7 ms a megabyte on the main thread otherwise).
    if (m_Software && m_Textures.find(texture.Id()) == m_Textures.end())
        if (SdlAllocator* allocator = SdlAllocator::Installed())
            if (allocator->Readying(size_t(texture.Height()) * rowBytes + SdlAlignmentBytes))
                return {0, false};
    int sent = 0;
    const bool whole = Upload(texture, maxRows, &sent) != nullptr;
    return {size_t(sent) * rowBytes, whole};
}

void SdlRenderBackend::ForgetTexture(const Texture& texture) {
    if (m_BatchTexture == &texture) Flush();
    auto it = m_Textures.find(texture.Id());
    if (it == m_Textures.end()) return;
    if (it->second.texture) SDL_DestroyTexture(it->second.texture);
    m_Textures.erase(it);
}

namespace {

std::shared_ptr<Texture> DecodePicture(std::string_view bytes, std::string& error) {
    int w = 0, h = 0;
    std::vector<uint8_t> px;
    if (!png::Decode(bytes, w, h, px, error)) return nullptr;
    auto texture = std::make_shared<Texture>(w, h, std::move(px), RowOrder::TopDown);
    texture->MeasureOpacity(); // here, on the thread that decodes, rather than when it goes up
    return texture;
}

/// The picture at resource path `path`; nullptr when there is none, or when it cannot be read
/// (then `error` says so, naming the file).
std::shared_ptr<Texture> ReadContentPicture(const std::string& path, std::string& error) {
    auto file = Resources::Locate(path, {".png"});
    if (!file) return nullptr;
    std::string why = "it cannot be read";
    auto bytes = Files::ReadContentFile(*file, Image::MaxFileBytes);
    auto tex = bytes ? DecodePicture(*bytes, why) : nullptr;
    if (!tex) error = "Could not read the picture " + *file + ": " + why;
    return tex;
}

// A released content picture's pixels, read again from its file.
bool RereadPixels(const std::string& path, int width, int height, std::vector<uint8_t>& rgba) {
    std::string error;
    auto again = ReadContentPicture(path, error);
    if (!again || again->Width() != width || again->Height() != height) return false;
    rgba = again->Pixels();
    return true;
}

} // namespace

void RegisterImageLoaders() {
    Texture::SetDecoder([](std::string_view bytes) {
        std::string error;
        return DecodePicture(bytes, error);
    });
    Texture::SetPixelSource(&RereadPixels);
    Resources::RegisterLoader<Texture>([](const std::string& path) -> std::shared_ptr<Texture> {
        // Content pictures go through the same PNG reader as the player's: nothing else is ever tried.
        std::string error;
        auto tex = ReadContentPicture(path, error);
        if (!tex) {
            if (!error.empty()) Log::Error(error);
            return nullptr;
        }
        tex->MarkFromContent(path);
        return tex;
    });
    // Scene loads decode pictures on worker threads and upload them from the main thread.
    ScenePreload::RegisterKind<Texture>(
        {".png"}, [](Texture& t, std::size_t budgetBytes) -> ScenePreload::Adopted {
            RenderBackend* backend = RenderBackend::Current();
            if (!backend) return {};
            const RenderBackend::Prepared done = backend->Prepare(t, budgetBytes);
            return {done.bytes, done.whole};
        });
    Sprite::RegisterLoader();
    SpriteAtlas::RegisterLoader();
}

namespace {
/// Photographs draw with the software renderer on a picture of their own, whatever draws the screen.
void UseSoftwarePhotographs() {
    Photograph::SetTargetMaker([](int width, int height) -> std::unique_ptr<RenderBackend> {
        auto target = std::make_unique<SdlRenderBackend>(width, height);
        if (!target->Ok()) return nullptr;
        return target;
    });
}
} // namespace

std::unique_ptr<RenderSystem> CreateRenderSystem(SdlVideo& video) {
    RegisterImageLoaders();
    UseSoftwarePhotographs();
    if (!video.Renderer()) return std::make_unique<RenderSystem>(nullptr);
    return std::make_unique<RenderSystem>(
        std::make_unique<SdlRenderBackend>(video.Renderer(), !video.Headless(), video.Surface()));
}

std::unique_ptr<RenderSystem> CreateOffscreenRenderSystem(int width, int height) {
    RegisterImageLoaders();
    UseSoftwarePhotographs();
    auto backend = std::make_unique<SdlRenderBackend>(width, height);
    if (!backend->Ok()) return std::make_unique<RenderSystem>(nullptr);
    return std::make_unique<RenderSystem>(std::move(backend));
}

std::unique_ptr<RenderSystem> CreateUndrawnRenderSystem(int width, int height) {
    RegisterImageLoaders();
    UseSoftwarePhotographs();
    auto system = std::make_unique<RenderSystem>(nullptr);
    Screen::SetSize(width, height);
    return system;
}

} // namespace eng::sdl
