// Level props: boxes, bones, balloons, mushrooms, bubbles, dandelions, the creaking wheel,
// fireworks, fish, trees, bushes, flowers, rocks, fences, signs, sweets and pins.
#include "Art.h"

#include <cmath>

namespace art {
namespace {

// The two braces share one formula: d = 0 runs (16,16) to (94,94) and d = 1 runs (16,94) to
// (94,16). They are stroked before the frame, so the frame's 6 wide line lies over their corner
// ends. Drawn the other way round, the brace ends would cut across the frame.
Image Box() {
    Image img(110, 110);
    cairo_t* cr = img.Cr();
    FillShaded(
        cr, [](cairo_t* k) { RoundRect(k, 5, 5, 100, 100, 10); }, pal::Sand.Darker(0.1), LineWorld);
    for (double d : {0.0, 1.0})
        StrokePath(
            cr,
            [d](cairo_t* k) {
                cairo_move_to(k, 16, 16 + 78 * d);
                cairo_line_to(k, 94, 94 - 78 * d);
            },
            pal::Brown, 10);
    StrokePath(
        cr, [](cairo_t* k) { RoundRect(k, 14, 14, 82, 82, 6); }, pal::Brown, 6);
    return img;
}

// The shaft and the four knobs go into a single path, so FillShaded paints them as one silhouette
// with one gradient. Split into several fills, the ink line of one part would show across its
// neighbour.
Image Bone() {
    Image img(160, 64);
    cairo_t* cr = img.Cr();
    FillShaded(
        cr,
        [](cairo_t* k) {
            RoundRect(k, 26, 22, 108, 20, 10);
            Circle(k, 24, 20, 16);
            Circle(k, 24, 44, 16);
            Circle(k, 136, 20, 16);
            Circle(k, 136, 44, 16);
        },
        pal::Cream, LineWorld);
    return img;
}

// Drawn back to front: the string, the body, then the knot. The string starts at y = 118 and the
// body ends at 116, and the knot's triangle from 114 to 124 covers that joint. The colour c goes
// to both body and knot so that they match.
Image Balloon(const Color& c) {
    Image img(100, 200);
    cairo_t* cr = img.Cr();
    StrokePath(
        cr,
        [](cairo_t* k) {
            cairo_move_to(k, 50, 118);
            cairo_curve_to(k, 30, 150, 70, 170, 50, 198);
        },
        pal::Ink, 3);
    FillShaded(
        cr,
        [](cairo_t* k) {
            cairo_move_to(k, 50, 116);
            cairo_curve_to(k, 0, 100, 4, 6, 50, 6);
            cairo_curve_to(k, 96, 6, 100, 100, 50, 116);
            cairo_close_path(k);
        },
        c, LineWorld);
    FillFlat(
        cr,
        [](cairo_t* k) {
            Polygon(k, {{44, 124}, {56, 124}, {50, 114}});
        },
        c, LineThin);
    return img;
}

Image MushroomCap() {
    Image img(260, 150);
    cairo_t* cr = img.Cr();
    FillShaded(
        cr,
        [](cairo_t* k) {
            cairo_move_to(k, 8, 128);
            cairo_curve_to(k, 10, 20, 250, 20, 252, 128);
            cairo_curve_to(k, 200, 144, 60, 144, 8, 128);
            cairo_close_path(k);
        },
        pal::Red, LineWorld);
    // Centre x, centre y and half height of a spot. The half width is 1.2 times the half height,
    // so {70, 80, 18} becomes an ellipse of 21.6 by 18. The spots are painted after the cap and
    // have no outline.
    const double spots[][3] = {{70, 80, 18}, {130, 56, 22}, {192, 82, 17}, {110, 110, 11}, {168, 112, 10}};
    for (const auto& s : spots)
        FillFlat(
            cr, [s](cairo_t* k) { Ellipse(k, s[0], s[1], s[2] * 1.2, s[2]); }, pal::White, 0);
    return img;
}

// The eyes at x = 42 and 68 sit evenly about 55, which is also the middle of the mouth. Angles in
// cairo grow clockwise on screen because y points down, so the arc from 0.2 to 0.8 pi passes
// through the bottom of its circle and reads as a smile.
Image MushroomStem() {
    Image img(110, 160);
    cairo_t* cr = img.Cr();
    FillShaded(
        cr,
        [](cairo_t* k) {
            cairo_move_to(k, 30, 6);
            cairo_line_to(k, 80, 6);
            cairo_curve_to(k, 86, 60, 100, 120, 104, 154);
            cairo_line_to(k, 6, 154);
            cairo_curve_to(k, 10, 120, 24, 60, 30, 6);
            cairo_close_path(k);
        },
        pal::Cream, LineWorld);
    FillFlat(
        cr,
        [](cairo_t* k) {
            Ellipse(k, 42, 70, 6, 9);
            Ellipse(k, 68, 70, 6, 9);
        },
        pal::Ink, 0);
    StrokePath(
        cr, [](cairo_t* k) { cairo_arc(k, 55, 84, 12, M_PI * 0.2, M_PI * 0.8); }, pal::Ink, 4);
    return img;
}

Image MushroomLand() {
    Image img(240, 40);
    cairo_t* cr = img.Cr();
    FillShaded(
        cr, [](cairo_t* k) { RoundRect(k, 4, 6, 232, 28, 14); }, pal::Lime, LineWorld);
    return img;
}

// Kind 0 is a star, 1 a round red fruit with stalk and leaf, and other values give a sweet.
// DrawProps uses the kind as the number in MushroomItem0..2, so reordering the branches changes
// which picture a name shows.
Image Item(int kind) {
    Image img(64, 64);
    cairo_t* cr = img.Cr();
    if (kind == 0)
        FillShaded(
            cr, [](cairo_t* k) { Star(k, 32, 34, 28, 12, 5); }, pal::Yellow, LineThin + 1);
    else if (kind == 1) {
        FillShaded(
            cr, [](cairo_t* k) { Circle(k, 32, 34, 24); }, pal::Red, LineThin + 1);
        StrokePath(
            cr,
            [](cairo_t* k) {
                cairo_move_to(k, 32, 12);
                cairo_line_to(k, 36, 2);
            },
            pal::DarkBrown, 5);
        FillFlat(
            cr, [](cairo_t* k) { Ellipse(k, 44, 8, 10, 5); }, pal::Green, 2);
    } else
        Candy(cr, 32, 32, 0.7, pal::Purple);
    return img;
}

Image Bubble() {
    Image img(300, 300);
    cairo_t* cr = img.Cr();
    // The small inner circle is set up and left of the big one, so the clearest spot is off centre
    // and the film looks round. Opacity rises from 0.05 there to 0.18 at four fifths of the way
    // and 0.55 at the rim, which keeps the middle see-through in the game.
    cairo_pattern_t* g = cairo_pattern_create_radial(120, 110, 10, 150, 150, 144);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.05);
    cairo_pattern_add_color_stop_rgba(g, 0.8, 0.6, 0.9, 1, 0.18);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.7, 0.6, 1, 0.55);
    cairo_set_source(cr, g);
    Circle(cr, 150, 150, 144);
    cairo_fill(cr);
    // The context holds its own reference to the pattern once it is the source, so this gives back
    // only the reference made by the create call.
    cairo_pattern_destroy(g);
    StrokePath(
        cr, [](cairo_t* k) { Circle(k, 150, 150, 144); }, Hex(0x7fd4ff, 0.9), 5);
    // From 1.1 to 1.45 pi the arc lies in the upper left quarter, on the same side as the clear
    // spot of the gradient, so both suggest one light.
    StrokePath(
        cr, [](cairo_t* k) { cairo_arc(k, 150, 150, 118, M_PI * 1.1, M_PI * 1.45); }, pal::White, 12);
    FillFlat(
        cr, [](cairo_t* k) { Circle(k, 82, 150, 8); }, pal::White, 0);
    return img;
}

