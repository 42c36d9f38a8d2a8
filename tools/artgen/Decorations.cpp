// Decorations the child sticks on a car: top lights, rockets with their flame frames, exhaust
// pipes (smokes), props, and the car's boost flame.
#include "Art.h"

#include <cmath>

namespace art {
namespace {

// kind must be 0 to 3, as it indexes colors without a check. The plate is drawn first so that the
// lamp stands over its upper edge. The light bar ignores c and uses two fixed colours.
Image TopLight(int kind) {
    Image img(120, 84);
    cairo_t* cr = img.Cr();
    const Color colors[4] = {pal::Red, pal::Blue, pal::Yellow, pal::Green};
    const Color c = colors[kind];
    // Base plate, then the lamp.
    FillShaded(
        cr, [](cairo_t* k) { RoundRect(k, 18, 62, 84, 16, 7); }, pal::DarkGrey, LineThin + 1, 0.3, false);
    switch (kind) {
    case 0: // round siren dome
        FillShaded(
            cr,
            [](cairo_t* k) {
                cairo_move_to(k, 30, 64);
                // With y pointing down, cairo angles grow clockwise, so the arc from pi to 2 pi
                // passes over the top: from (30, 58) through (60, 28) to (90, 58).
                cairo_arc(k, 60, 58, 30, M_PI, 2 * M_PI);
                cairo_line_to(k, 90, 64);
                cairo_close_path(k);
            },
            c.WithAlpha(0.9), LineThin + 1);
        break;
    case 1: // light bar, blue and red halves
        FillShaded(
            cr, [](cairo_t* k) { RoundRect(k, 12, 36, 48, 28, 12); }, pal::Blue, LineThin + 1);
        FillShaded(
            cr, [](cairo_t* k) { RoundRect(k, 60, 36, 48, 28, 12); }, pal::Red, LineThin + 1);
        break;
    case 2: // star lamp
        FillShaded(
            cr, [](cairo_t* k) { Star(k, 60, 38, 34, 15, 5); }, c, LineThin + 1);
        break;
    default: // taxi-style sign with a heart
        FillShaded(
            cr, [](cairo_t* k) { RoundRect(k, 20, 24, 80, 40, 12); }, c, LineThin + 1);
        FillFlat(
            cr, [](cairo_t* k) { Heart(k, 60, 46, 22); }, pal::White, 2.5);
        break;
    }
    // Light rays.
    for (int i = -1; i <= 1; ++i) {
        // The middle ray points straight up and the others lean 0.7 radians, about 40 degrees, to
        // either side. The vertical radii are smaller than the horizontal ones to fit the low
        // picture: the middle ray runs from y 10 to y 2, while a radius of 52 would end at y -12,
        // outside it.
        const double a = -M_PI / 2 + i * 0.7;
        StrokePath(
            cr,
            [a](cairo_t* k) {
                cairo_move_to(k, 60 + std::cos(a) * 40, 40 + std::sin(a) * 30);
                cairo_line_to(k, 60 + std::cos(a) * 52, 40 + std::sin(a) * 38);
            },
            pal::Yellow, 4);
    }
    return img;
}

Image TopLightHint() {
    Image img(140, 100);
    cairo_t* cr = img.Cr();
    const double dash[] = {10, 8};
    cairo_set_dash(cr, dash, 2, 0);
    StrokePath(
        cr, [](cairo_t* k) { RoundRect(k, 10, 10, 120, 80, 24); }, pal::White, 6);
    // A dash count of 0 turns dashing off again. The setting belongs to the context, so without
    // this the strokes of the plus sign would be dashed as well.
    cairo_set_dash(cr, nullptr, 0, 0);
    Text(cr, "+", "DejaVu Sans", 48, 70, 50, pal::White, 3);
    return img;
}

// kind must be 0 to 2, the range of colors. The parts are layered: the tube covers the front of
// the fins, and the nose, starting at x 106, covers the tube's rounded end at x 114. The band and
// the nozzle go on last. The band repeats the nose colour to mark the kind.
Image Rocket(int kind) {
    Image img(150, 64);
    cairo_t* cr = img.Cr();
    const Color colors[3] = {pal::Red, pal::Purple, pal::Orange};
    const Color c = colors[kind];
    // Fins at the back (left), the tube, the nose cone pointing forward (right).
    FillShaded(
        cr,
        [](cairo_t* k) {
            Polygon(k, {{14, 6}, {44, 22}, {44, 42}, {14, 58}});
        },
        pal::Yellow, LineThin + 1);
    FillShaded(
        cr, [](cairo_t* k) { RoundRect(k, 24, 16, 90, 32, 10); },
        kind == 1 ? pal::White : pal::Grey.Lighter(0.4), LineThin + 1);
    FillShaded(
        cr,
        [](cairo_t* k) {
            cairo_move_to(k, 106, 16);
            cairo_curve_to(k, 130, 16, 144, 26, 146, 32);
            cairo_curve_to(k, 144, 38, 130, 48, 106, 48);
            cairo_close_path(k);
        },
        c, LineThin + 1);
    FillFlat(
        cr, [](cairo_t* k) { Circle(k, 72, 32, 9); }, pal::Sky, 2.5);
    FillFlat(
        cr, [](cairo_t* k) { cairo_rectangle(k, 40, 16, 8, 32); }, c, 2);
    FillFlat(
        cr, [](cairo_t* k) { RoundRect(k, 6, 22, 20, 20, 4); }, pal::DarkGrey, 2.5);
    return img;
}

/// One frame of a flame pointing left; phase 0..3 makes it flicker.
Image Flame(int w, int h, int phase) {
    Image img(w, h);
    cairo_t* cr = img.Cr();
    const double wob[4] = {0, 0.08, -0.05, 0.12};
    // The flame is fixed at its right end and only its length flickers. At a width of 220 the four
    // phases give 193.6, 211.2, 182.6 and 220 px. Phase 3 puts the tip exactly on the left edge,
    // so a larger factor would cut it off.
    const double len = w * (0.88 + wob[phase]);
    auto tongue = [=](double scale, double dy) {
        // The returned lambda runs after tongue has returned, so it has to hold copies of scale
        // and dy, not references.
        return [=](cairo_t* k) {
            const double cy = h / 2.0 + dy, r = h * 0.42 * scale;
            cairo_move_to(k, w - 4, cy - r);
            cairo_curve_to(k, w - len * 0.4, cy - r * 1.1, w - len * 0.8, cy - r * 0.4, w - len * scale, cy);
            cairo_curve_to(k, w - len * 0.8, cy + r * 0.4, w - len * 0.4, cy + r * 1.1, w - 4, cy + r);
            cairo_close_path(k);
        };
    };
    // The layers go from large to small, each on top of the last. Only the outer tongue sways,
    // using the next phase's value so that length and sway do not peak together: at height 96,
    // phase 0 moves it down 7.68 px and phase 1 moves it up 4.8 px.
    FillFlat(cr, tongue(1.0, wob[(phase + 1) % 4] * h), pal::Orange, LineThin);
    FillFlat(cr, tongue(0.7, 0), pal::Yellow, 0);
    FillFlat(cr, tongue(0.4, 0), pal::Cream, 0);
    return img;
}

Image Smoke(int kind) {
    Image img(110, 70);
    cairo_t* cr = img.Cr();
    switch (kind) {
    case 0: // chrome exhaust pipe
        FillShaded(
            cr, [](cairo_t* k) { RoundRect(k, 24, 26, 80, 20, 8); }, pal::Grey.Lighter(0.3), LineThin + 1);
        FillShaded(
            cr, [](cairo_t* k) { Ellipse(k, 20, 36, 12, 16); }, pal::Grey, LineThin + 1, 0.4, false);
        FillFlat(
            cr, [](cairo_t* k) { Ellipse(k, 18, 36, 6, 10); }, pal::Ink, 0);
        break;
    case 1: // twin pipes
        for (int i = 0; i < 2; ++i) {
            // The pipes start at y 16 and y 40 and are 16 px high, which leaves 8 px between them.
            // The rim and its dark hole are centred on each pipe by y + 8.
            const double y = 16 + 24 * i;
            FillShaded(
                cr, [y](cairo_t* k) { RoundRect(k, 26, y, 76, 16, 7); }, pal::Orange, LineThin + 1);
            FillShaded(
                cr, [y](cairo_t* k) { Ellipse(k, 22, y + 8, 9, 12); }, pal::Grey, LineThin, 0.4, false);
            FillFlat(
                cr, [y](cairo_t* k) { Ellipse(k, 20, y + 8, 4, 7); }, pal::Ink, 0);
        }
        break;
    default: // a little chimney stack
        FillShaded(
            cr, [](cairo_t* k) { RoundRect(k, 40, 14, 30, 52, 6); }, pal::Red, LineThin + 1);
        // Drawn after the stack, so the wider cap hides the stack's rounded top; it spans y 6 to
        // 20 while the stack starts at y 14.
        FillShaded(
            cr, [](cairo_t* k) { RoundRect(k, 32, 6, 46, 14, 6); }, pal::DarkGrey, LineThin + 1, 0.3, false);
        for (int i = 0; i < 3; ++i)
            StrokePath(
                cr,
                [i](cairo_t* k) {
                    cairo_move_to(k, 42, 30 + 12.0 * i);
                    cairo_line_to(k, 68, 30 + 12.0 * i);
                },
                pal::Ink.WithAlpha(0.4), 2.5);
        break;
    }
    return img;
}

Image Prop(int kind) {
    Image img(120, 120);
    cairo_t* cr = img.Cr();
    switch (kind) {
    case 0: // antenna flag
        StrokePath(
            cr,
            [](cairo_t* k) {
                cairo_move_to(k, 40, 112);
                cairo_line_to(k, 40, 14);
            },
            pal::Ink, 7);
        // The same line again, thinner: 3 px of grey over 7 px of ink leaves a 2 px dark edge on
        // either side of the pole.
        StrokePath(
            cr,
            [](cairo_t* k) {
                cairo_move_to(k, 40, 112);
                cairo_line_to(k, 40, 14);
            },
            pal::Grey, 3);
        FillShaded(
            cr,
            [](cairo_t* k) {
                cairo_move_to(k, 42, 16);
                cairo_curve_to(k, 70, 6, 84, 30, 110, 22);
                cairo_line_to(k, 108, 58);
                cairo_curve_to(k, 84, 66, 70, 42, 42, 54);
                cairo_close_path(k);
            },
            pal::Orange, LineThin + 1);
        FillFlat(
            cr, [](cairo_t* k) { Circle(k, 40, 12, 7); }, pal::Yellow, 2.5);
        break;
    case 1: // flower
        StrokePath(
            cr,
            [](cairo_t* k) {
                cairo_move_to(k, 60, 112);
                cairo_curve_to(k, 56, 90, 66, 74, 60, 56);
            },
            pal::DarkGreen, 8);
        FillShaded(
            cr, [](cairo_t* k) { Ellipse(k, 78, 90, 16, 8); }, pal::Green, LineThin);
        for (int i = 0; i < 6; ++i) {
            // Six petals stand 60 degrees apart, 20 px from the flower's centre at (60, 44). With
            // a radius of 14 they overlap their neighbours and reach to within 6 px of the centre,
            // where the yellow disc of radius 13, drawn afterwards, covers their inner ends.
            const double a = i * M_PI / 3;
            FillShaded(
                cr, [a](cairo_t* k) { Circle(k, 60 + 20 * std::cos(a), 44 + 20 * std::sin(a), 14); },
                pal::Pink, LineThin, 0.15, false);
        }
        FillShaded(
            cr, [](cairo_t* k) { Circle(k, 60, 44, 13); }, pal::Yellow, LineThin);
        break;
    case 2: // crown
        FillShaded(
            cr,
            [](cairo_t* k) {
                Polygon(k, {{14, 96}, {10, 34}, {38, 62}, {60, 20}, {82, 62}, {110, 34}, {106, 96}});
            },
            pal::Yellow, LineThin + 1);
        for (int i = 0; i < 3; ++i)
            FillFlat(
                cr, [i](cairo_t* k) { Circle(k, 36 + 24.0 * i, 80, 7); }, i == 1 ? pal::Red : pal::Teal, 2.5);
        break;
    case 3: // bow
        FillShaded(
            cr,
            [](cairo_t* k) {
                Polygon(k, {{60, 60}, {14, 28}, {14, 92}});
            },
            pal::Pink, LineThin + 1);
        FillShaded(
            cr,
            [](cairo_t* k) {
                Polygon(k, {{60, 60}, {106, 28}, {106, 92}});
            },
            pal::Pink, LineThin + 1);
        // The knot is drawn last to hide the point at (60, 60) where the two loops meet.
        FillShaded(
            cr, [](cairo_t* k) { Circle(k, 60, 60, 14); }, pal::Red, LineThin + 1);
        break;
    case 4: // rubber duck
        FillShaded(
            cr, [](cairo_t* k) { Ellipse(k, 56, 82, 42, 26); }, pal::Yellow, LineThin + 1);
        FillShaded(
            cr, [](cairo_t* k) { Circle(k, 76, 44, 24); }, pal::Yellow, LineThin + 1);
        FillFlat(
            cr,
            [](cairo_t* k) {
                Polygon(k, {{96, 46}, {116, 52}, {96, 58}});
            },
            pal::Orange, 2.5);
        FillFlat(
            cr, [](cairo_t* k) { Circle(k, 82, 38, 4); }, pal::Ink, 0);
        break;
    case 5: // propeller cap
        FillShaded(
            cr,
            [](cairo_t* k) {
                cairo_move_to(k, 20, 100);
                // The upper half of a circle, as in the siren dome. Its top is at y 60, which is
                // where the propeller's shaft begins.
                cairo_arc(k, 60, 100, 40, M_PI, 2 * M_PI);
                cairo_close_path(k);
            },
            pal::Blue, LineThin + 1);
        StrokePath(
            cr,
            [](cairo_t* k) {
                cairo_move_to(k, 60, 60);
                cairo_line_to(k, 60, 34);
            },
            pal::Ink, 6);
        FillShaded(
            cr, [](cairo_t* k) { Ellipse(k, 34, 30, 28, 9); }, pal::Red, LineThin);
        FillShaded(
            cr, [](cairo_t* k) { Ellipse(k, 86, 30, 28, 9); }, pal::Yellow, LineThin);
        FillFlat(
            cr, [](cairo_t* k) { Circle(k, 60, 30, 7); }, pal::Green, 2.5);
        break;
    case 6: // horn
        FillShaded(
            cr,
            [](cairo_t* k) {
                cairo_move_to(k, 20, 52);
                cairo_line_to(k, 70, 52);
                cairo_curve_to(k, 90, 40, 100, 28, 110, 20);
                cairo_line_to(k, 110, 100);
                cairo_curve_to(k, 100, 92, 90, 80, 70, 68);
                cairo_line_to(k, 20, 68);
                cairo_close_path(k);
            },
            pal::Yellow, LineThin + 1);
        FillShaded(
            cr, [](cairo_t* k) { Circle(k, 20, 60, 14); }, pal::Red, LineThin + 1);
        break;
    default: // googly eyes
        for (int i = 0; i < 2; ++i) {
            const double x = 34 + 52 * i;
            FillShaded(
                cr, [x](cairo_t* k) { Circle(k, x, 60, 26); }, pal::White, LineThin + 1, 0.12);
            // The left pupil sits 8 px right of its eye's centre and the right one only 4 px, so
            // the two look slightly different ways. The farther pupil is 10 px off centre counting
            // its 6 px drop, and with a radius of 12 it stays inside the white of radius 26.
            FillFlat(
                cr, [x, i](cairo_t* k) { Circle(k, x + 8 - 4 * i, 66, 12); }, pal::Ink, 0);
            FillFlat(
                cr, [x, i](cairo_t* k) { Circle(k, x + 12 - 4 * i, 60, 4); }, pal::White, 0);
        }
        break;
    }
    return img;
}

} // namespace

// Fills three atlases and saves each once its pictures are in. The loop index goes both into the
// region name and into the drawing function, so the loop counts, the cases of those functions and
// the ranges quoted in the notes have to change together.
void DrawDecorations(Output& out) {
    Atlas atlas("Textures/Decorations");
    atlas.SetNote(
        "Top lights (TopLight0..3), exhaust pipes (Smoke0..2), props (Prop0..7) and the hint shown while "
        "a top light is held (TopLightHint).");
    for (int i = 0; i < 4; ++i)
        atlas.Add("TopLight" + std::to_string(i), TopLight(i));
    atlas.Add("TopLightHint", TopLightHint());
    for (int i = 0; i < 3; ++i)
        atlas.Add("Smoke" + std::to_string(i), Smoke(i));
    // Prop and Smoke send any number without a case of its own to their default, so raising a
    // count alone would add copies of the last picture under new names.
    for (int i = 0; i < 8; ++i)
        atlas.Add("Prop" + std::to_string(i), Prop(i));
    out.Save(atlas);

    // The levels' rocket pickups show a rocket and a car that takes one fires it: a sheet of their
    // own spares those levels the rest of the decorations.
    Atlas rockets("Textures/Rockets");
    rockets.SetNote("Rockets (Rocket0..2) with their flame child frames (RocketFlame_0..3, pointing back).");
    for (int i = 0; i < 3; ++i)
        rockets.Add("Rocket" + std::to_string(i), Rocket(i));
    // The pivot is the middle of the right edge, where the flame is widest. A frame placed by it
    // stays attached there while its tip moves to the left. Flame takes phases 0 to 3 only, as
    // they index its table of four.
    for (int i = 0; i < 4; ++i)
        rockets.Add("RocketFlame_" + std::to_string(i), Flame(96, 44, i), {1.0, 0.5});
    out.Save(rockets);

    // Every car has the boost flame, decorated or not: a sheet of its own spares an undecorated car
    // the whole decorations sheet.
    Atlas boost("Textures/BoostFlame");
    boost.SetNote("The car's boost flame `_HuoYan` (Boost_0..3), pointing back.");
    // The same four phases as the rocket flame at a larger size. All of Flame's proportions come
    // from w and h, apart from its line width and the 4 px margin at the right.
    for (int i = 0; i < 4; ++i)
        boost.Add("Boost_" + std::to_string(i), Flame(220, 96, i), {1.0, 0.5});
    out.Save(boost);
}

} // namespace art
