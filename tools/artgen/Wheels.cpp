// Wheels: eight kinds, each round with spokes, petals or a pattern so that turning shows.
#include "Art.h"

#include <cmath>

namespace art {
namespace {

// Pixels kept clear around the wheel on each side of the image; DrawWheel adds it to the radius
// before doubling.
constexpr int Margin = 6;

// Paints a full disc around the origin, not a ring, so every caller draws its rim parts
// afterwards, on top. thickness only sets how far the tread marks run inward.
void Tyre(cairo_t* cr, double r, double thickness, bool knobs) {
    if (knobs) {
        // Each block runs from r + 1 in to 0.7r + 1. With r = 50 that is 51 down to 36, and the
        // disc painted next, at radius 45, hides the inner ends so that just the tips stand out.
        for (int i = 0; i < 14; ++i) {
            cairo_save(cr);
            cairo_rotate(cr, i * 2 * M_PI / 14);
            FillFlat(
                cr, [r](cairo_t* k) { RoundRect(k, -r * 0.16, -r - 1, r * 0.32, r * 0.3, 4); }, pal::Tyre);
            cairo_restore(cr);
        }
        // Shrinks the disc and the tread marks below, while thickness stays as the caller worked
        // it out from the full r.
        r -= 5;
    }
    FillShaded(
        cr, [r](cairo_t* k) { Circle(k, 0, 0, r); }, pal::Tyre, LineWorld, 0.3, false);
    // Tread marks on the side of the tyre.
    for (int i = 0; i < 12; ++i) {
        // One mark every 30 degrees, from 3 inside the rim to 0.55 of the thickness. With r = 50
        // and thickness 15 it runs from 47 to 41.75.
        const double a = i * M_PI / 6;
        StrokePath(
            cr,
            [=](cairo_t* k) {
                cairo_move_to(k, std::cos(a) * (r - 3), std::sin(a) * (r - 3));
                cairo_line_to(k, std::cos(a) * (r - thickness * 0.55), std::sin(a) * (r - thickness * 0.55));
            },
            Hex(0x55556a), 4);
    }
}

// x and y are offsets from the wheel's centre, since DrawWheel has moved the origin there.
void Bolt(cairo_t* cr, double x, double y, double r) {
    FillFlat(
        cr, [=](cairo_t* k) { Circle(k, x, y, r); }, pal::DarkGrey, 2);
}

void Hub(cairo_t* cr, double r, const Color& c) {
    FillShaded(
        cr, [r](cairo_t* k) { Circle(k, 0, 0, r); }, c, LineThin + 1, 0.25);
}

// Draws one bar pointing up from the centre and turns the canvas for each copy, so n = 5 puts them
// 72 degrees apart. phase, in radians, turns the whole set. The bars overlap in the middle, which
// callers cover with a hub afterwards.
void Spokes(cairo_t* cr, int n, double r, double width, const Color& c, double phase = 0) {
    for (int i = 0; i < n; ++i) {
        cairo_save(cr);
        cairo_rotate(cr, phase + i * 2 * M_PI / n);
        FillFlat(
            cr, [=](cairo_t* k) { RoundRect(k, -width / 2, -r, width, r, width / 2); }, c);
        cairo_restore(cr);
    }
}

// Painted from the outside in, as later shapes cover earlier ones. The spokes end at 0.6r inside
// the 0.66r disc, which leaves a light rim around them.
void Classic(cairo_t* cr, double r) {
    Tyre(cr, r, r * 0.3, false);
    Hub(cr, r * 0.66, pal::Grey.Lighter(0.3));
    Spokes(cr, 5, r * 0.6, r * 0.16, pal::Grey.Darker(0.1));
    Hub(cr, r * 0.22, pal::Grey);
    Bolt(cr, 0, 0, r * 0.07);
}

// The star's points reach 0.58r, short of the red disc's edge at 0.66r, so red shows all round.
void StarWheel(cairo_t* cr, double r) {
    Tyre(cr, r, r * 0.3, false);
    Hub(cr, r * 0.66, pal::Red);
    FillShaded(
        cr, [r](cairo_t* k) { Star(k, 0, 0, r * 0.58, r * 0.26, 5); }, pal::Yellow, LineThin);
    Bolt(cr, 0, 0, r * 0.1);
}

void Monster(cairo_t* cr, double r) {
    Tyre(cr, r, r * 0.4, true);
    Hub(cr, r * 0.5, pal::Yellow);
    for (int i = 0; i < 6; ++i) {
        // The bolts cover 0.25r to 0.39r, which fits between the middle hub at 0.16r and the
        // yellow disc's edge at 0.5r.
        const double a = i * M_PI / 3;
        Bolt(cr, std::cos(a) * r * 0.32, std::sin(a) * r * 0.32, r * 0.07);
    }
    Hub(cr, r * 0.16, pal::Orange);
}

// Builds its own rim instead of calling Tyre: the sand disc leaves a brown ring from 0.78r to r,
// and the spokes are just long enough to meet it.
void Wood(cairo_t* cr, double r) {
    FillShaded(
        cr, [r](cairo_t* k) { Circle(k, 0, 0, r); }, pal::Brown, LineWorld, 0.3, false);
    FillFlat(
        cr, [r](cairo_t* k) { Circle(k, 0, 0, r * 0.78); }, pal::Sand.Darker(0.1));
    Spokes(cr, 6, r * 0.78, r * 0.14, pal::Brown);
    Hub(cr, r * 0.24, pal::DarkBrown);
    for (int i = 0; i < 8; ++i) {
        // The 0.2 radians turn the ring of bolts by about 11.5 degrees. Their distance of 0.89r is
        // the middle of the rim, halfway between 0.78r and r.
        const double a = i * M_PI / 4 + 0.2;
        Bolt(cr, std::cos(a) * r * 0.89, std::sin(a) * r * 0.89, r * 0.045);
    }
}

void Flower(cairo_t* cr, double r) {
    Tyre(cr, r, r * 0.3, false);
    FillFlat(
        cr, [r](cairo_t* k) { Circle(k, 0, 0, r * 0.68); }, pal::White);
    for (int i = 0; i < 6; ++i) {
        cairo_save(cr);
        // Turning the canvas lets one petal, placed straight above the centre, serve for all six.
        // The hub has to come after the loop to lie over their inner ends.
        cairo_rotate(cr, i * M_PI / 3);
        FillShaded(
            cr, [r](cairo_t* k) { Ellipse(k, 0, -r * 0.36, r * 0.17, r * 0.28); }, pal::Pink, LineThin, 0.2,
            false);
        cairo_restore(cr);
    }
    Hub(cr, r * 0.2, pal::Yellow);
}

void Racing(cairo_t* cr, double r) {
    Tyre(cr, r, r * 0.2, false);
    Hub(cr, r * 0.8, pal::Blue);
    FillFlat(
        cr, [r](cairo_t* k) { Circle(k, 0, 0, r * 0.62); }, pal::Navy.Darker(0.3));
    // At 0.66r the spokes run past the dark disc (0.62r) onto the blue ring, so they look joined
    // to it. The phase turns them by 30 degrees.
    Spokes(cr, 3, r * 0.66, r * 0.28, pal::Sky, M_PI / 6);
    Hub(cr, r * 0.22, pal::White);
    Bolt(cr, 0, 0, r * 0.08);
}

void Ball(cairo_t* cr, double r) {
    Tyre(cr, r, r * 0.16, false);
    // One colour per 60 degree sector, with white between the strong ones so that no two
    // neighbours match, also where the last sector meets the first.
    const Color colors[6] = {pal::Red, pal::White, pal::Yellow, pal::White, pal::Blue, pal::White};
    const double inner = r * 0.82;
    for (int i = 0; i < 6; ++i) {
        const double a0 = i * M_PI / 3, a1 = a0 + M_PI / 3;
        FillFlat(
            cr,
            [=](cairo_t* k) {
                cairo_move_to(k, 0, 0);
                cairo_arc(k, 0, 0, inner, a0, a1);
                cairo_close_path(k);
            },
            colors[i], 2.5);
    }
    // Goes over the sectors' outer edges with one unbroken line; the hub then hides the point
    // where their tips meet.
    StrokePath(
        cr, [inner](cairo_t* k) { Circle(k, 0, 0, inner); }, pal::Ink, LineThin);
    Hub(cr, r * 0.16, pal::Green);
}

void Cog(cairo_t* cr, double r) {
    Tyre(cr, r, r * 0.3, false);
    Hub(cr, r * 0.68, pal::Green);
    for (int i = 0; i < 5; ++i) {
        // The holes sit 72 degrees apart and cover 0.27r to 0.53r, clear of both the middle hub
        // (0.17r) and the green disc's edge (0.68r).
        const double a = i * 2 * M_PI / 5;
        FillFlat(
            cr, [=](cairo_t* k) { Circle(k, std::cos(a) * r * 0.4, std::sin(a) * r * 0.4, r * 0.13); },
            pal::DarkGreen.Darker(0.4), 2.5);
    }
    Hub(cr, r * 0.17, pal::Lime);
}

} // namespace

// Sets up a square image with the origin in its middle, which all the wheel functions above rely
// on. Any kind outside 0..6 gives the Cog wheel, so kind 7 has no case of its own.
Image DrawWheel(int kind, double radius) {
    // The cast drops fractions: a radius of 50 gives 112 pixels, and so does 50.3.
    const int size = static_cast<int>(2 * (radius + Margin));
    Image img(size, size);
    cairo_t* cr = img.Cr();
    cairo_translate(cr, size / 2.0, size / 2.0);
    // An outline lies half outside its path, so the path is pulled in by half a line to keep the
    // edge at radius.
    const double r = radius - LineWorld / 2;
    switch (kind) {
    case 0:
        Classic(cr, r);
        break;
    case 1:
        StarWheel(cr, r);
        break;
    case 2:
        Monster(cr, r);
        break;
    case 3:
        Wood(cr, r);
        break;
    case 4:
        Flower(cr, r);
        break;
    case 5:
        Racing(cr, r);
        break;
    case 6:
        Ball(cr, r);
        break;
    default:
        Cog(cr, r);
        break;
    }
    return img;
}

// The loop index is both the kind drawn and the number in the region name, so reordering the cases
// in DrawWheel changes what each wheel ID shows. A count above 8 would add further copies of Cog
// until new cases exist.
void DrawWheels(Output& out) {
    Atlas atlas("Textures/Wheels");
    atlas.SetNote("Wheel kinds Wheel0..7 (wheel ID = kind), each with a pattern that shows it turning.");
    for (int kind = 0; kind < WheelKinds; ++kind)
        atlas.Add("Wheel" + std::to_string(kind), DrawWheel(kind));
    out.Save(atlas);
}

} // namespace art