// Two separate pictures with different canvas sizes: the flying seed is 40 x 60 and returns early,
// the whole plant is 140 x 260.
Image Dandelion(bool seed) {
    if (seed) {
        Image img(40, 60);
        cairo_t* cr = img.Cr();
        StrokePath(
            cr,
            [](cairo_t* k) {
                cairo_move_to(k, 20, 58);
                cairo_line_to(k, 20, 20);
            },
            pal::Grey, 2.5);
        for (int i = 0; i < 7; ++i) {
            // Seven hairs in steps of 30 degrees fan over the upper half, as angles from pi to 2
            // pi point upward when y grows downward. For i = 0 the tip is (4,20), for i = 3 it is
            // (20,4) and for i = 6 it is (36,20).
            const double a = M_PI + i * M_PI / 6;
            StrokePath(
                cr,
                [a](cairo_t* k) {
                    cairo_move_to(k, 20, 20);
                    cairo_line_to(k, 20 + 16 * std::cos(a), 20 + 16 * std::sin(a));
                },
                pal::White, 2.5);
        }
        return img;
    }
    Image img(140, 260);
    cairo_t* cr = img.Cr();
    StrokePath(
        cr,
        [](cairo_t* k) {
            cairo_move_to(k, 70, 256);
            cairo_curve_to(k, 60, 190, 80, 130, 70, 80);
        },
        pal::DarkGreen, 8);
    FillShaded(
        cr, [](cairo_t* k) { Ellipse(k, 46, 220, 26, 9); }, pal::Green, LineThin);
    // The head is laid over the stem's upper end at y = 80. At 0.85 opacity the stem and the
    // background still show through a little. Circle only adds to the current path, which is empty
    // here because the helpers above use up the paths they build.
    cairo_set_source_rgba(cr, 1, 1, 1, 0.85);
    Circle(cr, 70, 70, 58);
    cairo_fill(cr);
    for (int i = 0; i < 24; ++i) {
        // Twenty-four hairs, 15 degrees apart. They are 56 long and the rim stroked after them has
        // radius 58, so their ends meet the rim line without passing it. The sand disc drawn last
        // hides the spot where they cross.
        const double a = i * M_PI / 12;
        StrokePath(
            cr,
            [a](cairo_t* k) {
                cairo_move_to(k, 70, 70);
                cairo_line_to(k, 70 + 56 * std::cos(a), 70 + 56 * std::sin(a));
            },
            Hex(0xdfe6f0), 2);
    }
    StrokePath(
        cr, [](cairo_t* k) { Circle(k, 70, 70, 58); }, Hex(0xc8d2e0), 3);
    FillFlat(
        cr, [](cairo_t* k) { Circle(k, 70, 70, 10); }, pal::Sand, LineThin);
    return img;
}

