// Level art: sky, far and near hills, tileable ground and grass, clouds, coins with their
// spin and eaten frames, the destination flag and gate, road and loop track, chain links.
#include "Art.h"

#include <cmath>

namespace art {
namespace {

// The colour changes only from top to bottom, so 64 px of width is enough for a picture that gets
// stretched. The stop at 0.7 lies at about y = 358.
Image Sky() {
    Image img(64, 512);
    cairo_t* cr = img.Cr();
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, 512);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.30, 0.66, 0.98);
    cairo_pattern_add_color_stop_rgb(g, 0.7, 0.62, 0.87, 1.0);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.88, 0.97, 1.0);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    // cairo_set_source holds its own reference to the pattern, so ours is dropped here; without
    // this the pattern would leak.
    cairo_pattern_destroy(g);
    return img;
}

/// A horizontally tileable hill band: the curve is a sum of whole sine periods over the width.
Image Hills(int w, int h, const Color& c, double amp, uint32_t seed, bool trees) {
    Image img(w, h);
    cairo_t* cr = img.Cr();
    Scatter rnd{seed};
    const double p1 = rnd.Range(0, 6.28), p2 = rnd.Range(0, 6.28);
    // Two and five full cycles fit into w, so y(0) equals y(w). The weights 0.6 and 0.4 add up to
    // 1, which keeps the crest within amp of 0.45 * h: for h = 300 and amp = 55 that is 80 to 190.
    auto y = [=](double x) {
        return h * 0.45 -
               amp * (0.6 * std::sin(2 * M_PI * 2 * x / w + p1) + 0.4 * std::sin(2 * M_PI * 5 * x / w + p2));
    };
    auto shape = [=](cairo_t* k) {
        cairo_move_to(k, 0, h);
        // w has to be a multiple of 4 for the last sample to fall on w itself; otherwise the crest
        // would stop short of the right edge.
        for (int x = 0; x <= w; x += 4)
            cairo_line_to(k, x, y(x));
        cairo_line_to(k, w, h);
        cairo_close_path(k);
    };
    FillShaded(cr, shape, c, 0, 0.18, false);
    // Only the crest is stroked. An outline round the whole shape would show as vertical lines at
    // the seams.
    StrokePath(
        cr,
        [=](cairo_t* k) {
            cairo_move_to(k, 0, y(0));
            for (int x = 4; x <= w; x += 4)
                cairo_line_to(k, x, y(x));
        },
        c.Darker(0.25), 4);
    if (trees) {
        for (int i = 0; i < 10; ++i) {
            // A tree has a slot a tenth of the width wide. For w = 1024 the first stands at about
            // 51 plus or minus 20, so its crown of radius 14 stays about 17 px clear of the edge
            // and is not cut.
            const double x = (i + 0.5) * w / 10.0 + rnd.Range(-20, 20), top = y(x);
            FillFlat(
                cr, [=](cairo_t* k) { cairo_rectangle(k, x - 3, top - 4, 6, 18); }, pal::DarkBrown, 0);
            FillFlat(
                cr, [=](cairo_t* k) { Ellipse(k, x, top - 18, 14, 20); }, c.Darker(0.2), 0);
        }
    }
    return img;
}

Image Ground() {
    // Tiles both ways: spots are drawn again shifted by the tile size where they cross an edge.
    const int s = 256;
    Image img(s, s);
    cairo_t* cr = img.Cr();
    SetColor(cr, Hex(0xc98b52));
    cairo_paint(cr);
    Scatter rnd{77};
    for (int i = 0; i < 40; ++i) {
        const double x = rnd.Range(0, s), y = rnd.Range(0, s), r = rnd.Range(4, 12);
        const Color c = (i % 3 == 0) ? Hex(0xb3773f) : (i % 3 == 1) ? Hex(0xdba06a) : Hex(0xa86b37);
        // The nine copies of a spot come before the next spot, so overlaps stack alike on both
        // sides of a seam. A spot at x = 250 with r = 10 reaches 263, and its copy at -6 paints
        // the missing 7 px on the left.
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                FillFlat(
                    cr, [=](cairo_t* k) { Ellipse(k, x + dx * s, y + dy * s, r * 1.3, r); }, c, 0);
    }
    return img;
}

