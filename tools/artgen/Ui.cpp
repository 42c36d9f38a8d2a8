// The screen interface: round buttons, the garage tile, body-selection buttons, level cards,
// page dots, the parental gate, the leave-confirmation and rating popups, the loading screen.
#include "Art.h"

#include <cmath>
#include <tuple>

namespace art {
namespace {

/// A button's plate: `face` in the house style standing on a flat `shadow` of its shape, `drop` px
/// lower. `shape(k, dy)` adds the shape moved down by dy.
void RaisedPlate(cairo_t* cr, const std::function<void(cairo_t*, double)>& shape, double drop,
                 const Color& face, const Color& shadow, double shade = 0.22) {
    // The shadow goes first; the face then covers all of it but the strip of `drop` px at the
    // bottom.
    FillFlat(
        cr, [&](cairo_t* k) { shape(k, drop); }, shadow, 0);
    FillShaded(
        cr, [&](cairo_t* k) { shape(k, 0); }, face, LineWorld, shade);
}

/// A round candy-like button with an icon drawn by `icon` around (0, 0) at radius r.
Image RoundButton(const Color& c, const std::function<void(cairo_t*, double)>& icon, int size = 160) {
    Image img(size, size);
    cairo_t* cr = img.Cr();
    // The margin of 10 px has to hold the 6 px drop and half of the outline. At size 160 r is 70,
    // so the shadow ends at 80 + 6 + 70 = 156.
    const double m = size / 2.0, r = size / 2.0 - 10;
    RaisedPlate(
        cr, [=](cairo_t* k, double dy) { Circle(k, m, m + dy, r); }, 6, c, c.Darker(0.35));
    cairo_save(cr);
    // Moves the origin to the middle of the plate, so an icon is written in fractions of r and
    // fits a button of any size.
    cairo_translate(cr, m, m);
    icon(cr, r);
    cairo_restore(cr);
    return img;
}

void Arrow(cairo_t* cr, double r, bool right) {
    // Mirrors the x of each corner, so one set of points serves both directions: at r = 70 the tip
    // is at 35 or at -35.
    const double s = right ? 1 : -1;
    FillFlat(
        cr,
        [=](cairo_t* k) {
            Polygon(k, {{-0.45 * r * s, -0.2 * r},
                        {0.05 * r * s, -0.2 * r},
                        {0.05 * r * s, -0.45 * r},
                        {0.5 * r * s, 0},
                        {0.05 * r * s, 0.45 * r},
                        {0.05 * r * s, 0.2 * r},
                        {-0.45 * r * s, 0.2 * r}});
        },
        pal::White, LineThin + 1);
}

void House(cairo_t* cr, double r, bool open) {
    FillFlat(
        cr,
        [=](cairo_t* k) {
            Polygon(k, {{-0.55 * r, -0.05 * r}, {0, -0.55 * r}, {0.55 * r, -0.05 * r}});
        },
        pal::White, LineThin + 1);
    // Drawn over the roof: the wall starts at -0.08 r, a little above the roof's base at -0.05 r,
    // and hides the line between them.
    FillFlat(
        cr, [=](cairo_t* k) { cairo_rectangle(k, -0.4 * r, -0.08 * r, 0.8 * r, 0.55 * r); }, pal::White,
        LineThin + 1);
    FillFlat(
        cr,
        [=](cairo_t* k) {
            // Both doors stand on the wall's lower edge, at -0.08 r + 0.55 r = 0.47 r. The open
            // one has a slanted top and is yellow instead of brown.
            if (open)
                Polygon(
                    k,
                    {{-0.12 * r, 0.47 * r}, {-0.12 * r, 0.1 * r}, {0.1 * r, 0.04 * r}, {0.1 * r, 0.47 * r}});
            else
                cairo_rectangle(k, -0.12 * r, 0.1 * r, 0.24 * r, 0.37 * r);
        },
        open ? pal::Yellow : pal::Brown, LineThin);
}

void Tick(cairo_t* cr, double r) {
    // An inked stroke rather than a filled shape: three points are enough, and the width of 0.18 r
    // keeps its proportion to the button.
    InkedStroke(
        cr,
        [r](cairo_t* k) {
            cairo_move_to(k, -0.42 * r, 0);
            cairo_line_to(k, -0.1 * r, 0.32 * r);
            cairo_line_to(k, 0.45 * r, -0.35 * r);
        },
        pal::White, 0.18 * r);
}

void Cross(cairo_t* cr, double r, const Color& c = pal::White) {
    // s = 1 draws the bar falling to the right, s = -1 the rising one. The second is inked over
    // the first, so its outline crosses the first bar.
    for (double s : {1.0, -1.0}) {
        InkedStroke(
            cr,
            [=](cairo_t* k) {
                cairo_move_to(k, -0.35 * r, -0.35 * r * s);
                cairo_line_to(k, 0.35 * r, 0.35 * r * s);
            },
            c, 0.18 * r);
    }
}

void Plus(cairo_t* cr, double r) {
    // Both bars go into one path and are filled in one go. Each is r long and 0.24 r thick, 70 by
    // 16.8 px on a 160 px button.
    FillFlat(
        cr,
        [r](cairo_t* k) {
            RoundRect(k, -0.12 * r, -0.5 * r, 0.24 * r, r, 0.08 * r);
            RoundRect(k, -0.5 * r, -0.12 * r, r, 0.24 * r, 0.08 * r);
        },
        pal::White, LineThin + 1);
}

void Bin(cairo_t* cr, double r) {
    FillFlat(
        cr,
        [r](cairo_t* k) {
            Polygon(
                k,
                {{-0.35 * r, -0.25 * r}, {0.35 * r, -0.25 * r}, {0.27 * r, 0.5 * r}, {-0.27 * r, 0.5 * r}});
        },
        pal::White, LineThin + 1);
    // The lid is wider than the body and ends at -0.28 r, just above the body's top at -0.25 r.
    // The handle drawn next overlaps the lid by 0.02 r, so they look joined.
    FillFlat(
        cr, [r](cairo_t* k) { RoundRect(k, -0.45 * r, -0.42 * r, 0.9 * r, 0.14 * r, 0.06 * r); }, pal::White,
        LineThin + 1);
    FillFlat(
        cr, [r](cairo_t* k) { RoundRect(k, -0.12 * r, -0.52 * r, 0.24 * r, 0.12 * r, 0.04 * r); }, pal::White,
        LineThin);
    // The ribs sit at 0.14 r from each other at the top and 0.12 r at the bottom, leaning in with
    // the tapering sides of the body.
    for (int i = -1; i <= 1; ++i)
        StrokeLine(cr, 0.14 * r * i, -0.12 * r, 0.12 * r * i, 0.38 * r, pal::Ink, 3);
}

void Flag(cairo_t* cr, double r) {
    // The pole comes before the cloth, whose left edge lies on the pole's centre line and hides
    // the pole's right half there.
    StrokeLine(cr, -0.3 * r, 0.55 * r, -0.3 * r, -0.55 * r, pal::Ink, 8);
    FillFlat(
        cr, [r](cairo_t* k) { cairo_rectangle(k, -0.3 * r, -0.55 * r, 0.7 * r, 0.5 * r); }, pal::White,
        LineThin + 1);
    // Four columns of 0.175 r and two rows of 0.25 r fill the 0.7 r x 0.5 r cloth exactly. Cells
    // with an even x + y are inked, the others leave the white showing.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            if ((x + y) % 2 == 0)
                FillFlat(
                    cr,
                    [=](cairo_t* k) {
                        cairo_rectangle(k, -0.3 * r + 0.175 * r * x, -0.55 * r + 0.25 * r * y, 0.175 * r,
                                        0.25 * r);
                    },
                    pal::Ink, 0);
}

void PlayIcon(cairo_t* cr, double r) {
    FillFlat(
        cr,
        [r](cairo_t* k) {
            // The corners are placed so that their average x is about -0.02 r: the triangle looks
            // centred on the round plate although it reaches further to the right.
            RoundedPolygon(k, {{-0.3 * r, -0.5 * r}, {0.55 * r, 0}, {-0.3 * r, 0.5 * r}}, 0.12 * r);
        },
        pal::White, LineThin + 2);
}

void StarIcon(cairo_t* cr, double r) {
    FillFlat(
        cr, [r](cairo_t* k) { Star(k, 0, 0.04 * r, 0.55 * r, 0.24 * r, 5); }, pal::Yellow, LineThin + 1);
}

void ShieldIcon(cairo_t* cr, double r) {
    FillFlat(
        cr,
        [r](cairo_t* k) {
            // Starts at the top point, goes down the right side to the tip at 0.55 r and up the
            // mirrored left side; closing the path draws the last slanted edge.
            cairo_move_to(k, 0, -0.55 * r);
            cairo_line_to(k, 0.45 * r, -0.35 * r);
            cairo_curve_to(k, 0.45 * r, 0.15 * r, 0.25 * r, 0.4 * r, 0, 0.55 * r);
            cairo_curve_to(k, -0.25 * r, 0.4 * r, -0.45 * r, 0.15 * r, -0.45 * r, -0.35 * r);
            cairo_close_path(k);
        },
        pal::White, LineThin + 1);
    FillFlat(
        cr, [r](cairo_t* k) { Heart(k, 0, 0, 0.45 * r); }, pal::Pink, 2);
}

void MailIcon(cairo_t* cr, double r) {
    FillFlat(
        cr, [r](cairo_t* k) { RoundRect(k, -0.5 * r, -0.34 * r, r, 0.68 * r, 0.08 * r); }, pal::White,
        LineThin + 1);
    StrokePath(
        cr,
        [r](cairo_t* k) {
            // The flap's ends lie slightly inside the envelope (0.48 r against 0.5 r), so its
            // stroke does not stick out past the sides.
            cairo_move_to(k, -0.48 * r, -0.3 * r);
            cairo_line_to(k, 0, 0.08 * r);
            cairo_line_to(k, 0.48 * r, -0.3 * r);
        },
        pal::Ink, LineThin + 1);
}

void CameraIcon(cairo_t* cr, double r) {
    // The viewfinder hump comes first: it reaches down to -0.22 r, and the body starting at -0.3 r
    // covers its lower edge.
    FillFlat(
        cr, [r](cairo_t* k) { RoundRect(k, -0.2 * r, -0.42 * r, 0.4 * r, 0.2 * r, 0.05 * r); }, pal::White,
        LineThin + 1);
    FillFlat(
        cr, [r](cairo_t* k) { RoundRect(k, -0.55 * r, -0.3 * r, 1.1 * r, 0.72 * r, 0.12 * r); }, pal::White,
        LineThin + 1);
    FillFlat(
        cr, [r](cairo_t* k) { Circle(k, 0, 0.06 * r, 0.25 * r); }, pal::Sky, LineThin + 1);
    FillFlat(
        cr, [r](cairo_t* k) { Circle(k, 0.38 * r, -0.17 * r, 0.06 * r); }, pal::Yellow, 0);
}

void Clock(cairo_t* cr, double r) {
    FillFlat(
        cr, [r](cairo_t* k) { Circle(k, 0, 0, 0.5 * r); }, pal::White, LineThin + 1);
    StrokePath(
        cr,
        [r](cairo_t* k) {
            // Both hands are one path bent at the centre, which joins them there; the upright one
            // is the longer, 0.32 r against about 0.27 r.
            cairo_move_to(k, 0, -0.32 * r);
            cairo_line_to(k, 0, 0);
            cairo_line_to(k, 0.24 * r, 0.12 * r);
        },
        pal::Ink, 6);
}

// The tile or its mask. Both are 320 x 240, so the mask can be laid over the tile without an
// offset.
Image Tile(bool mask) {
    Image img(320, 240);
    cairo_t* cr = img.Cr();
    // The mask is just a translucent plate, set in 6 px from the sides of the tile's face and
    // level with its lower edge at y 226.
    if (mask) {
        FillFlat(
            cr, [](cairo_t* k) { RoundRect(k, 14, 14, 292, 212, 28); }, Hex(0x2b2340, 0.55), 0);
        return img;
    }
    RaisedPlate(
        cr, [](cairo_t* k, double dy) { RoundRect(k, 8, 6 + dy, 304, 220, 32); }, 8, pal::Cream,
        Hex(0x9b7bd6), 0.1);
    FillFlat(
        cr, [](cairo_t* k) { RoundRect(k, 24, 22, 272, 170, 20); }, Hex(0xdff4ff), 0);
    // The lowest 32 px of the window, 160 to 192, become the ground. The window's outline is
    // stroked afterwards, or this strip would paint over it.
    FillFlat(
        cr, [](cairo_t* k) { cairo_rectangle(k, 24, 160, 272, 32); }, pal::Lime, 0);
    StrokePath(
        cr, [](cairo_t* k) { RoundRect(k, 24, 22, 272, 170, 20); }, pal::Ink, LineThin);
    return img;
}

Image DeleteSign() {
    // Size 100 gives r = 40, so the cross reaches 14 px from the centre. The lambda is needed
    // because Cross takes a third parameter, and its default value is lost when a function is
    // passed as a callable.
    return RoundButton(
        pal::Red, [](cairo_t* c, double r) { Cross(c, r); }, 100);
}

Image BodyButton(int body) {
    Image img(360, 240);
    cairo_t* cr = img.Cr();
    // Indexed directly by `body`, with no check; DrawUi passes each value below BodyCount, so a
    // new body needs a colour added here.
    const Color colors[4] = {pal::Pink, pal::Lime, pal::Sky, pal::Yellow};
    RaisedPlate(
        cr, [](cairo_t* k, double dy) { RoundRect(k, 10, 8 + dy, 340, 214, 40); }, 10, colors[body],
        colors[body].Darker(0.35), 0.12);
    DrawCarThumbnail(cr, body, 180, 118, 300);
    return img;
}

// Cards for the levels there are and a few to come; level expN shows CardN-1.
constexpr int LevelCardCount = 12;

// `level` counts from 0. The sky, the hills and the sun are on each card, and in between comes the
// scene of that level, if it has one.
Image Card(int level) {
    Image img(340, 260);
    cairo_t* cr = img.Cr();
    // Used in rotation through level % 6, so level 8 has the sky of level 2.
    const Color skies[6] = {Hex(0x7fd4ff), Hex(0xffc8a8), Hex(0xb6f0d0),
                            Hex(0xc9b6ff), Hex(0x8fe3ff), Hex(0xffe08a)};
    RaisedPlate(
        cr, [](cairo_t* k, double dy) { RoundRect(k, 10, 8 + dy, 320, 234, 30); }, 10, pal::White, pal::Navy,
        0.1);
    cairo_save(cr);
    // The window, 26 to 314 by 24 to 194. RoundRect only adds the path and cairo_clip turns it
    // into a limit for all that follows up to the restore, so the scenes may draw past its edges.
    RoundRect(cr, 26, 24, 288, 170, 20);
    cairo_clip(cr);
    SetColor(cr, skies[level % 6]);
    cairo_paint(cr);
    // A little landscape of the level: hills, water or a loop by level.
    FillFlat(
        cr,
        [level](cairo_t* k) {
            // The outline's sides and base lie outside the clip (x 20 and 320, y 200), so just the
            // wavy top shows a line. `level` shifts the wave's phase, which gives each card its
            // own hills between y 124 and 176.
            cairo_move_to(k, 20, 200);
            for (int x = 20; x <= 320; x += 10)
                cairo_line_to(k, x, 150 - 26 * std::sin(x * 0.02 + level));
            cairo_line_to(k, 320, 200);
            cairo_close_path(k);
        },
        pal::Green, LineThin);
    // What each level holds: water, the loop, the lift bridge, the seesaw with its rock.
    if (level == 1)
        FillFlat(
            cr, [](cairo_t* k) { cairo_rectangle(k, 110, 150, 120, 50); }, Hex(0x4db8ff, 0.85), LineThin);
    // These level tests exclude one another, so their order does not matter; what matters is that
    // they come after the hills. Levels 0, 10 and 11 match none and keep the plain landscape.
    if (level == 2)
        StrokePath(
            cr, [](cairo_t* k) { Circle(k, 230, 110, 40); }, pal::Orange, 12);
    if (level == 3) {
        // Posts 12 px wide around x 190 and 280. Their inner edges are at 196 and 274, which is
        // exactly the span of the 78 px deck below.
        for (double x : {190.0, 280.0})
            FillFlat(
                cr, [x](cairo_t* k) { cairo_rectangle(k, x - 6, 60, 12, 110); }, pal::Orange, LineThin);
        FillFlat(
            cr, [](cairo_t* k) { cairo_rectangle(k, 196, 92, 78, 12); }, Hex(0x4db8ff), LineThin);
    }
    if (level == 4) {
        FillFlat(
            cr,
            [](cairo_t* k) {
                cairo_move_to(k, 215, 150);
                cairo_line_to(k, 235, 120);
                cairo_line_to(k, 255, 150);
                cairo_close_path(k);
            },
            Hex(0x9b6bff), LineThin);
        // The plank's midpoint is (235, 120), the tip of the support. Its right end is the lower
        // one, with the rock above it; moving either end means moving the other to keep the
        // balance point.
        StrokeLine(cr, 175, 106, 295, 134, pal::Yellow, 10);
        FillFlat(
            cr, [](cairo_t* k) { Circle(k, 280, 62, 14); }, Hex(0x9aa3b0), LineThin);
    }
    // The park: a spotted mushroom, balloons on strings and a big bubble.
    if (level == 8) {
        FillFlat(
            cr, [](cairo_t* k) { cairo_rectangle(k, 128, 118, 24, 40); }, pal::Cream, LineThin);
        // The cap follows the stem and covers its top. Cap, stem and the two spots at 126 and 154
        // are all symmetrical about x 140.
        FillFlat(
            cr, [](cairo_t* k) { Ellipse(k, 140, 116, 44, 26); }, pal::Red, LineThin);
        for (double x : {126.0, 154.0})
            FillFlat(
                cr, [x](cairo_t* k) { Circle(k, x, 108, 7); }, pal::White, 0);
        const Color colours[2] = {pal::Blue, pal::Yellow};
        for (int i = 0; i < 2; ++i) {
            double x = 236 + 30 * i, y = 70 + 14 * i;
            // The string begins 22 px below the balloon's centre, just under its 20 px
            // half-height, and trails 4 px to the left.
            StrokeLine(cr, x, y + 22, x - 4, y + 70, pal::Ink, 2);
            FillFlat(
                cr, [x, y](cairo_t* k) { Ellipse(k, x, y, 15, 20); }, colours[i], LineThin);
        }
        StrokePath(
            cr, [](cairo_t* k) { Circle(k, 200, 132, 26); }, Hex(0x7fd4ff), 4);
    }
    // The pond: fish in the water and a sweet hanging on a chain from its swing.
    if (level == 9) {
        // The water must come before the two fish, which lie inside it. It reaches y 196, and the
        // window's clip trims the last 2 px.
        FillFlat(
            cr, [](cairo_t* k) { Ellipse(k, 170, 170, 90, 26); }, Hex(0x4db8ff, 0.9), LineThin);
        FillFlat(
            cr, [](cairo_t* k) { Ellipse(k, 150, 170, 20, 11); }, Hex(0x9b6bff), LineThin);
        FillFlat(
            cr, [](cairo_t* k) { Ellipse(k, 200, 176, 11, 6); }, pal::Orange, LineThin);
        StrokePath(
            cr,
            [](cairo_t* k) {
                // Three separate lines in one stroke: two uprights at x 250 and 300 and a bar that
                // overhangs them by 6 px. The chain hangs from the middle, x 275.
                cairo_move_to(k, 250, 40);
                cairo_line_to(k, 250, 150);
                cairo_move_to(k, 300, 40);
                cairo_line_to(k, 300, 150);
                cairo_move_to(k, 244, 42);
                cairo_line_to(k, 306, 42);
            },
            pal::Orange, 7);
        StrokeLine(cr, 275, 44, 275, 92, pal::Grey, 4);
        Candy(cr, 275, 100, 0.5, pal::Pink);
    }
    if (level == 5) {
        // The river with the boat on it.
        FillFlat(
            cr, [](cairo_t* k) { cairo_rectangle(k, 90, 140, 200, 60); }, Hex(0x4db8ff, 0.9), LineThin);
        // The hull is painted over the water: its deck at 136 stands above the surface at 140 and
        // its bottom at 170 lies below it.
        FillShaded(
            cr,
            [](cairo_t* k) {
                cairo_move_to(k, 120, 136);
                cairo_line_to(k, 250, 136);
                cairo_curve_to(k, 244, 160, 230, 170, 210, 170);
                cairo_line_to(k, 156, 170);
                cairo_curve_to(k, 140, 170, 126, 160, 120, 136);
                cairo_close_path(k);
            },
            pal::Red, LineThin);
        FillFlat(
            cr, [](cairo_t* k) { RoundRect(k, 150, 112, 56, 26, 10); }, pal::Yellow, LineThin);
    }
    if (level == 6) {
        // The lock: the high road, the chamber's water and its gate.
        FillFlat(
            cr, [](cairo_t* k) { cairo_rectangle(k, 230, 100, 90, 100); }, pal::Brown, LineThin);
        // The water fills 150 to 230, right up to the road, with its surface 4 px below the road's
        // top. The gate is drawn after it and overlaps its left edge by 4 px.
        FillFlat(
            cr, [](cairo_t* k) { cairo_rectangle(k, 150, 104, 80, 96); }, Hex(0x4db8ff, 0.9), LineThin);
        FillShaded(
            cr, [](cairo_t* k) { RoundRect(k, 140, 70, 14, 130, 4); }, pal::Brown.Lighter(0.2), LineThin);
        FillFlat(
            cr, [](cairo_t* k) { RoundRect(k, 166, 80, 46, 22, 8); }, pal::Yellow, LineThin);
    }
    if (level == 7) {
        // The rope level: a gantry with a rope holding the striped gate, the rope snipped.
        FillFlat(
            cr, [](cairo_t* k) { cairo_rectangle(k, 250, 44, 10, 126); }, pal::Brown, LineThin);
        FillFlat(
            cr, [](cairo_t* k) { cairo_rectangle(k, 180, 40, 86, 10); }, pal::Brown, LineThin);
        StrokePath(
            cr,
            [](cairo_t* k) {
                // The rope stops at 74 and goes on at 84. The white line drawn last crosses x 205
                // at about y 79, the middle of that gap, and the lower piece ends on the gate's
                // top at 100.
                cairo_move_to(k, 205, 50);
                cairo_line_to(k, 205, 74);
                cairo_move_to(k, 205, 84);
                cairo_line_to(k, 205, 100);
            },
            pal::DarkBrown, 5);
        FillFlat(
            cr, [](cairo_t* k) { RoundRect(k, 196, 100, 18, 70, 5); }, pal::White, LineThin);
        // Stripes at y 108, 128 and 148, each 14 px wide on a gate of 18, which leaves 2 px of
        // white at either side.
        for (int i = 0; i < 3; ++i)
            FillFlat(
                cr, [i](cairo_t* k) { cairo_rectangle(k, 198, 108 + 20.0 * i, 14, 9); }, pal::Red, 0);
        StrokeLine(cr, 180, 86, 232, 72, pal::White, 4);
    }
    FillFlat(
        cr, [](cairo_t* k) { Circle(k, 70, 60, 20); }, pal::Yellow, LineThin);
    // Lifts the clip before the frame is stroked: the frame runs along the clip's edge, and the
    // outer half of its line would otherwise be cut off.
    cairo_restore(cr);
    StrokePath(
        cr, [](cairo_t* k) { RoundRect(k, 26, 24, 288, 170, 20); }, pal::Ink, LineThin);
    // The printed number is one higher than the index, so Card0 reads 1. It stands in the white
    // strip below the window.
    Text(cr, std::to_string(level + 1), "DejaVu Sans", 40, 170, 220, pal::Orange, 4);
    return img;
}

Image PageDot(bool on) {
    Image img(48, 48);
    cairo_t* cr = img.Cr();
    // Both states share one circle and outline, so changing from one to the other alters the
    // colour without moving the dot.
    FillShaded(
        cr, [](cairo_t* k) { Circle(k, 24, 24, 16); }, on ? pal::Yellow : pal::White.WithAlpha(0.7),
        LineThin + 1);
    return img;
}

Image Panel(int w, int h, const Color& c) {
    Image img(w, h);
    cairo_t* cr = img.Cr();
    // The height loses 28 px rather than 20 to make room for the drop: a 760 x 520 panel has its
    // face down to y 502 and its shadow down to 512.
    RaisedPlate(
        cr, [=](cairo_t* k, double dy) { RoundRect(k, 10, 10 + dy, w - 20, h - 28, 48); }, 10, c,
        c.Darker(0.3), 0.1);
    // The paler inner field keeps 24 px from the face on all four sides; its numbers have to
    // follow those of the plate above.
    FillFlat(
        cr, [=](cairo_t* k) { RoundRect(k, 34, 34, w - 68, h - 76, 32); }, pal::White.WithAlpha(0.75), 0);
    return img;
}

Image AnswerButton() {
    Image img(160, 160);
    cairo_t* cr = img.Cr();
    // The face ends at y 144 and the shadow at 152, within the 160 px picture. The number is not
    // drawn here, so one picture serves all the answers.
    RaisedPlate(
        cr, [](cairo_t* k, double dy) { RoundRect(k, 10, 10 + dy, 140, 134, 34); }, 8, pal::Orange,
        pal::Orange.Darker(0.3));
    return img;
}

Image AnswerSlot() {
    Image img(160, 160);
    cairo_t* cr = img.Cr();
    const double dash[] = {16, 10};
    // The dash is not reset, as this context belongs to the image and draws nothing after the
    // slot's outline.
    cairo_set_dash(cr, dash, 2, 0);
    StrokePath(
        cr, [](cairo_t* k) { RoundRect(k, 12, 12, 136, 136, 34); }, pal::Purple, 8);
    return img;
}

/// The hold bar under a held gate answer, and the fill that grows across it.
Image HoldBar() {
    Image img(150, 30);
    FillFlat(
        img.Cr(), [](cairo_t* k) { RoundRect(k, 3, 3, 144, 24, 12); }, pal::White, LineThin);
    return img;
}

Image HoldFill() {
    Image img(32, 16);
    // Plain colour up to the edges, with no outline or rounded corners, since those would be
    // distorted when the picture is stretched.
    SetColor(img.Cr(), pal::Green);
    cairo_paint(img.Cr());
    return img;
}

/// A store badge of the rating prompt: a dark plate with a shopping bag in the store's colour on
/// the left; the store's name is a text label beside it.
Image StoreBadge(const Color& bag) {
    Image img(340, 84);
    cairo_t* cr = img.Cr();
    FillFlat(
        cr, [](cairo_t* k) { RoundRect(k, 3, 3, 334, 78, 18); }, pal::Ink, 0);
    StrokePath(
        cr, [](cairo_t* k) { RoundRect(k, 6, 6, 328, 72, 15); }, pal::White.WithAlpha(0.55), 2);
    // The negative arc goes from the right end at (59, 32) over the top to (37, 32), giving the
    // handle's upper half. The bag is drawn next and starts at y 28, so it hides both ends.
    StrokePath(
        cr, [](cairo_t* k) { cairo_arc_negative(k, 48, 32, 11, 0, 3.14159265); }, bag.Lighter(0.4), 5);
    FillShaded(
        cr, [](cairo_t* k) { RoundRect(k, 26, 28, 44, 40, 8); }, bag, LineThin, 0.2);
    FillFlat(
        cr,
        [](cairo_t* k) {
            // The triangle spans 42 to 58 by 38 to 58, which puts its box right at the bag's
            // centre, (48, 48).
            cairo_move_to(k, 42, 38);
            cairo_line_to(k, 58, 48);
            cairo_line_to(k, 42, 58);
            cairo_close_path(k);
        },
        pal::White, 0);
    return img;
}

/// The backdrop of a saved car picture: sky, far hills, a meadow and the studio's floor line.
Image PictureBackdrop() {
    Image img(1024, 640);
    cairo_t* cr = img.Cr();
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, 640);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.50, 0.80, 1.0);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.88, 0.96, 1.0);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    // Naming std::tuple on the first element fixes the list's type as three doubles; the other
    // braces are converted to it. Each entry is a cloud's centre and radius.
    for (auto [x, y, r] : {std::tuple{150.0, 110.0, 46.0}, {610.0, 80.0, 38.0}, {880.0, 140.0, 42.0}})
        FillFlat(
            cr,
            // Copies: clang 14 cannot capture structured bindings themselves.
            [x = x, y = y, r = r](cairo_t* k) {
                // The side puffs are smaller and hang lower than the middle one: for r = 46 at
                // (150, 110) they are 36.8 at (196, 120) and 32.2 at (104, 124).
                Circle(k, x, y, r);
                Circle(k, x + r, y + 10, r * 0.8);
                Circle(k, x - r, y + 14, r * 0.7);
            },
            pal::White, 0);
    FillFlat(
        cr,
        [](cairo_t* k) {
            cairo_move_to(k, 0, 470);
            // The crest stays between y 390 and 470, so the meadow that starts at 500 always has
            // some of the hill showing above it. 1024 is a multiple of 16, so the line ends
            // exactly at the right edge.
            for (int x = 0; x <= 1024; x += 16)
                cairo_line_to(k, x, 430 - 40 * std::sin(x * 0.006 + 1.0));
            cairo_line_to(k, 1024, 640);
            cairo_line_to(k, 0, 640);
            cairo_close_path(k);
        },
        pal::Lime, 0);
    // Wider than the picture and reaching below it, so that of the outline just the top line at y
    // 500 remains, as the floor line.
    FillFlat(
        cr, [](cairo_t* k) { cairo_rectangle(k, -10, 500, 1044, 150); }, pal::Green, LineWorld);
    return img;
}