Image IronWheel() {
    Image img(260, 260);
    cairo_t* cr = img.Cr();
    const double c = 130;
    // The rim is the same circle stroked twice. Ink 26 wide under blue 16 wide leaves a 5 wide
    // dark edge on the inside and the outside. A fill would cover the open middle of the wheel.
    StrokePath(
        cr, [c](cairo_t* k) { Circle(k, c, c, 110); }, pal::Ink, 26);
    StrokePath(
        cr, [c](cairo_t* k) { Circle(k, c, c, 110); }, pal::Blue, 16);
    for (int i = 0; i < 8; ++i) {
        const double a = i * M_PI / 4;
        // The spoke repeats the trick of the rim: ink 12 wide under sky 6 wide leaves 3 on both
        // sides. Its end at 104 falls inside the blue band, which spans 102 to 118 from the
        // centre.
        StrokePath(
            cr,
            [=](cairo_t* k) {
                cairo_move_to(k, c, c);
                cairo_line_to(k, c + 104 * std::cos(a), c + 104 * std::sin(a));
            },
            pal::Ink, 12);
        StrokePath(
            cr,
            [=](cairo_t* k) {
                cairo_move_to(k, c, c);
                cairo_line_to(k, c + 104 * std::cos(a), c + 104 * std::sin(a));
            },
            pal::Sky, 6);
        // The blocks are centred on the rim at 110 and hide the spoke ends. They are placed by
        // angle but not turned, so the ones on the diagonals stay upright too. The farthest edge
        // is at 130 + 110 + 16 = 256 of 260.
        FillShaded(
            cr,
            [=](cairo_t* k) {
                RoundRect(k, c + 110 * std::cos(a) - 16, c + 110 * std::sin(a) - 16, 32, 32, 8);
            },
            pal::Yellow, LineThin + 1);
    }
    // The hub comes last because later spokes paint their ink over the earlier ones near the
    // centre. A radius of 22 covers that tangle.
    FillShaded(
        cr, [c](cairo_t* k) { Circle(k, c, c, 22); }, pal::Red, LineWorld);
    return img;
}

