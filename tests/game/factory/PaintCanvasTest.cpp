// The stamp's fast blend (four pixels at a time) against the rule written plainly, on random
// pictures and brushes placed anywhere, edges and rows too short for a whole block included.
#include "game/factory/PaintCanvas.h"
#include "game/factory/PaintBrush.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

void ReferenceStamp(std::vector<uint8_t>& picture, int width, int height, const std::vector<uint8_t>& brush,
                    int bw, int bh, int x, int y) {
    for (int i = 0; i < bh; ++i)
        for (int j = 0; j < bw; ++j) {
            const int tx = x + j - bw / 2, ty = y + i - bh / 2;
            if (tx < 0 || ty < 0 || tx >= width || ty >= height) continue;
            uint8_t* p = &picture[(size_t(ty) * size_t(width) + size_t(tx)) * 4];
            const uint8_t* b = &brush[(size_t(i) * size_t(bw) + size_t(j)) * 4];
            if (b[3] == 0 || p[3] == 0) continue;
            // p + (b - p) * min(1, a / 250), truncated, in exact integers.
            const int w = std::min(250, int(b[3]));
            for (int c = 0; c < 3; ++c)
                p[c] = uint8_t((p[c] * 250 + (b[c] - p[c]) * w) / 250);
        }
}

TEST(PaintCanvasTest, TheFastBlendMatchesTheRuleEverywhere) {
    std::mt19937 random(11);
    const int width = 61, height = 37;
    for (int round = 0; round < 300; ++round) {
        const int bw = 1 + int(random() % 30), bh = 1 + int(random() % 30);
        std::vector<uint8_t> brush(size_t(bw) * size_t(bh) * 4);
        for (uint8_t& b : brush)
            b = uint8_t(random());
        std::vector<uint8_t> picture(size_t(width) * size_t(height) * 4);
        for (uint8_t& p : picture)
            p = uint8_t(random());
        for (size_t i = 3; i < picture.size(); i += 4 * 7)
            picture[i] = 0; // some pixels outside the body
        std::vector<uint8_t> expected = picture;
        const int x = int(random() % 80) - 10, y = int(random() % 56) - 10;
        PaintCanvas canvas(picture.data(), width, height);
        canvas.Stamp(PaintBrush::FromPixels(bw, bh, brush, bw / 2, bh / 2), x, y);
        ReferenceStamp(expected, width, height, brush, bw, bh, x, y);
        ASSERT_EQ(picture, expected) << "round " << round;
    }
}

} // namespace
