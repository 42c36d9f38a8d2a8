// Mechanisms of the levels (bridges, lifts, springs, seesaw, magnets, pads, boat, lock, doors,
// rocket pickups, pipes, the levitation zone) and the small effect sprites of the particles.
#include "Art.h"

#include <cmath>

namespace art {
namespace {

// The corner radius is capped at half the height less 3, so a board under 30 pixels high still
// gets round ends; the heights used below (40, 44 and 50) all get 12. Bolts start 24 from the left
// and repeat every 64 while more than 12 pixels remain: a 400 wide board gets six, at x 24 to 344,
// so the spacing is not centred.
Image Plank(int w, int h, const Color& c, bool bolts) {
    Image img(w, h);
    cairo_t* cr = img.Cr();
    FillShaded(
        cr, [=](cairo_t* k) { RoundRect(k, 3, 3, w - 6, h - 6, std::min(12, h / 2 - 3)); }, c, LineWorld);
    if (bolts)
        for (int x = 24; x < w - 12; x += 64)
            FillFlat(
                cr, [=](cairo_t* k) { Circle(k, x, h / 2.0, 5); }, pal::Grey, 2.5);
    return img;
}

Image Post() {
    Image img(64, 300);
    cairo_t* cr = img.Cr();
    FillShaded(
        cr, [](cairo_t* k) { RoundRect(k, 8, 4, 48, 292, 10); }, pal::Grey, LineWorld);
    for (int y = 40; y < 290; y += 60)
        StrokePath(
            cr,
            [y](cairo_t* k) {
                cairo_move_to(k, 12, y);
                cairo_line_to(k, 52, y + 30);
            },
            pal::DarkGrey, 4);
    return img;
}

Image Pulley() {
    Image img(110, 110);
    cairo_t* cr = img.Cr();
    FillShaded(
        cr, [](cairo_t* k) { Circle(k, 55, 55, 50); }, pal::Orange, LineWorld);
    // A darker disc of radius 34 on the body of radius 50 leaves an orange rim 16 wide, where a
    // rope would run.
    FillFlat(
        cr, [](cairo_t* k) { Circle(k, 55, 55, 34); }, pal::Orange.Darker(0.2), LineThin);
    // Four spokes, a quarter turn apart, run from the centre to radius 34, just reaching the edge
    // of the darker disc. Change both 34s together or the spokes stop short or cross the rim.
    for (int i = 0; i < 4; ++i) {
        const double a = i * M_PI / 2;
        StrokePath(
            cr,
            [a](cairo_t* k) {
                cairo_move_to(k, 55, 55);
                cairo_line_to(k, 55 + 34 * std::cos(a), 55 + 34 * std::sin(a));
            },
            pal::Ink, 6);
    }
    // The hub goes on last, to cover the point where the spokes meet.
    FillShaded(
        cr, [](cairo_t* k) { Circle(k, 55, 55, 12); }, pal::Grey, LineThin + 1);
    return img;
}

Image Gate() {
    Image img(36, 180);
    cairo_t* cr = img.Cr();
    FillShaded(
        cr, [](cairo_t* k) { RoundRect(k, 4, 4, 28, 172, 10); }, pal::White, LineWorld);
    // Five red bands, 17 high and 34 apart, leave equal white gaps: the first covers y 14 to 31,
    // the last y 150 to 167, inside the body that ends at 176.
    for (int y = 0; y < 5; ++y)
        FillFlat(
            cr, [y](cairo_t* k) { cairo_rectangle(k, 6, 14 + 34.0 * y, 24, 17); }, pal::Red, 0);
    // The same rounded outline is stroked a second time so that it ends up on top of the red
    // bands. Its numbers must match the body above, or two outlines show.
    StrokePath(
        cr, [](cairo_t* k) { RoundRect(k, 4, 4, 28, 172, 10); }, pal::Ink, LineWorld);
    return img;
}

Image Coil() {
    Image img(64, 28);
    cairo_t* cr = img.Cr();
    // The ring is stroked twice along one ellipse: 9 wide in ink, then 5 wide in yellow, which
    // leaves a 2 pixel ink edge on both sides. The wide stroke reaches 30.5 by 13.5 from the
    // centre and so just fits the 64 x 28 picture.
    StrokePath(
        cr, [](cairo_t* k) { Ellipse(k, 32, 14, 26, 9); }, pal::Ink, 9);
    StrokePath(
        cr, [](cairo_t* k) { Ellipse(k, 32, 14, 26, 9); }, pal::Yellow, 5);
    return img;
}

Image SeesawPivot() {
    Image img(130, 110);
    cairo_t* cr = img.Cr();
    FillShaded(
        cr,
        [](cairo_t* k) {
            RoundedPolygon(k, {{65, 8}, {124, 104}, {6, 104}}, 12);
        },
        pal::Purple, LineWorld);
    FillFlat(
        cr, [](cairo_t* k) { Circle(k, 65, 30, 10); }, pal::Grey, LineThin);
    return img;
}

Image RockBall() {
    Image img(110, 110);
    cairo_t* cr = img.Cr();
    FillShaded(
        cr, [](cairo_t* k) { Circle(k, 55, 55, 50); }, pal::Grey.Darker(0.1), LineWorld);
    FillFlat(
        cr,
        [](cairo_t* k) {
            Ellipse(k, 40, 64, 10, 7);
            Ellipse(k, 70, 44, 8, 6);
            Ellipse(k, 72, 76, 6, 5);
        },
        pal::DarkGrey, 0);
    return img;
}

Image MagnetTrack() {
    // Tiles horizontally: red and white magnet stripes on a steel band.
    const int w = 256, h = 56;
    // One period is 32 pixels of red and 32 of white, so 256 holds four whole pairs and the white
    // at the right end meets the red of the next tile. Keep the width a multiple of 64, or the
    // stripes break at the seam.
    Image img(w, h);
    cairo_t* cr = img.Cr();
    // The band covers the full width and is filled without an outline, since an outline would draw
    // a vertical line at each seam. The stripes, y 10 to 46, leave 4 pixels of steel above and
    // below inside y 6 to 50.
    FillFlat(
        cr, [=](cairo_t* k) { cairo_rectangle(k, 0, 6, w, h - 12); }, pal::Grey, 0);
    for (int x = 0; x < w; x += 64) {
        FillFlat(
            cr, [=](cairo_t* k) { cairo_rectangle(k, x, 10, 32, h - 20); }, pal::Red, 0);
        FillFlat(
            cr, [=](cairo_t* k) { cairo_rectangle(k, x + 32, 10, 32, h - 20); }, pal::White, 0);
    }
    // The top and bottom edges are drawn as two open lines rather than one rectangle, again to
    // keep the tile's left and right sides free of ink.
    StrokePath(
        cr,
        [=](cairo_t* k) {
            cairo_move_to(k, 0, 6);
            cairo_line_to(k, w, 6);
        },
        pal::Ink, 5);
    StrokePath(
        cr,
        [=](cairo_t* k) {
            cairo_move_to(k, 0, h - 6);
            cairo_line_to(k, w, h - 6);
        },
        pal::Ink, 5);
    return img;
}

Image AccPad() {
    Image img(220, 44);
    cairo_t* cr = img.Cr();
    FillShaded(
        cr, [](cairo_t* k) { RoundRect(k, 3, 3, 214, 38, 12); }, pal::DarkGrey, LineWorld, 0.3, false);
    for (int i = 0; i < 4; ++i) {
        const double x = 26 + 48.0 * i;
        FillFlat(
            cr,
            [x](cairo_t* k) {
                // The last point, 8 pixels in from the back edge, notches the shape into an
                // arrowhead with its tip at x + 22, so the pad reads as pointing right. The four
                // tips fall at x 48, 96, 144 and 192.
                Polygon(k, {{x, 10}, {x + 22, 22}, {x, 34}, {x + 8, 22}});
            },
            pal::Yellow, 2.5);
    }
    return img;
}

Image Boat() {
    Image img(440, 170);
    cairo_t* cr = img.Cr();
    FillShaded(
        cr,
        [](cairo_t* k) {
            // The hull runs clockwise from the top left: along the deck line, down the curved bow,
            // back along the flat bottom at y 164 and up the stern. The two curves end exactly
            // where the straight lines begin, which keeps the outline free of steps.
            cairo_move_to(k, 6, 60);
            cairo_line_to(k, 434, 60);
            cairo_curve_to(k, 420, 130, 380, 164, 320, 164);
            cairo_line_to(k, 110, 164);
            cairo_curve_to(k, 60, 164, 20, 130, 6, 60);
            cairo_close_path(k);
        },
        pal::Red, LineWorld);
    // Sized to the hull: at the stripe's lower edge, y 102, the curved sides have come in to about
    // x 20 and 420, so a longer or lower stripe would stick out.
    FillFlat(
        cr, [](cairo_t* k) { cairo_rectangle(k, 20, 88, 400, 14); }, pal::White, 0);
    // Five portholes, 55 apart from x 110 to 330, centred on x 220, the middle of the picture.
    for (int i = 0; i < 5; ++i)
        FillFlat(
            cr, [i](cairo_t* k) { Circle(k, 110 + 55.0 * i, 124, 10); }, pal::Sky, LineThin);
    // The deck plank is drawn after the hull because it covers y 48 to 68 and so hides the hull's
    // straight top edge at y 60.
    FillShaded(
        cr, [](cairo_t* k) { RoundRect(k, 2, 48, 436, 20, 8); }, pal::Brown, LineWorld);
    return img;
}

Image LockDoor() {
    Image img(60, 320);
    cairo_t* cr = img.Cr();
    FillShaded(
        cr, [](cairo_t* k) { RoundRect(k, 4, 4, 52, 312, 8); }, pal::Brown, LineWorld);
    for (int y = 40; y < 300; y += 56)
        FillFlat(
            cr, [y](cairo_t* k) { cairo_rectangle(k, 4, y, 52, 8); }, pal::DarkGrey, 2);
    return img;
}

Image DoorWing() {
    Image img(40, 220);
    cairo_t* cr = img.Cr();
    FillShaded(
        cr, [](cairo_t* k) { RoundRect(k, 4, 4, 32, 212, 10); }, pal::Teal, LineWorld);
    FillFlat(
        cr,
        [](cairo_t* k) {
            Circle(k, 20, 30, 7);
            Circle(k, 20, 190, 7);
        },
        pal::Grey, 2.5);
    return img;
}

Image RocketPickup() {
    Image img(130, 130);
    cairo_t* cr = img.Cr();
    // A warm glow that fades to nothing at radius 62, the same radius as the circle filled with
    // it, so no rim shows. The context keeps its own reference to the pattern, which is why the
    // pattern can be destroyed right after the fill.
    cairo_pattern_t* g = cairo_pattern_create_radial(65, 65, 10, 65, 65, 62);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.95, 0.5, 0.9);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.8, 0.2, 0);
    cairo_set_source(cr, g);
    Circle(cr, 65, 65, 62);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // From here on the rocket is drawn around the origin with its nose along +x. Cairo's y axis
    // points down, so the negative angle tips the nose up and to the right: the tip at (48, 0)
    // lands near (99, 31). The transform is never undone, so anything added after the rocket is
    // turned too.
    cairo_translate(cr, 65, 65);
    cairo_rotate(cr, -M_PI / 4);
    FillShaded(
        cr,
        [](cairo_t* k) {
            // The tail fins come before the body, which then covers their inner part from x -30
            // onward.
            Polygon(k, {{-40, -18}, {-24, 0}, {-40, 18}});
        },
        pal::Yellow, LineThin + 1);
    FillShaded(
        cr,
        [](cairo_t* k) {
            cairo_move_to(k, -30, -14);
            cairo_line_to(k, 20, -14);
            cairo_curve_to(k, 36, -14, 46, -4, 48, 0);
            cairo_curve_to(k, 46, 4, 36, 14, 20, 14);
            cairo_line_to(k, -30, 14);
            cairo_close_path(k);
        },
        pal::Red, LineThin + 1);
    FillFlat(
        cr, [](cairo_t* k) { Circle(k, 6, 0, 7); }, pal::Sky, 2.5);
    return img;
}