Image FireworkBox() {
    Image img(120, 140);
    cairo_t* cr = img.Cr();
    for (int i = 0; i < 3; ++i) {
        const Color cs[3] = {pal::Red, pal::Blue, pal::Purple};
        // The tubes start at x = 14, 46 and 78 and are 28 wide, with gaps of 4. The cones overhang
        // by 2 on both sides, so neighbours just meet: the first ends at 14 + 30 = 44 and the
        // second begins at 46 - 2 = 44.
        const double x = 14 + 32.0 * i;
        FillShaded(
            cr, [x](cairo_t* k) { RoundRect(k, x, 30, 28, 80, 6); }, cs[i], LineThin + 1);
        FillFlat(
            cr,
            [x](cairo_t* k) {
                Polygon(k, {{x - 2, 32}, {x + 14, 8}, {x + 30, 32}});
            },
            pal::Yellow, LineThin);
    }
    // Painted after the tubes so that the box front, from y = 96, hides their lower ends at 110
    // and they seem to stand in it.
    FillShaded(
        cr, [](cairo_t* k) { RoundRect(k, 6, 96, 108, 38, 8); }, pal::Sand, LineWorld);
    return img;
}

// The fish is designed on a 140 x 90 canvas, facing right. Both the canvas and the drawing are
// scaled, so 0.6 gives an 84 x 54 picture with the ink lines thinned in proportion. The size is
// cut to whole pixels, and scale has to be large enough to leave at least one.
Image Fish(const Color& c, double scale) {
    const int w = static_cast<int>(140 * scale), h = static_cast<int>(90 * scale);
    Image img(w, h);
    cairo_t* cr = img.Cr();
    cairo_scale(cr, scale, scale);
    // The tail goes first: its tip at x = 34 lies under the body, whose left edge is at 78 - 54 =
    // 24, so no seam shows.
    FillShaded(
        cr,
        [](cairo_t* k) {
            Polygon(k, {{34, 45}, {6, 18}, {6, 72}});
        },
        c.Darker(0.15), LineThin + 1);
    FillShaded(
        cr, [](cairo_t* k) { Ellipse(k, 78, 45, 54, 34); }, c, LineThin + 1);
    FillFlat(
        cr, [](cairo_t* k) { Circle(k, 106, 38, 10); }, pal::White, 2.5);
    FillFlat(
        cr, [](cairo_t* k) { Circle(k, 109, 38, 5); }, pal::Ink, 0);
    StrokePath(
        cr, [](cairo_t* k) { cairo_arc(k, 118, 54, 7, M_PI * 0.4, M_PI * 1.0); }, pal::Ink, 3);
    StrokePath(
        cr,
        [](cairo_t* k) {
            cairo_move_to(k, 70, 22);
            cairo_curve_to(k, 80, 40, 80, 50, 70, 68);
        },
        c.Darker(0.3), 3);
    return img;
}

