#pragma once
// The engine's random numbers; seeded once per run (--seed) so scripted runs repeat.
#include <cstdint>

namespace eng {

class Random {
public:
    static void Seed(std::uint32_t seed);
    /// A float in [min, max], both ends included.
    static float Range(float min, float max);
    /// An int in [min, max), the upper end excluded.
    static int Range(int min, int max);
    /// A float in [0, 1].
    static float Value();
};

} // namespace eng
