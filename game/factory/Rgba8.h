#pragma once
// A colour of 8 bits a channel, as the paint surface and its brushes store pixels.
#include "engine/core/Math.h"

#include <cstdint>

struct Rgba8 {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const Rgba8&) const = default;

    /// Rounds each channel of `c` (0..1, clamped) to the nearest byte.
    static Rgba8 From(eng::Color c) {
        auto byte = [](float v) { return uint8_t(eng::Clamp01(v) * 255.0f + 0.5f); };
        return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
    }
    eng::Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
};