// Kind has to be 0, 1 or 2, since it indexes leaves. Kind 1 is a triangular conifer, while 0 and 2
// share the round crown and differ in green, with fruit added for 2. The trunk is drawn first and
// reaches up to y = 170, under crowns that come down to 210.
Image Tree(int kind) {
    Image img(220, 320);
    cairo_t* cr = img.Cr();
    FillShaded(
        cr,
        [](cairo_t* k) {
            Polygon(k, {{96, 316}, {100, 170}, {120, 170}, {126, 316}});
        },
        pal::Brown, LineWorld);
    const Color leaves[3] = {pal::Green, pal::DarkGreen.Lighter(0.2), Hex(0x8fd14f)};
    if (kind == 1) {
        FillShaded(
            cr,
            [](cairo_t* k) {
                Polygon(k, {{110, 10}, {196, 210}, {24, 210}});
            },
            leaves[1], LineWorld);
    } else {
        FillShaded(
            cr,
            [](cairo_t* k) {
                Circle(k, 110, 80, 66);
                Circle(k, 60, 140, 50);
                Circle(k, 160, 140, 50);
                Circle(k, 110, 160, 50);
            },
            leaves[kind], LineWorld);
        if (kind == 2)
            for (int i = 0; i < 5; ++i)
                FillFlat(
                    cr, [i](cairo_t* k) { Circle(k, 64 + 24.0 * i, 100 + 30 * std::sin(i * 1.7), 9); },
                    pal::Red, 2.5);
    }
    return img;
}

// Kind 0 is the darker green and other values the light one; the shape is the same. The rounded
// box in the path fills the dips between the three puffs and gives them a level foot at y = 106.
Image Bush(int kind) {
    Image img(200, 110);
    cairo_t* cr = img.Cr();
    FillShaded(
        cr,
        [](cairo_t* k) {
            Circle(k, 50, 70, 36);
            Circle(k, 100, 52, 46);
            Circle(k, 152, 70, 38);
            RoundRect(k, 16, 70, 170, 36, 18);
        },
        kind ? Hex(0x8fd14f) : pal::Green, LineWorld);
    return img;
}

Image Flower(const Color& c) {
    Image img(70, 110);
    cairo_t* cr = img.Cr();
    StrokePath(
        cr,
        [](cairo_t* k) {
            cairo_move_to(k, 35, 108);
            cairo_line_to(k, 35, 40);
        },
        pal::DarkGreen, 6);
    FillShaded(
        cr, [](cairo_t* k) { Ellipse(k, 48, 80, 12, 6); }, pal::Green, LineThin);
    // Petals are 72 degrees apart and filled one by one, so unlike the tree's puffs they keep ink
    // lines between them. Their centres are 15 from the middle with radius 11, which leaves a gap
    // of 4 there. The yellow disc of radius 9 closes it and hides the stem's top.
    for (int i = 0; i < 5; ++i) {
        const double a = i * 2 * M_PI / 5;
        FillFlat(
            cr, [=](cairo_t* k) { Circle(k, 35 + 15 * std::cos(a), 34 + 15 * std::sin(a), 11); }, c,
            LineThin);
    }
    FillFlat(
        cr, [](cairo_t* k) { Circle(k, 35, 34, 9); }, pal::Yellow, LineThin);
    return img;
}

// Kind picks an outline and must be 0 to 2. The three shapes have different sizes on the same
// canvas but share the base line y = 112, so the rocks stand at the same height when placed alike.
// The corners at the base are rounded too.
Image Rock(int kind) {
    Image img(180, 120);
    cairo_t* cr = img.Cr();
    const std::vector<std::vector<Pt>> shapes = {
        {{12, 112}, {20, 60}, {60, 22}, {120, 18}, {162, 56}, {170, 112}},
        {{20, 112}, {40, 50}, {90, 40}, {150, 70}, {160, 112}},
        {{30, 112}, {36, 76}, {80, 60}, {120, 74}, {130, 112}},
    };
    FillShaded(
        cr, [&](cairo_t* k) { RoundedPolygon(k, shapes[static_cast<size_t>(kind)], 20); }, pal::Grey,
        LineWorld);
    return img;
}