// A glass pipe: green rims along its top and bottom, the car and the water seen through the glass
// between them. The end is a collar ring on the mouth (facing left).
void PipeGlass(cairo_t* cr, double x0, double x1, double top, double bottom) {
    // The glass is a thin tint with alpha 0.22, so whatever a scene draws behind the pipe stays
    // visible. The highlight and rims follow on top of it.
    cairo_set_source_rgba(cr, 0.75, 0.95, 0.85, 0.22);
    cairo_rectangle(cr, x0, top, x1 - x0, bottom - top);
    cairo_fill(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
    cairo_rectangle(cr, x0, top + 16, x1 - x0, 8);
    cairo_fill(cr);
    // Both rims lie inside the given height, at top to top + 12 and bottom - 12 to bottom, so they
    // narrow the clear glass by 24 pixels in all.
    for (double y : {top, bottom - 12})
        FillFlat(
            cr, [=](cairo_t* k) { cairo_rectangle(k, x0, y, x1 - x0, 12); }, pal::Green, 0);
    // Only the long edges are inked; a line across x0 or x1 would show at every joint when the
    // body is tiled.
    for (double y : {top, bottom})
        StrokePath(
            cr,
            [=](cairo_t* k) {
                cairo_move_to(k, x0, y);
                cairo_line_to(k, x1, y);
            },
            pal::Ink, LineWorld);
}

// The body's glass spans the full 256 pixels so copies join edge to edge. The end starts its glass
// at x 30, behind the collar that covers x 6 to 46, so the collar must be drawn after it to hide
// the cut. In both pictures the glass is centred in height, at 55 of 110 and 75 of 150.
Image Pipe(bool end) {
    Image img(end ? 130 : 256, end ? 150 : 110);
    cairo_t* cr = img.Cr();
    if (end) {
        PipeGlass(cr, 30, 128, 20, 130);
        FillShaded(
            cr, [](cairo_t* k) { RoundRect(k, 6, 6, 40, 138, 12); }, pal::Green.Lighter(0.15), LineWorld);
        FillFlat(
            cr, [](cairo_t* k) { Ellipse(k, 26, 75, 10, 56); }, pal::Ink.WithAlpha(0.3), 0);
    } else {
        PipeGlass(cr, 0, 256, 10, 100);
    }
    return img;
}

Image Levitation() {
    Image img(256, 256);
    cairo_t* cr = img.Cr();
    // The gradient line runs from the bottom (y 256) to the top, so the violet is strongest at the
    // bottom, alpha 0.45, and gone at the top edge.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 256, 0, 0);
    cairo_pattern_add_color_stop_rgba(g, 0, 0.6, 0.4, 1, 0.45);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.6, 0.4, 1, 0.0);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    // Each row is a bubble's centre x, centre y and radius.
    const double bubbles[][3] = {{40, 200, 10}, {90, 150, 7}, {140, 210, 12},
                                 {200, 120, 8}, {60, 80, 6},  {180, 40, 5}};
    for (const auto& b : bubbles)
        StrokePath(
            cr, [b](cairo_t* k) { Circle(k, b[0], b[1], b[2]); }, pal::White.WithAlpha(0.8), 3);
    return img;
}

