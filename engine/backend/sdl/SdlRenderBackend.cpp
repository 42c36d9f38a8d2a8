#include "engine/backend/sdl/SdlRenderBackend.h"

#include "engine/backend/sdl/SdlVideo.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstddef>
#include <cstring>

namespace eng::sdl {

// Our vertex is laid out exactly like SDL's, so arrays go to SDL_RenderGeometry as they are.
static_assert(sizeof(RenderVertex) == sizeof(SDL_Vertex));
static_assert(offsetof(RenderVertex, x) == offsetof(SDL_Vertex, position));
static_assert(offsetof(RenderVertex, r) == offsetof(SDL_Vertex, color));
static_assert(offsetof(RenderVertex, u) == offsetof(SDL_Vertex, tex_coord));

SdlRenderBackend::SdlRenderBackend(SDL_Renderer* renderer, bool presents)
    : m_Renderer(renderer), m_Presents(presents) {
    DetectSoftware();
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

SDL_Texture* SdlRenderBackend::Upload(const Texture& t) {
    if (t.Width() <= 0 || t.Height() <= 0) return nullptr;
    Uploaded& up = m_Textures[t.Id()];
    if (up.texture && up.version == t.Version()) return up.texture;
    if (up.texture && (up.width != t.Width() || up.height != t.Height())) {
        SDL_DestroyTexture(up.texture);
        up.texture = nullptr;
    }
    const bool fresh = !up.texture;
    if (!up.texture) {
        up.texture = SDL_CreateTexture(m_Renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                       t.Width(), t.Height());
        if (!up.texture) {
            Log::Error("Could not make texture " + t.Name() + ": " + SDL_GetError());
            m_Textures.erase(t.Id());
            return nullptr;
        }
        SDL_SetTextureBlendMode(up.texture, SDL_BLENDMODE_BLEND);
        up.width = t.Width();
        up.height = t.Height();
    }
    // Rows go up bottom first, so SDL's texture coordinate 0 (its first row) is our v = 0. Only the
    // rows changed since the last upload go (a painted stroke is a few rows of the body).
    const Texture::RowSpan rows = t.TakeChangedRows();
    const SDL_Rect changed{0, rows.first, t.Width(), rows.count};
    if (fresh)
        SDL_UpdateTexture(up.texture, nullptr, t.Pixels().data(), t.Width() * 4);
    else if (rows.count > 0)
        SDL_UpdateTexture(up.texture, &changed,
                          t.Pixels().data() + size_t(rows.first) * size_t(t.Width()) * 4, t.Width() * 4);
    up.version = t.Version();
    return up.texture;
}

void SdlRenderBackend::DrawTriangles(const Texture* texture, const RenderVertex* vertices, int vertexCount,
                                     const int* indices, int indexCount) {
    if (!m_Renderer || vertexCount <= 0 || indexCount <= 0) return;
    if (m_Software && texture && vertexCount == 4 && indexCount == 6 && CopyQuad(*texture, vertices, indices))
        return;
    if (texture != m_BatchTexture) Flush();
    m_BatchTexture = texture;
    int base = int(m_BatchVertices.size());
    m_BatchVertices.insert(m_BatchVertices.end(), vertices, vertices + vertexCount);
    size_t at = m_BatchIndices.size();
    m_BatchIndices.resize(at + size_t(indexCount));
    for (int i = 0; i < indexCount; ++i)
        m_BatchIndices[at + size_t(i)] = indices[i] + base;
    ShareMainDiagonals(at);
}

bool SdlRenderBackend::CopyQuad(const Texture& texture, const RenderVertex* v, const int* idx) {
    // The software renderer turns a picture much faster as one rotated copy than as two textured
    // triangles, so a sprite-like quad goes that way: a rectangle (any angle) in one colour whose
    // texture coordinates run along its edges, drawn as triangles (0, 1, 2) and (0, 2, 3).
    static const int quad[6] = {0, 1, 2, 0, 2, 3};
    for (int i = 0; i < 6; ++i)
        if (idx[i] != quad[i]) return false;
    for (int i = 1; i < 4; ++i)
        if (v[i].r != v[0].r || v[i].g != v[0].g || v[i].b != v[0].b || v[i].a != v[0].a) return false;
    float e1x = v[1].x - v[0].x, e1y = v[1].y - v[0].y, e2x = v[3].x - v[0].x, e2y = v[3].y - v[0].y;
    float w = std::sqrt(e1x * e1x + e1y * e1y), h = std::sqrt(e2x * e2x + e2y * e2y);
    if (w < 0.5f || h < 0.5f) return false;
    const float tol = 0.01f;
    if (std::fabs(v[0].x + e1x + e2x - v[2].x) > tol || std::fabs(v[0].y + e1y + e2y - v[2].y) > tol)
        return false;
    if (std::fabs(e1x * e2x + e1y * e2y) > tol * w * h) return false;
    // u along the first edge, v along the second, nothing across.
    if (v[1].v != v[0].v || v[3].u != v[0].u || v[2].u != v[1].u || v[2].v != v[3].v) return false;
    if (v[0].u < 0 || v[1].u < 0 || v[0].v < 0 || v[3].v < 0 || v[0].u > 1 || v[1].u > 1 || v[0].v > 1 ||
        v[3].v > 1)
        return false;
    SDL_Texture* tex = Upload(texture);
    if (!tex) return false;
    Flush();
    float cross = e1x * e2y - e1y * e2x;
    int tw = texture.Width(), th = texture.Height();
    SDL_Rect src{int(std::lround(std::min(v[0].u, v[1].u) * float(tw))),
                 int(std::lround(std::min(v[0].v, v[3].v) * float(th))),
                 int(std::lround(std::fabs(v[1].u - v[0].u) * float(tw))),
                 int(std::lround(std::fabs(v[3].v - v[0].v) * float(th)))};
    if (src.w <= 0 || src.h <= 0) return false;
    int flip = SDL_FLIP_NONE;
    if (v[1].u < v[0].u) flip |= SDL_FLIP_HORIZONTAL;
    if (cross > 0 ? v[3].v < v[0].v : v[0].v < v[3].v) flip |= SDL_FLIP_VERTICAL;
    float cx = v[0].x + (e1x + e2x) * 0.5f, cy = v[0].y + (e1y + e2y) * 0.5f;
    SDL_FRect dst{cx - w * 0.5f, cy - h * 0.5f, w, h};
    double angle = std::atan2(double(e1y), double(e1x)) * 180.0 / 3.14159265358979323846;
    SDL_SetTextureColorMod(tex, v[0].r, v[0].g, v[0].b);
    SDL_SetTextureAlphaMod(tex, v[0].a);
    SDL_RenderCopyExF(m_Renderer, tex, &src, &dst, angle, nullptr, SDL_RendererFlip(flip));
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
    return true;
}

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
        if (sharedCount != 2 || onlyA < 0 || onlyB < 0) {
            t += 3;
            continue;
        }
        const RenderVertex &s0 = v[shared[0]], &s1 = v[shared[1]], &u = v[onlyA], &w = v[onlyB];
        // An upright rectangle: the other two corners sit on the shared pair's rows and columns.
        bool upright = (u.x == s0.x && u.y == s1.y && w.x == s1.x && w.y == s0.y) ||
                       (u.x == s1.x && u.y == s0.y && w.x == s0.x && w.y == s1.y);
        if (upright && (s0.x - s1.x) * (s0.y - s1.y) < 0) {
            a[0] = onlyA;
            a[1] = onlyB;
            a[2] = shared[0];
            b[0] = onlyA;
            b[1] = onlyB;
            b[2] = shared[1];
        }
        t += upright ? 6 : 3;
    }
}