// The rails run the full width and the posts begin at x = 16, 80, 144 and 208. The next post would
// be at 272, which is 16 on a second copy, so fences set side by side keep the spacing of 64. A
// change of width or post count has to keep that.
Image Fence() {
    Image img(256, 120);
    cairo_t* cr = img.Cr();
    for (double y : {44.0, 82.0})
        FillShaded(
            cr, [y](cairo_t* k) { RoundRect(k, 0, y, 256, 16, 4); }, pal::Brown, LineThin + 1);
    for (int i = 0; i < 4; ++i) {
        const double x = 16 + 64.0 * i;
        FillShaded(
            cr,
            [x](cairo_t* k) {
                Polygon(k, {{x, 116}, {x, 22}, {x + 16, 6}, {x + 32, 22}, {x + 32, 116}});
            },
            pal::Sand, LineThin + 1);
    }
    return img;
}

// Both boards cover the top of the same post, which is why the post is painted first. The star's
// centre (90,68) is the middle of the plain board: 14 + 152 / 2 and 20 + 96 / 2.
Image Sign(bool arrow) {
    Image img(180, 200);
    cairo_t* cr = img.Cr();
    FillShaded(
        cr, [](cairo_t* k) { RoundRect(k, 80, 80, 20, 116, 6); }, pal::Brown, LineWorld);
    if (arrow) {
        FillShaded(
            cr,
            [](cairo_t* k) {
                RoundedPolygon(k, {{10, 30}, {130, 30}, {172, 70}, {130, 110}, {10, 110}}, 12);
            },
            pal::Yellow, LineWorld);
        FillFlat(
            cr,
            [](cairo_t* k) {
                Polygon(k, {{40, 58}, {100, 58}, {100, 44}, {132, 70}, {100, 96}, {100, 82}, {40, 82}});
            },
            pal::Orange, LineThin);
    } else {
        FillShaded(
            cr, [](cairo_t* k) { RoundRect(k, 14, 20, 152, 96, 14); }, pal::Cream, LineWorld);
        FillFlat(
            cr, [](cairo_t* k) { Star(k, 90, 68, 34, 15, 5); }, pal::Yellow, LineThin);
    }
    return img;
}

// One zigzag outline: four blade tips at different heights alternate with dips near y = 45, so the
// blades merge into one tuft without lines between them.
Image Grass() {
    Image img(120, 60);
    cairo_t* cr = img.Cr();
    FillShaded(
        cr,
        [](cairo_t* k) {
            Polygon(
                k, {{4, 58}, {20, 10}, {34, 46}, {50, 0}, {62, 44}, {78, 8}, {90, 46}, {108, 14}, {116, 58}});
        },
        pal::Green, LineThin + 1);
    return img;
}

// Painted from the point upward: the collar hides the top of the needle, and the round head then
// hides the top of the collar.
Image Tack() {
    Image img(64, 90);
    cairo_t* cr = img.Cr();
    FillShaded(
        cr,
        [](cairo_t* k) {
            Polygon(k, {{26, 50}, {38, 50}, {32, 88}});
        },
        pal::Grey, LineThin);
    FillShaded(
        cr, [](cairo_t* k) { RoundRect(k, 16, 34, 32, 18, 6); }, pal::Red, LineThin + 1);
    FillShaded(
        cr, [](cairo_t* k) { Circle(k, 32, 24, 22); }, pal::Red, LineThin + 1);
    return img;
}

} // namespace

// Outside the unnamed namespace because it draws into a context the caller owns, at a place and
// size the caller picks. Item uses it this way too. The sweet reaches 44 * s to either side of cx.
// s must not be 0, as cairo puts a context into an error state for a scale that cannot be
// inverted.
void Candy(cairo_t* cr, double cx, double cy, double s, const Color& c) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, s, s);
    // The wrapper ends come before the ball: their inner tips at 24 lie under its radius of 26.
    // Save and restore around the drawing keep the shift and scale from leaking to the caller.
    FillShaded(
        cr,
        [](cairo_t* k) {
            Polygon(k, {{-24, 0}, {-44, -18}, {-44, 18}});
        },
        c.Lighter(0.3), LineThin + 1);
    FillShaded(
        cr,
        [](cairo_t* k) {
            Polygon(k, {{24, 0}, {44, -18}, {44, 18}});
        },
        c.Lighter(0.3), LineThin + 1);
    FillShaded(
        cr, [](cairo_t* k) { Circle(k, 0, 0, 26); }, c, LineThin + 1);
    StrokePath(
        cr, [](cairo_t* k) { cairo_arc(k, 0, 0, 14, 0.3, 3.6); }, pal::White, 5);
    cairo_restore(cr);
}