Image GrassTop() {
    // Tiles horizontally; the blades sit on a band whose bottom edge is ragged soil.
    const int w = 256, h = 64;
    Image img(w, h);
    cairo_t* cr = img.Cr();
    FillFlat(
        cr,
        [=](cairo_t* k) {
            cairo_move_to(k, 0, 20);
            // Odd steps rise to y = 14 and even ones stay at 20. Both ends are even (steps 0 and
            // 16), so the heights agree at the seam. The lower edge does the same with 8 steps,
            // running right to left to keep a single outline.
            for (int x = 0; x <= w; x += 16)
                cairo_line_to(k, x, 20 + ((x / 16) % 2 ? -6 : 0));
            cairo_line_to(k, w, 44);
            for (int x = w; x >= 0; x -= 32)
                cairo_line_to(k, x, 44 + ((x / 32) % 2 ? 8 : 0));
            cairo_close_path(k);
        },
        pal::Green, 0);
    FillFlat(
        cr, [=](cairo_t* k) { cairo_rectangle(k, 0, 20, w, 8); }, pal::Lime, 0);
    StrokePath(
        cr,
        [=](cairo_t* k) {
            cairo_move_to(k, 0, 20);
            for (int x = 0; x <= w; x += 16)
                cairo_line_to(k, x, 20 + ((x / 16) % 2 ? -6 : 0));
        },
        pal::DarkGreen, 4);
    return img;
}

Image Cloud(int kind) {
    Image img(260, 140);
    cairo_t* cr = img.Cr();
    // A row is a flat list of x, y, radius triples, ordered from left to right because the base
    // below is measured from the first and last x. kind picks the row unchecked, so it has to be 0
    // to 3.
    const std::vector<std::vector<double>> puffs = {
        {60, 86, 40, 110, 64, 52, 160, 70, 46, 206, 90, 36},
        {56, 90, 34, 100, 70, 48, 150, 60, 54, 204, 84, 40},
        {70, 84, 44, 130, 66, 50, 190, 88, 38},
        {50, 92, 30, 94, 72, 42, 142, 62, 46, 190, 76, 40, 222, 96, 26},
    };
    const auto& p = puffs[static_cast<size_t>(kind)];
    auto shape = [p](cairo_t* k) {
        for (size_t i = 0; i + 2 < p.size(); i += 3)
            Circle(k, p[i], p[i + 1], p[i + 2]);
        RoundRect(k, p[0] - 10, 96, p[p.size() - 3] - p[0] + 20, 30, 15);
    };
    // Stroke first, fill second: the white covers the inner half of the 8 px line and the arcs
    // where puffs cross, leaving a 4 px rim round the cloud.
    StrokePath(cr, shape, Hex(0xd5ecff), 8);
    FillFlat(cr, shape, pal::White, 0);
    cairo_set_source_rgba(cr, 0.75, 0.88, 1, 0.6);
    RoundRect(cr, p[0], 108, p[p.size() - 3] - p[0], 14, 7);
    cairo_fill(cr);
    return img;
}

/// Coin seen turning: the width shrinks like a cosine over the frames.
Image Coin(int frame, int frames) {
    Image img(100, 100);
    cairo_t* cr = img.Cr();
    // The frames cover half a turn, so the last leads back to the first. With 8 frames k goes 1,
    // 0.92, 0.71, 0.38, then 0 raised to 0.12 to keep the edge-on coin visible, and back up.
    // frames must not be 0.
    const double k = std::max(0.12, std::fabs(std::cos(M_PI * frame / frames)));
    FillShaded(
        cr, [k](cairo_t* c) { Ellipse(c, 50, 50, 42 * k, 42); }, pal::Yellow, LineWorld);
    if (k > 0.4) {
        StrokePath(
            cr, [k](cairo_t* c) { Ellipse(c, 50, 50, 30 * k, 30); }, pal::Orange, 4);
        FillFlat(
            cr, [k](cairo_t* c) { Star(c, 50, 52, 18 * k + 2, 8 * k + 1, 5); }, pal::Orange, 0);
    }
    return img;
}

/// The coin being eaten: it grows, fades and throws sparkles.
Image CoinEaten(int frame) {
    Image img(160, 160);
    cairo_t* cr = img.Cr();
    // t is 0.25 to 1 for frames 0 to 3, so the coin still has an alpha of 0.2 at the end. There
    // the sparkles reach 40 + 34 + 6 = 80 px from the centre, half the image size; a later frame
    // would be clipped.
    const double t = (frame + 1) / 4.0;
    const double alpha = 1 - t * 0.8;
    FillShaded(
        cr, [t](cairo_t* c) { Circle(c, 80, 80, 42 + 18 * t); }, pal::Yellow.WithAlpha(alpha), 0);
    for (int i = 0; i < 8; ++i) {
        const double a = i * M_PI / 4, r = 40 + 34 * t;
        FillFlat(
            cr, [=](cairo_t* c) { Star(c, 80 + r * std::cos(a), 80 + r * std::sin(a), 10 - 4 * t, 4, 4, a); },
            (i % 2 ? pal::White : pal::Yellow).WithAlpha(1 - t * 0.6), 0);
    }
    return img;
}