void SdlRenderBackend::Flush() {
    if (m_BatchIndices.empty() || !m_Renderer) {
        m_BatchVertices.clear();
        m_BatchIndices.clear();
        return;
    }
    SDL_Texture* tex = m_BatchTexture ? Upload(*m_BatchTexture) : nullptr;
    if (!m_BatchTexture || tex)
        SDL_RenderGeometry(m_Renderer, tex, reinterpret_cast<const SDL_Vertex*>(m_BatchVertices.data()),
                           int(m_BatchVertices.size()), m_BatchIndices.data(), int(m_BatchIndices.size()));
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
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(rows.data(), shot->Width(), shot->Height(), 32,
                                                        shot->Width() * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        Log::Error(std::string("Could not save screenshot ") + path + ": " + SDL_GetError());
        return false;
    }
    bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    if (!ok) Log::Error(std::string("Could not save screenshot ") + path + ": " + IMG_GetError());
    SDL_FreeSurface(s);
    return ok;
}

void SdlRenderBackend::Present() {
    Flush();
    if (m_Presents && m_Renderer) SDL_RenderPresent(m_Renderer);
}

void SdlRenderBackend::ForgetTexture(const Texture& texture) {
    if (m_BatchTexture == &texture) Flush();
    auto it = m_Textures.find(texture.Id());
    if (it == m_Textures.end()) return;
    if (it->second.texture) SDL_DestroyTexture(it->second.texture);
    m_Textures.erase(it);
}

namespace {

std::shared_ptr<Texture> DecodePicture(std::string_view bytes) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    if (!rw) return nullptr;
    SDL_Surface* loaded = IMG_Load_RW(rw, 1);
    if (!loaded) return nullptr;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return nullptr;
    int w = rgba->w, h = rgba->h;
    std::vector<uint8_t> px(size_t(w) * size_t(h) * 4);
    SDL_LockSurface(rgba);
    for (int y = 0; y < h; ++y)
        std::memcpy(&px[size_t(y) * size_t(w) * 4],
                    static_cast<const uint8_t*>(rgba->pixels) + size_t(y) * size_t(rgba->pitch),
                    size_t(w) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return std::make_shared<Texture>(w, h, std::move(px), RowOrder::TopDown);
}

} // namespace

void RegisterImageLoaders() {
    Texture::SetDecoder(&DecodePicture);
    Resources::RegisterLoader<Texture>([](const std::string& path) -> std::shared_ptr<Texture> {
        auto file = Resources::Locate(path, {".png", ".jpg"});
        if (!file) return nullptr;
        auto bytes = Files::ReadContentFile(*file);
        auto tex = bytes ? Texture::Decode(*bytes, path) : nullptr;
        if (!tex) Log::Error("Could not read the picture " + *file);
        return tex;
    });
    Sprite::RegisterLoader();
    SpriteAtlas::RegisterLoader();
}

std::unique_ptr<RenderSystem> CreateRenderSystem(SdlVideo& video) {
    RegisterImageLoaders();
    if (!video.Renderer()) return std::make_unique<RenderSystem>(nullptr);
    return std::make_unique<RenderSystem>(
        std::make_unique<SdlRenderBackend>(video.Renderer(), !video.Headless()));
}

std::unique_ptr<RenderSystem> CreateOffscreenRenderSystem(int width, int height) {
    RegisterImageLoaders();
    auto backend = std::make_unique<SdlRenderBackend>(width, height);
    if (!backend->Ok()) return std::make_unique<RenderSystem>(nullptr);
    return std::make_unique<RenderSystem>(std::move(backend));
}

} // namespace eng::sdl