// Effects: soft, mostly white so the particle colour tints them.
Image Puff() {
    Image img(96, 96);
    cairo_t* cr = img.Cr();
    FillFlat(
        cr,
        [](cairo_t* k) {
            Circle(k, 36, 54, 26);
            Circle(k, 58, 40, 28);
            Circle(k, 62, 64, 22);
        },
        Hex(0xf2f2f8), 0);
    // Stroking the three whole circles after the fill leaves arcs inside the cloud where they
    // overlap, which read as folds. Keep both lists of circles the same.
    StrokePath(
        cr,
        [](cairo_t* k) {
            Circle(k, 36, 54, 26);
            Circle(k, 58, 40, 28);
            Circle(k, 62, 64, 22);
        },
        Hex(0xc9cbe0), 3);
    return img;
}

// Both kinds are white and reach alpha 0 at the rim, and the corners beyond it stay clear because
// a gradient keeps its last stop. The soft one drops to 0.7 at a fifth of the radius and then
// fades slowly; the hard one stays solid to 0.7 of it, which is 11.2 of 16 pixels for a size of
// 32.
Image Dot(int size, bool soft) {
    Image img(size, size);
    cairo_t* cr = img.Cr();
    const double c = size / 2.0;
    cairo_pattern_t* g = cairo_pattern_create_radial(c, c, 0, c, c, c);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 1);
    cairo_pattern_add_color_stop_rgba(g, soft ? 0.2 : 0.7, 1, 1, 1, soft ? 0.7 : 1);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    return img;
}