Image Flag() {
    Image img(200, 320);
    cairo_t* cr = img.Cr();
    FillShaded(
        cr, [](cairo_t* k) { RoundRect(k, 36, 20, 16, 290, 8); }, pal::Grey.Lighter(0.2), LineWorld);
    FillShaded(
        cr, [](cairo_t* k) { RoundRect(k, 14, 296, 60, 20, 8); }, pal::DarkGrey, LineWorld, 0.3, false);
    // One path serves as the white fill, as the clip for the checks and as the final outline, so
    // the three stay aligned.
    auto cloth = [](cairo_t* k) {
        cairo_move_to(k, 52, 30);
        cairo_curve_to(k, 100, 10, 130, 50, 190, 34);
        cairo_line_to(k, 186, 134);
        cairo_curve_to(k, 130, 150, 100, 110, 52, 130);
        cairo_close_path(k);
    };
    FillFlat(cr, cloth, pal::White, 0);
    cairo_save(cr);
    cairo_new_path(cr);
    cloth(cr);
    cairo_clip(cr);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 7; ++x)
            if ((x + y) % 2 == 0) {
                SetColor(cr, pal::Ink);
                // The sine shifts a column by up to 6 px, so the checks ripple with the cloth; the
                // clip trims what sticks out.
                cairo_rectangle(cr, 52 + 20.0 * x, 14 + 22.0 * y + 6 * std::sin(x * 0.9), 20, 22);
                cairo_fill(cr);
            }
    cairo_restore(cr);
    // Drawn after the restore, so that the clip does not cut the line's outer half and the checks
    // do not cover its inner half.
    StrokePath(cr, cloth, pal::Ink, LineWorld);
    FillShaded(
        cr, [](cairo_t* k) { Circle(k, 44, 18, 14); }, pal::Yellow, LineWorld);
    return img;
}

Image Gate() {
    Image img(420, 360);
    cairo_t* cr = img.Cr();
    for (double x : {20.0, 366.0})
        FillShaded(
            cr, [x](cairo_t* k) { RoundRect(k, x, 60, 34, 292, 10); }, pal::Red, LineWorld);
    FillShaded(
        cr, [](cairo_t* k) { RoundRect(k, 6, 20, 408, 80, 24); }, pal::White, LineWorld);
    cairo_save(cr);
    RoundRect(cr, 6, 20, 408, 80, 24);
    cairo_clip(cr);
    // 21 columns of 20 px from x = 6 reach 426, past the banner's right edge at 414, and the clip
    // cuts off the surplus.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 21; ++x)
            if ((x + y) % 2 == 0) {
                SetColor(cr, pal::Ink);
                cairo_rectangle(cr, 6 + 20.0 * x, 20 + 40.0 * y, 20, 40);
                cairo_fill(cr);
            }
    cairo_restore(cr);
    StrokePath(
        cr, [](cairo_t* k) { RoundRect(k, 6, 20, 408, 80, 24); }, pal::Ink, LineWorld);
    FillShaded(
        cr, [](cairo_t* k) { Star(k, 210, 60, 34, 15, 5); }, pal::Yellow, LineWorld);
    return img;
}

Image Road() {
    // Tiles horizontally: a wooden track plank band.
    const int w = 256, h = 48;
    Image img(w, h);
    cairo_t* cr = img.Cr();
    FillFlat(
        cr, [=](cairo_t* k) { cairo_rectangle(k, 0, 6, w, h - 12); }, pal::Brown, 0);
    for (int x = 0; x < w; x += 32)
        StrokePath(
            cr,
            [=](cairo_t* k) {
                cairo_move_to(k, x, 8);
                cairo_line_to(k, x, h - 8);
            },
            pal::DarkBrown, 3);
    // Follows the joints, because it covers their tops from y = 8 to 10.
    FillFlat(
        cr, [=](cairo_t* k) { cairo_rectangle(k, 0, 2, w, 8); }, pal::Sand, 0);
    StrokePath(
        cr,
        [=](cairo_t* k) {
            cairo_move_to(k, 0, 3);
            cairo_line_to(k, w, 3);
        },
        pal::Ink, 4);
    StrokePath(
        cr,
        [=](cairo_t* k) {
            cairo_move_to(k, 0, h - 5);
            cairo_line_to(k, w, h - 5);
        },
        pal::Ink, 4);
    return img;
}

