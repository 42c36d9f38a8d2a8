/*
 * Draws a given set of renderers once into a temporary off-screen backend and returns the pixels
 * as an image. Take checks the sizes and that a maker is registered, sorts the usable renderers,
 * then clears, draws the backdrop and the renderers, flushes and reads back. The target lives only
 * inside Take's inner block, and the backend that was current before is put back after it. Bad
 * sizes, a missing maker, a null target or a failed read each log an error and give an empty
 * result.
 */
#include "engine/render/Photograph.h"

#include "engine/core/Affine2.h"
#include "engine/core/Log.h"
#include "engine/image/Image.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace eng {

namespace {

Photograph::TargetMaker& Maker() {
    // Built on first use, so a backend may register its maker even during static initialisation.
    static Photograph::TargetMaker maker;
    return maker;
}

/// World (x, y) to picture pixels (y down) for a picture showing `view`.
Affine2 ViewToPixels(Rect view, int width, int height) {
    const float sx = float(width) / view.w, sy = float(height) / view.h;
    // A view of x -5, y -2, w 10, h 4 on 1000 x 400 pixels gives scale 100 and offset (500, 200),
    // so its top-left corner (-5, 2) lands on pixel (0, 0).
    return {sx, 0, 0, -sy, -view.x * sx, (view.y + view.h) * sy};
}

void DrawBackdrop(RenderBackend& target, const Texture& backdrop) {
    const float w = float(target.Width()), h = float(target.Height());
    RenderVertex v[4];
    // Pixel y runs down while v runs up, so the top corners take v 1; otherwise the backdrop would
    // stand on its head.
    v[0].x = 0, v[0].y = 0, v[0].u = 0, v[0].v = 1;
    v[1].x = w, v[1].y = 0, v[1].u = 1, v[1].v = 1;
    v[2].x = w, v[2].y = h, v[2].u = 1, v[2].v = 0;
    v[3].x = 0, v[3].y = h, v[3].u = 0, v[3].v = 0;
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    target.DrawTriangles(&backdrop, v, 4, indices, 6);
}

/// The drawn picture, rows top to bottom like every image file.
Image ToImage(const Texture& drawn) {
    Image out(drawn.Width(), drawn.Height());
    const std::vector<uint8_t> rows = drawn.CopyPixels(RowOrder::TopDown);
    // The smaller of the two sizes bounds the copy, so neither buffer is overrun if they differ.
    std::memcpy(out.Data(), rows.data(), std::min(rows.size(), out.SizeInBytes()));
    return out;
}

} // namespace

void Photograph::SetTargetMaker(TargetMaker maker) {
    Maker() = std::move(maker);
}

bool Photograph::CanTake() {
    return bool(Maker());
}

std::optional<Image> Photograph::Take(const std::vector<Renderer*>& renderers, Rect worldView, int width,
                                      int height, const Texture* backdrop, Color background) {
    const bool sizesOk = width > 0 && height > 0 && width <= MaxSide && height <= MaxSide &&
                         std::isfinite(worldView.w) && std::isfinite(worldView.h) && worldView.w > 0 &&
                         worldView.h > 0 && std::isfinite(worldView.x) && std::isfinite(worldView.y);
    if (!sizesOk) {
        Log::Error("A photograph of " + std::to_string(width) + " x " + std::to_string(height) +
                   " pixels of that view cannot be taken");
        return std::nullopt;
    }
    if (!Maker()) {
        Log::Error("A photograph needs a drawing backend, and there is none");
        return std::nullopt;
    }
    std::vector<Renderer*> drawn;
    for (Renderer* r : renderers)
        if (r && r->IsActiveAndEnabled()) drawn.push_back(r);
    std::sort(drawn.begin(), drawn.end(), [](Renderer* a, Renderer* b) {
        int la = a->SortingLayerIndex(), lb = b->SortingLayerIndex();
        if (la != lb) return la < lb;
        if (a->_SortingOrder != b->_SortingOrder) return a->_SortingOrder < b->_SortingOrder;
        return a->Serial() < b->Serial();
    });

    // The frame's backend must stay the one textures report to once this target is gone.
    RenderBackend* frameBackend = RenderBackend::Current();
    std::optional<Image> picture;
    {
        std::unique_ptr<RenderBackend> target = Maker()(width, height);
        if (target) {
            target->Clear(background);
            if (backdrop) DrawBackdrop(*target, *backdrop);
            RenderContext ctx(target.get(), ViewToPixels(worldView, width, height), worldView);
            for (Renderer* r : drawn)
                r->Draw(ctx);
            target->Flush();
            if (std::shared_ptr<Texture> pixels = target->ReadPixels()) picture = ToImage(*pixels);
        }
    }
    // Constructing the target made it current and destroying it left null, so this has to come
    // after the block that owns it.
    RenderBackend::MakeCurrent(frameBackend);
    if (!picture) Log::Error("The photograph could not be drawn off screen");
    return picture;
}

} // namespace eng
