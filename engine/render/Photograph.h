#pragma once
// Draws chosen renderers into a picture of its own, apart from the screen and the frame: a picture
// of something in the scene to keep (a saved car picture). The drawing target is made by the
// platform's backend, which registers how with SetTargetMaker.
#include "engine/core/Math.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace eng {

class Image;
class RenderBackend;
class Renderer;
class Texture;

class Photograph {
public:
    /// Makes an off-screen drawing target of `width` x `height` pixels; nullptr when it cannot.
    using TargetMaker = std::function<std::unique_ptr<RenderBackend>(int width, int height)>;
    /// The backend that draws the frame sets this; without one no photograph can be taken.
    static void SetTargetMaker(TargetMaker maker);
    static bool CanTake();

    /// Largest side of a photograph in pixels.
    static constexpr int MaxSide = 4096;

    /// Draws `renderers` in the frame's order (sorting layer, order, creation) as seen through the
    /// world rectangle `worldView`, stretched over `width` x `height` pixels, on top of `backdrop`
    /// stretched over the whole picture (or `background` where there is none). Renderers switched off
    /// are left out. Nothing when no target can be made or the sizes are out of range.
    static std::optional<Image> Take(const std::vector<Renderer*>& renderers, Rect worldView, int width,
                                     int height, const Texture* backdrop, Color background = Color::White());
};

} // namespace eng
