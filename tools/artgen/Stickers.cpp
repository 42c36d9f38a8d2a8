// Stickers: whole pictures (they are printed onto the body picture as brushes, so each is its
// own texture), 128 x 128 with a white border like a real sticker.
#include "Art.h"

#include <cmath>

namespace art {
namespace {

// Side of the square canvas in pixels. Several shapes below use fixed coordinates around 64, so
// changing this alone would move only the ones built on c.
constexpr int Size = 128;

/// Draws a shape with a thick white sticker border, then the shape itself.
void Sticker(cairo_t* cr, const PathFn& shape, const Color& c) {
    // A stroke lies half outside its path, so these two reach 11 and 9 beyond the shape. What
    // remains of the first is a faint dark rim 2 wide around the white border. The fill then
    // covers the inner halves, so the order of the three calls matters.
    StrokePath(cr, shape, pal::Ink.WithAlpha(0.35), 22);
    StrokePath(cr, shape, pal::White, 18);
    FillShaded(cr, shape, c, LineThin);
}

// Kind is the position in the names list of DrawStickers. The flag is the default case, so it also
// answers for numbers without a case of their own.
Image Draw(int kind) {
    Image img(Size, Size);
    cairo_t* cr = img.Cr();
    const double c = Size / 2.0;
    switch (kind) {
    case 0:
        // A five-pointed star reaches higher than it reaches down. Moved by 4, it spans y = 18 to
        // about 108, which is nearly centred in 128.
        Sticker(
            cr, [c](cairo_t* k) { Star(k, c, c + 4, 50, 22, 5); }, pal::Yellow);
        break;
    case 1:
        // The heart's lower tip lands at 70 + 0.45 * 92 = 111.4, which leaves room for the border
        // of 11 below it.
        Sticker(
            cr, [c](cairo_t* k) { Heart(k, c, c + 6, 92); }, pal::Red);
        break;
    case 2: // flame
        Sticker(
            cr,
            [](cairo_t* k) {
                cairo_move_to(k, 64, 14);
                cairo_curve_to(k, 90, 44, 106, 62, 100, 86);
                cairo_curve_to(k, 94, 110, 34, 114, 28, 86);
                cairo_curve_to(k, 24, 64, 44, 56, 46, 36);
                cairo_curve_to(k, 56, 48, 60, 30, 64, 14);
                cairo_close_path(k);
            },
            pal::Orange);
        FillFlat(
            cr, [](cairo_t* k) { Ellipse(k, 64, 88, 16, 18); }, pal::Yellow, 0);
        break;
    case 3: // lightning bolt
        Sticker(
            cr,
            [](cairo_t* k) {
                Polygon(k, {{74, 12}, {30, 72}, {60, 72}, {48, 116}, {98, 52}, {68, 52}});
            },
            pal::Yellow);
        break;
    case 4: // smiley
        Sticker(
            cr, [c](cairo_t* k) { Circle(k, c, c, 48); }, pal::Yellow);
        FillFlat(
            cr, [](cairo_t* k) { Ellipse(k, 48, 54, 6, 9); }, pal::Ink, 0);
        FillFlat(
            cr, [](cairo_t* k) { Ellipse(k, 80, 54, 6, 9); }, pal::Ink, 0);
        StrokePath(
            cr, [](cairo_t* k) { cairo_arc(k, 64, 66, 24, M_PI * 0.15, M_PI * 0.85); }, pal::Ink, 5);
        break;
    case 5: // flower
        Sticker(
            cr,
            [c](cairo_t* k) {
                for (int i = 0; i < 5; ++i) {
                    // The quarter turn back puts the first petal straight up at (64,36). The five
                    // circles overlap in one path and so share one border. They leave a small hole
                    // around the centre, which the yellow disc covers.
                    const double a = i * 2 * M_PI / 5 - M_PI / 2;
                    Circle(k, c + 28 * std::cos(a), c + 28 * std::sin(a), 22);
                }
            },
            pal::Pink);
        FillShaded(
            cr, [c](cairo_t* k) { Circle(k, c, c, 18); }, pal::Yellow, LineThin);
        break;
    case 6: // paw
        Sticker(
            cr,
            [](cairo_t* k) {
                // The pads do not overlap, but the gaps between neighbours are narrower than the
                // two 9 wide borders that face each other. The white therefore runs together and
                // the paw stays one sticker.
                Ellipse(k, 64, 80, 30, 26);
                Circle(k, 30, 50, 13);
                Circle(k, 52, 30, 13);
                Circle(k, 78, 30, 13);
                Circle(k, 100, 50, 13);
            },
            pal::Brown);
        break;
    case 7: { // rainbow
        const Color bands[4] = {pal::Red, pal::Orange, pal::Yellow, pal::Green};
        // The bands are strokes and not a filled shape, so this one does without Sticker and lays
        // its own white base. That arc spans radius 16 to 72, while the bands at 56, 46, 36 and
        // 26, each 10 wide, touch one another and span 21 to 61.
        StrokePath(
            cr, [](cairo_t* k) { cairo_arc(k, 64, 88, 44, M_PI, 2 * M_PI); }, pal::White, 56);
        for (int i = 0; i < 4; ++i)
            StrokePath(
                cr, [i](cairo_t* k) { cairo_arc(k, 64, 88, 56 - 10.0 * i, M_PI, 2 * M_PI); }, bands[i], 10);
        // The clouds come last, to sit over the flat ends of the arcs at y = 88.
        FillFlat(
            cr,
            [](cairo_t* k) {
                Ellipse(k, 24, 92, 18, 11);
                Ellipse(k, 104, 92, 18, 11);
            },
            pal::White, LineThin);
        break;
    }
    case 8: // moon
        Sticker(
            cr,
            [](cairo_t* k) {
                cairo_new_sub_path(k);
                // The outer arc goes round the left side, and the second arc runs backwards along
                // the left side of a smaller circle set to the right. Together they enclose a
                // crescent. With a plain cairo_arc the second one would go round the right side
                // and the hollow would be lost.
                cairo_arc(k, 64, 64, 46, M_PI * 0.35, M_PI * 1.65);
                cairo_arc_negative(k, 82, 56, 36, M_PI * 1.45, M_PI * 0.6);
                cairo_close_path(k);
            },
            pal::Sky);
        break;
    case 9: // music note
        Sticker(
            cr,
            [](cairo_t* k) {
                // Head, stem and flag overlap and run the same way round. Under cairo's default
                // winding rule the overlaps therefore stay filled; a part listed in the opposite
                // direction could punch a hole.
                Ellipse(k, 46, 94, 20, 15);
                cairo_rectangle(k, 58, 24, 10, 72);
                Polygon(k, {{58, 22}, {100, 34}, {100, 52}, {66, 42}});
            },
            pal::Purple);
        break;
    case 10: // number 7 badge
        Sticker(
            cr, [c](cairo_t* k) { Circle(k, c, c, 48); }, pal::Blue);
        Text(cr, "7", "DejaVu Sans", 64, c, c + 2, pal::White, 3);
        break;
    default: { // checkered flag
        Sticker(
            cr,
            [](cairo_t* k) {
                RoundRect(k, 22, 26, 84, 60, 6);
                cairo_rectangle(k, 18, 26, 8, 90);
            },
            pal::White);
        // Only squares with an even x + y are painted; the others are the white cloth showing
        // through.
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 6; ++x)
                if ((x + y) % 2 == 0)
                    FillFlat(
                        cr, [x, y](cairo_t* k) { cairo_rectangle(k, 26 + 14.0 * x, 28 + 14.0 * y, 14, 14); },
                        pal::Ink, 0);
        StrokePath(
            cr, [](cairo_t* k) { RoundRect(k, 22, 26, 84, 60, 6); }, pal::Ink, LineThin);
        break;
    }
    }
    return img;
}

} // namespace

void DrawStickers(Output& out) {
    // The order must match the cases in Draw, because the loop uses one index for both. A new
    // sticker needs an entry here, a case there and a higher StickerCount. More names than the
    // count do not compile, and too few leave a null pointer that std::string cannot be built
    // from.
    const char* names[StickerCount] = {"Star", "Heart",   "Flame", "Bolt", "Smile", "Flower",
                                       "Paw",  "Rainbow", "Moon",  "Note", "Seven", "Flag"};
    for (int i = 0; i < StickerCount; ++i)
        out.Picture("Textures/Stickers/" + std::string(names[i]), Draw(i),
                    "sticker (shelf sprite and the picture printed onto the body)");
}

} // namespace art
