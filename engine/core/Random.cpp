/*
 * Draws every number from one shared generator with a fixed default seed, so an extra draw shifts
 * all later results.
 */
#include "engine/core/Random.h"

#include <random>

namespace eng {

namespace {
std::mt19937& Generator() {
    static std::mt19937 gen(20261230u);
    return gen;
}
} // namespace

void Random::Seed(std::uint32_t seed) {
    Generator().seed(seed);
}

float Random::Value() {
    // Dropping 8 bits leaves 24, which a float holds exactly.
    return float(Generator()() >> 8) / float((1u << 24) - 1);
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    return min + int(Generator()() % std::uint32_t(max - min));
}

} // namespace eng