// Makes the pictures one by one, sorts them into three sheets and saves a sheet only after its
// last Add. The names given to Add are listed in the notes as well, so a renamed or added picture
// needs its note changed too. In the loops the index is both the number in the name and the kind
// or colour.
void DrawProps(Output& out) {
    // Sheets by use, so that a level holds little it does not draw: the scenery and crates most
    // levels show, the pond's fish and bubble, and the toys of the two prop levels.
    Atlas scenery("Textures/Props");
    scenery.SetNote("Scenery every level scatters (Tree0..2, Bush0..1, Flower0..3, Rock0..2, Fence, Sign, "
                    "SignArrow, Grass) and Box, the knock-through crate.");
    Atlas pond("Textures/Props/Pond");
    pond.SetNote("Fish0..2 and FishMother of the fish school, and Bubble.");
    Atlas toys("Textures/Props/Toys");
    toys.SetNote("Toys of the prop levels: Bone, Balloon0..2, the mushroom (MushroomCap, MushroomStem, "
                 "MushroomLand, MushroomItem0..2 thrown out), Dandelion and DandelionSeed, IronWheel (the "
                 "creaking wheel), FireworkBox, Candy and Tack for the finger-drag tool.");
    scenery.Add("Box", Box());
    toys.Add("Bone", Bone());
    const Color balloons[3] = {pal::Red, pal::Blue, pal::Yellow};
    for (int i = 0; i < 3; ++i)
        toys.Add("Balloon" + std::to_string(i), Balloon(balloons[i]));
    toys.Add("MushroomCap", MushroomCap());
    toys.Add("MushroomStem", MushroomStem());
    toys.Add("MushroomLand", MushroomLand());
    for (int i = 0; i < 3; ++i)
        toys.Add("MushroomItem" + std::to_string(i), Item(i));
    pond.Add("Bubble", Bubble());
    toys.Add("Dandelion", Dandelion(false));
    toys.Add("DandelionSeed", Dandelion(true));
    toys.Add("IronWheel", IronWheel());
    toys.Add("FireworkBox", FireworkBox());
    // The school's fish are drawn at 0.6 and the mother at 1.0, so the size difference is already
    // in the pictures: 84 x 54 against 140 x 90.
    const Color fish[3] = {pal::Orange, pal::Teal, pal::Pink};
    for (int i = 0; i < 3; ++i)
        pond.Add("Fish" + std::to_string(i), Fish(fish[i], 0.6));
    pond.Add("FishMother", Fish(pal::Purple, 1.0));
    for (int i = 0; i < 3; ++i)
        scenery.Add("Tree" + std::to_string(i), Tree(i));
    for (int i = 0; i < 2; ++i)
        scenery.Add("Bush" + std::to_string(i), Bush(i));
    const Color flowers[4] = {pal::Pink, pal::Red, pal::Purple, pal::White};
    for (int i = 0; i < 4; ++i)
        scenery.Add("Flower" + std::to_string(i), Flower(flowers[i]));
    for (int i = 0; i < 3; ++i)
        scenery.Add("Rock" + std::to_string(i), Rock(i));
    scenery.Add("Fence", Fence());
    scenery.Add("Sign", Sign(false));
    scenery.Add("SignArrow", Sign(true));
    scenery.Add("Grass", Grass());
    {
        // Candy paints into a given context and returns no picture, so its canvas is made here.
        // Centred at (50,30), the sweet spans x = 6 to 94 and y = 4 to 56 before its ink line. The
        // picture is moved into the sheet and must not be used after that.
        Image candy(100, 60);
        Candy(candy.Cr(), 50, 30, 1.0, pal::Pink);
        toys.Add("Candy", std::move(candy));
    }
    toys.Add("Tack", Tack());
    out.Save(scenery);
    out.Save(pond);
    out.Save(toys);
}

} // namespace art