// The "Loading" scene is laid out on a 1024 x 768 picture (100 pixels a unit, centred on the
// camera) but kept as pieces: it is on screen while a level's sheets come in, so it must cost little.
constexpr int LoadingW = 1024, LoadingH = 768;
// Rows of the ground's wavy edge (its line included); above is sky only, below green only.
constexpr int LoadingEdgeTop = 504, LoadingEdgeBottom = 576;
// The part of the picture the car and its shadow cover.
constexpr int LoadingCarX = 292, LoadingCarY = 360, LoadingCarW = 440, LoadingCarH = 236;

/// The sky and the ground of the "Loading" picture, without the car and the dots.
Image LoadingBackdrop() {
    Image img(LoadingW, LoadingH);
    cairo_t* cr = img.Cr();
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, LoadingH);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.55, 0.82, 1.0);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.85, 0.95, 1.0);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    FillFlat(
        cr,
        [](cairo_t* k) {
            cairo_move_to(k, 0, 560);
            for (int x = 0; x <= 1024; x += 16)
                cairo_line_to(k, x, 540 - 30 * std::sin(x * 0.008));
            cairo_line_to(k, 1024, 768);
            cairo_line_to(k, 0, 768);
            cairo_close_path(k);
        },
        pal::Green, LineWorld);
    return img;
}

