#pragma once
// The pixels of a stroke between two points, for stamping along a fast finger move.
#include <cstdlib>

/// Walks the pixels of the line from (x0, y0) to (x1, y1) with Bresenham's algorithm, both ends
/// included, counting them; each time the count passes `spacing` it calls stamp(x, y) on that pixel
/// and starts counting again. Spacing 2 stamps the 3rd, 6th, 9th ... pixel.
template <class Stamp> void WalkStroke(int x0, int y0, int x1, int y1, int spacing, Stamp&& stamp) {
    const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    int error = dx + dy, count = 0;
    for (;;) {
        if (++count > spacing) {
            stamp(x0, y0);
            count = 0;
        }
        if (x0 == x1 && y0 == y1) return;
        const int e2 = 2 * error;
        if (e2 >= dy) {
            error += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            error += dx;
            y0 += sy;
        }
    }
}