Image LoopTrack() {
    // A loop-the-loop ring, 8 units across, road on the inside edge, with its stand.
    const int s = 840;
    Image img(s, s);
    cairo_t* cr = img.Cr();
    const double c = s / 2.0, r = 380;
    FillShaded(
        cr,
        [=](cairo_t* k) {
            Polygon(k, {{c - 60, c}, {c + 60, c}, {c + 120, s - 4.0}, {c - 120, s - 4.0}});
        },
        pal::Grey, LineWorld, 0.3, false);
    // Three strokes share one circle: ink 48 px wide, orange 38, which leaves 5 px of ink on both
    // sides, then the dashed centre line. The outer edge is 380 + 24 = 404 from the centre, inside
    // the half size of 420.
    StrokePath(
        cr, [=](cairo_t* k) { Circle(k, c, c, r); }, pal::Ink, 48);
    StrokePath(
        cr, [=](cairo_t* k) { Circle(k, c, c, r); }, pal::Orange, 38);
    const double dash[] = {30, 30};
    cairo_set_dash(cr, dash, 2, 0);
    StrokePath(
        cr, [=](cairo_t* k) { Circle(k, c, c, r); }, pal::Yellow, 10);
    cairo_set_dash(cr, nullptr, 0, 0);
    return img;
}

Image ChainLink(bool rope) {
    // rope picks the size as well as the drawing: 28 x 44 upright for a rope piece, 44 x 28 lying
    // for a chain link.
    Image img(rope ? 28 : 44, rope ? 44 : 28);
    cairo_t* cr = img.Cr();
    if (rope) {
        FillShaded(
            cr, [](cairo_t* k) { RoundRect(k, 6, 2, 16, 40, 8); }, pal::Sand, LineThin);
        for (int i = 0; i < 4; ++i)
            StrokePath(
                cr,
                [i](cairo_t* k) {
                    cairo_move_to(k, 7, 8 + 9.0 * i);
                    cairo_line_to(k, 21, 14 + 9.0 * i);
                },
                pal::Brown, 2.5);
    } else {
        // Stroked, not filled, so the link's hole stays open; the wider ink pass leaves a 2 px rim
        // beside the grey.
        StrokePath(
            cr, [](cairo_t* k) { RoundRect(k, 4, 5, 36, 18, 9); }, pal::Ink, 9);
        StrokePath(
            cr, [](cairo_t* k) { RoundRect(k, 4, 5, 36, 18, 9); }, pal::Grey, 5);
    }
    return img;
}

} // namespace

void DrawLevel(Output& out) {
    out.Picture("Textures/Level/Sky", Sky(), "sky gradient, stretched behind a level");
    out.Picture("Textures/Level/HillsFar", Hills(1024, 300, Hex(0x9ad9a8), 40, 11, false),
                "far hills band, tiles horizontally");
    out.Picture("Textures/Level/HillsNear", Hills(1024, 300, Hex(0x6cc46f), 55, 12, true),
                "near hills band with trees, tiles horizontally");
    out.Picture("Textures/Level/Ground", Ground(), "soil texture for terrain meshes, tiles both ways");
    out.Picture("Textures/Level/GrassTop", GrassTop(),
                "grass edge along the top of terrain, tiles horizontally");
    out.Picture("Textures/Level/Road", Road(), "wooden track band for bridges and ramps, tiles horizontally");
    out.Picture("Textures/Level/Loop", LoopTrack(), "loop-the-loop ring with its stand (8.4 units across)");
    Atlas clouds("Textures/Level/Clouds");
    clouds.SetNote("Background clouds for the drifting cloud components.");
    for (int i = 0; i < 4; ++i)
        clouds.Add("Cloud" + std::to_string(i), Cloud(i));
    out.Save(clouds);
    Atlas objects("Textures/Level/Objects");
    objects.SetNote("Coins (Coin_0..7 turning, CoinEaten_0..3 for \"BeEat\"), the destination flag and gate, "
                    "chain and rope links.");
    // The second argument of Coin has to equal the loop count, or the frames would not make up
    // exactly half a turn.
    for (int i = 0; i < 8; ++i)
        objects.Add("Coin_" + std::to_string(i), Coin(i, 8));
    // CoinEaten divides by a fixed 4.0, so this count and that number have to change together.
    for (int i = 0; i < 4; ++i)
        objects.Add("CoinEaten_" + std::to_string(i), CoinEaten(i));
    objects.Add("Flag", Flag());
    objects.Add("Gate", Gate());
    objects.Add("ChainLink", ChainLink(false));
    objects.Add("RopeLink", ChainLink(true));
    out.Save(objects);
}

} // namespace art