/// Rows [top, top + h) of columns [left, left + w) of `from`, every `step`th row.
Image CutOut(const Image& from, int left, int top, int w, int h, int step = 1) {
    // Rounds up, so that a last incomplete step still gets its row: h = 10 with step 4 takes rows
    // 0, 4 and 8, three in all.
    Image piece(w, (h + step - 1) / step);
    for (int row = 0; row * step < h; ++row) {
        // A clip can only be narrowed, so each row needs its own save and restore; otherwise the
        // second row's clip would be empty.
        cairo_save(piece.Cr());
        cairo_rectangle(piece.Cr(), 0, row, w, 1);
        cairo_clip(piece.Cr());
        // Places the source so that row top + row * step falls on output row `row`. With top 0,
        // step 4 and row 3 the offset is 3 - 0 - 12 = -9, which brings source row 12 to row 3.
        // Whole-pixel offsets mean nothing is blended.
        cairo_set_source_surface(piece.Cr(), from.Surface(), -left, row - top - row * step);
        cairo_paint(piece.Cr());
        cairo_restore(piece.Cr());
    }
    return piece;
}

Atlas Loading() {
    Atlas sheet("Textures/UI/Loading");
    sheet.SetNote("The \"Loading\" scene's picture in pieces, laid out on 1024 x 768 by the scene: Sky (a "
                  "column of the sky's colours, one row in four, stretched across), EdgeLeft and EdgeRight "
                  "(the ground's wavy edge, each a little over half of the width), Ground (the green below "
                  "it, stretched), "
                  "Car (the red car with its driver and shadow) and Dot (one of the three dots).");
    // The backdrop is drawn once at full size and then cut up, so the pieces match where they
    // meet.
    const Image backdrop = LoadingBackdrop();
    // The pieces overlap a little, the sky and the green under the opaque edge and the two halves of
    // the edge over each other, so that no seam shows where a filtered border meets the next piece.
    constexpr int Overlap = 8;
    // The sky changes by less than a step of colour in four rows: a quarter of them is enough.
    sheet.Add("Sky", CutOut(backdrop, 0, 0, 4, LoadingEdgeTop + Overlap, 4));
    // halfW is 516, so the right half starts at column 508 and the two halves share columns 508 to
    // 515, the 8 of Overlap.
    const int edgeH = LoadingEdgeBottom - LoadingEdgeTop, halfW = LoadingW / 2 + Overlap / 2;
    sheet.Add("EdgeLeft", CutOut(backdrop, 0, LoadingEdgeTop, halfW, edgeH));
    sheet.Add("EdgeRight", CutOut(backdrop, LoadingW - halfW, LoadingEdgeTop, halfW, edgeH));
    sheet.Add("Ground", CutOut(backdrop, 0, LoadingH - 4, 4, 4));
    Image car(LoadingCarW, LoadingCarH);
    // The position is given in the coordinates of the full 1024 x 768 layout, less the corner of
    // this piece: (512, 470) becomes (220, 110). Moving the car means changing the piece's
    // constants as well.
    DrawCarThumbnail(car.Cr(), 0, 512 - LoadingCarX, 470 - LoadingCarY, 420);
    sheet.Add("Car", std::move(car));
    Image dot(40, 40);
    // Radius 16 plus half of the 4 px outline makes 18, which leaves 2 px clear around the dot.
    FillShaded(
        dot.Cr(), [](cairo_t* k) { Circle(k, 20, 20, 16); }, pal::Yellow, LineThin + 1);
    sheet.Add("Dot", std::move(dot));
    return sheet;
}

} // namespace