Image Spark() {
    Image img(64, 64);
    cairo_t* cr = img.Cr();
    FillFlat(
        cr, [](cairo_t* k) { Star(k, 32, 32, 30, 7, 4); }, pal::White, 0);
    return img;
}

Image Drop() {
    Image img(32, 48);
    cairo_t* cr = img.Cr();
    FillFlat(
        cr,
        [](cairo_t* k) {
            // From the tip down the right side to (30, 34), then the arc from 0 to pi, which
            // passes through the bottom at y 48 because y points down, and back up from (2, 34).
            // The curve ends must stay 14 from the arc's centre, or cairo joins them with a
            // straight line.
            cairo_move_to(k, 16, 2);
            cairo_curve_to(k, 22, 18, 30, 26, 30, 34);
            cairo_arc(k, 16, 34, 14, 0, M_PI);
            cairo_curve_to(k, 2, 26, 10, 18, 16, 2);
            cairo_close_path(k);
        },
        pal::White, 0);
    return img;
}

// 0 is a strip, 1 a disc, and any other value a triangle.
Image Confetti(int kind) {
    Image img(24, 24);
    cairo_t* cr = img.Cr();
    if (kind == 0)
        FillFlat(
            cr, [](cairo_t* k) { cairo_rectangle(k, 4, 8, 16, 8); }, pal::White, 0);
    else if (kind == 1)
        FillFlat(
            cr, [](cairo_t* k) { Circle(k, 12, 12, 8); }, pal::White, 0);
    else
        FillFlat(
            cr,
            [](cairo_t* k) {
                Polygon(k, {{12, 2}, {22, 20}, {2, 20}});
            },
            pal::White, 0);
    return img;
}

} // namespace

