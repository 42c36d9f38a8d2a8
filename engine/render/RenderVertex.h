#pragma once
// One corner of a drawn triangle, in target pixels. Laid out like the SDL renderer's vertex, so the
// backend hands whole arrays over without copying.
#include <cstdint>

namespace eng {

struct RenderVertex {
    float x = 0, y = 0;                         ///< target pixels, y down from the top-left
    uint8_t r = 255, g = 255, b = 255, a = 255; ///< colour multiplied with the texture
    float u = 0, v = 0;                         ///< texture coordinates 0..1, v up from the bottom
};

} // namespace eng