// Builds one sheet after another; each is filled completely before it is handed to Save. The names
// given to Add are the ones the notes list, so the two have to be changed together.
void DrawUi(Output& out) {
    // The home button is all a level shows of the buttons: a sheet of its own spares every level
    // the whole button sheet.
    Atlas hud("Textures/UI/Hud");
    hud.SetNote("The home button over every level, 160 x 160: Home (closed look `_LockSprite`) and HomeOpen "
                "(`_UnlockSprite`).");
    // The two looks differ in the plate's colour and in the flag that opens the door; size and
    // position are the same, so they can replace each other in place.
    hud.Add("Home", RoundButton(pal::Orange, [](cairo_t* c, double r) { House(c, r, false); }));
    hud.Add("HomeOpen", RoundButton(pal::Yellow, [](cairo_t* c, double r) { House(c, r, true); }));
    out.Save(hud);

    Atlas buttons("Textures/UI/Buttons");
    buttons.SetNote(
        "Round buttons, 160 x 160 unless noted: Next, Previous, Finish, Add, Delete, DeleteOn (delete mode "
        "shown), Close, Ok, Play (title, 240 x 240), Later, Rate, Privacy, Contact, Camera (save a car's "
        "picture), and the small Delete sign of a tile (DeleteSign, 100 x 100).");
    buttons.Add("Next", RoundButton(pal::Green, [](cairo_t* c, double r) { Arrow(c, r, true); }));
    buttons.Add("Previous", RoundButton(pal::Green, [](cairo_t* c, double r) { Arrow(c, r, false); }));
    buttons.Add("Finish", RoundButton(pal::Blue, [](cairo_t* c, double r) { Flag(c, r); }));
    buttons.Add("Add", RoundButton(pal::Green, [](cairo_t* c, double r) { Plus(c, r); }));
    // The same bin twice; the plate turning from grey to red is what shows that delete mode is on.
    buttons.Add("Delete", RoundButton(pal::Grey, [](cairo_t* c, double r) { Bin(c, r); }));
    buttons.Add("DeleteOn", RoundButton(pal::Red, [](cairo_t* c, double r) { Bin(c, r); }));
    buttons.Add("Close", RoundButton(pal::Red, [](cairo_t* c, double r) { Cross(c, r); }));
    buttons.Add("Ok", RoundButton(pal::Green, [](cairo_t* c, double r) { Tick(c, r); }));
    // The size argument of 240 makes r = 110, and the icon and its plate grow with it; the drop
    // and the outlines keep their pixel widths.
    buttons.Add("Play", RoundButton(
                            pal::Orange, [](cairo_t* c, double r) { PlayIcon(c, r); }, 240));
    buttons.Add("Later", RoundButton(pal::Sky, [](cairo_t* c, double r) { Clock(c, r); }));
    buttons.Add("Rate", RoundButton(pal::Purple, [](cairo_t* c, double r) { StarIcon(c, r); }));
    buttons.Add("Privacy", RoundButton(pal::Teal, [](cairo_t* c, double r) { ShieldIcon(c, r); }));
    buttons.Add("Contact", RoundButton(pal::Pink, [](cairo_t* c, double r) { MailIcon(c, r); }));
    buttons.Add("DeleteSign", DeleteSign());
    buttons.Add("Camera", RoundButton(pal::Blue, [](cairo_t* c, double r) { CameraIcon(c, r); }));
    out.Save(buttons);

    Atlas garage("Textures/UI/Garage");
    garage.SetNote(
        "Garage tile (Tile; the photo car sits in its window), TileMask (`_Mask`, shown in delete mode), "
        "body-selection buttons CarButton0..3 (one per body ID), level cards Card0..11 (a level map names "
        "its card), page dots "
        "Dot and DotOn.");
    garage.Add("Tile", Tile(false));
    garage.Add("TileMask", Tile(true));
    // The number in the name is also the body ID given to BodyButton, so the order of the bodies
    // decides which picture each name stands for.
    for (int i = 0; i < BodyCount; ++i)
        garage.Add("CarButton" + std::to_string(i), BodyButton(i));
    for (int i = 0; i < LevelCardCount; ++i)
        garage.Add("Card" + std::to_string(i), Card(i));
    garage.Add("Dot", PageDot(false));
    garage.Add("DotOn", PageDot(true));
    out.Save(garage);

    Atlas popups("Textures/UI/Popups");
    popups.SetNote(
        "Popups: GatePanel (parental gate, the sum is a text label on it), AnswerButton (the three "
        "answers, the number is a label), AnswerSlot (`_QuePos`), ConfirmPanel (leave the level?), "
        "RatePanel, Star, Dim (a dark veil stretched over the screen behind a popup), HoldBar and "
        "HoldFill (the gate's hold bar and the fill stretched across it), the rating prompt's store "
        "badges StoreGoogle, StoreAmazon, StoreHuaWei (the store's name is a label on them).");
    popups.Add("GatePanel", Panel(760, 520, pal::Sky));
    popups.Add("AnswerButton", AnswerButton());
    popups.Add("AnswerSlot", AnswerSlot());
    popups.Add("ConfirmPanel", Panel(600, 400, pal::Yellow));
    popups.Add("RatePanel", Panel(640, 440, pal::Pink));
    {
        // The star's centre is 4 px below the middle of the picture. The block ends the local
        // image's life right after it is moved into the sheet.
        Image star(120, 120);
        FillShaded(
            star.Cr(), [](cairo_t* k) { Star(k, 60, 64, 54, 24, 5); }, pal::Yellow, LineWorld);
        popups.Add("Star", std::move(star));
    }
    {
        Image dim(128, 128); // fine enough that a screen-sized veil is drawn as one quad, without seams
        // The veil has the outline's ink colour at 60 percent, so what lies behind a popup is
        // darkened but still visible.
        SetColor(dim.Cr(), Hex(0x2b2340, 0.6));
        cairo_paint(dim.Cr());
        popups.Add("Dim", std::move(dim));
    }
    popups.Add("HoldBar", HoldBar());
    popups.Add("HoldFill", HoldFill());
    // The three badges differ in the bag's colour alone.
    popups.Add("StoreGoogle", StoreBadge(pal::Green));
    popups.Add("StoreAmazon", StoreBadge(pal::Orange));
    popups.Add("StoreHuaWei", StoreBadge(pal::Red));
    out.Save(popups);
    out.Save(Loading());
    // Goes out as a picture of its own rather than as a piece of a sheet.
    out.Picture("Textures/UI/PictureBackdrop", PictureBackdrop(), "the backdrop of a saved car picture");
}

} // namespace art