// Builds each sheet in memory first and saves it once its last picture is added, so a new picture
// must be added before the loop that saves the sheets. The notes list the pictures by name and
// need updating along with them.
void DrawMechanisms(Output& out) {
    // Sheets by use: the pieces several levels build with, then each level's own machine.
    Atlas common("Textures/Mechanisms");
    common.SetNote("Pieces several levels build with: Plank (tipping plank, 4 units), Deck (spring bridge "
                   "deck), Post, AccPad (accelerator, pointing right).");
    Atlas lift("Textures/Mechanisms/Lift");
    lift.SetNote("The lift bridge: LiftPlatform, LiftGate, Pulley, Coil (one spring coil).");
    Atlas seesaw("Textures/Mechanisms/Seesaw");
    seesaw.SetNote("SeesawBeam, SeesawPivot, RockBall and MagnetTrack (tiles horizontally).");
    Atlas water("Textures/Mechanisms/Water");
    water.SetNote("The water levels' machines: Boat, LockDoor (canal lock gate), DoorWing (swing door), "
                  "PipeEnd and PipeBody (tiles horizontally).");
    Atlas spare("Textures/Mechanisms/Spare");
    spare.SetNote("Drawn for mechanisms no level places yet: RocketPickup, Levitation (zone overlay).");
    // Deck, lift platform and seesaw beam are this same board in other sizes and colours. At 100
    // pixels per world unit, 400 pixels make the 4 units the note promises.
    common.Add("Plank", Plank(400, 40, pal::Sand, true));
    common.Add("Deck", Plank(420, 44, pal::Orange, true));
    lift.Add("LiftPlatform", Plank(320, 50, pal::Blue, true));
    seesaw.Add("SeesawBeam", Plank(520, 40, pal::Yellow, true));
    lift.Add("LiftGate", Gate());
    common.Add("Post", Post());
    lift.Add("Pulley", Pulley());
    lift.Add("Coil", Coil());
    seesaw.Add("SeesawPivot", SeesawPivot());
    seesaw.Add("RockBall", RockBall());
    seesaw.Add("MagnetTrack", MagnetTrack());
    common.Add("AccPad", AccPad());
    water.Add("Boat", Boat());
    water.Add("LockDoor", LockDoor());
    water.Add("DoorWing", DoorWing());
    spare.Add("RocketPickup", RocketPickup());
    water.Add("PipeBody", Pipe(false));
    water.Add("PipeEnd", Pipe(true));
    spare.Add("Levitation", Levitation());
    // The list holds pointers because a list of the sheets themselves would copy each one.
    for (const Atlas* sheet : {&common, &lift, &seesaw, &water, &spare})
        out.Save(*sheet);

    Atlas fx("Textures/Effects");
    fx.SetNote(
        "Particle sprites, white so the particle colour tints them: Puff (smoke), Glow, PaintDot, Spark, "
        "Drop (water), Confetti0..2.");
    fx.Add("Puff", Puff());
    // Glow and PaintDot share one function: a large soft dot and a small one with a firm edge.
    fx.Add("Glow", Dot(64, true));
    fx.Add("PaintDot", Dot(32, false));
    fx.Add("Spark", Spark());
    fx.Add("Drop", Drop());
    for (int i = 0; i < 3; ++i)
        fx.Add("Confetti" + std::to_string(i), Confetti(i));
    out.Save(fx);
}

} // namespace art
