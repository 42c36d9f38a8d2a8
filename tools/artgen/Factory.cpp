// The factory: wall and background layers behind the line, the conveyor belt and its gears,
// the four stations with their signs, shelves, the brush buttons and the colour bar.
#include "Art.h"

#include <cmath>

namespace art {
namespace {

// Rows are 128 px high, and odd rows shift sideways by 128, half a panel. Four rows fill the 512
// px, so the row after the bottom edge is an even one again and the pattern carries on.
Image Wall() {
    // Tiles both ways: panels with rivets.
    const int s = 512;
    Image img(s, s);
    cairo_t* cr = img.Cr();
    SetColor(cr, Hex(0xcfe3f5));
    cairo_paint(cr);
    for (int y = 0; y < s; y += 128)
        for (int x = 0; x < s; x += 256) {
            const double off = (y / 128) % 2 ? 128 : 0;
            // The copies one panel to the left and right supply the halves cut off by the tile
            // edge. In row 1 with x = 0, one panel starts at 128 - 256 = -128 and its right half
            // fills the left edge, matching the panel at 384 that is cut at 512.
            for (double dx : {-256.0, 0.0, 256.0}) {
                const double px = x + off + dx;
                FillShaded(
                    cr, [=](cairo_t* k) { RoundRect(k, px + 6, y + 6, 244, 116, 14); }, Hex(0xb9d4ec), 0,
                    0.12, false);
                for (double rx : {px + 20, px + 236})
                    for (double ry : {y + 20.0, y + 108.0})
                        FillFlat(
                            cr, [=](cairo_t* k) { Circle(k, rx, ry, 5); }, Hex(0x93b3d1), 0);
            }
        }
    return img;
}

// Layer 1 draws windows; any other value draws machines. Windows and machines repeat at steps that
// divide 1024 (256 and 512) and keep clear of the side edges, while the pipe runs right across
// them, so the picture joins itself.
Image Background(int layer) {
    // Tiles horizontally: far windows (layer 1) or near machines and pipes (layer 2).
    const int w = 1024, h = 512;
    Image img(w, h);
    cairo_t* cr = img.Cr();
    if (layer == 1) {
        for (int i = 0; i < 4; ++i) {
            const double x = 40 + 256.0 * i;
            FillShaded(
                cr, [x](cairo_t* k) { RoundRect(k, x, 60, 176, 200, 24); }, Hex(0xfff4d6), LineWorld);
            // 58.6 is about a third of the window's 176 px, so j = 1 and 2 split the pane into
            // three columns.
            for (int j = 1; j < 3; ++j)
                StrokePath(
                    cr,
                    [x, j](cairo_t* k) {
                        cairo_move_to(k, x + 58.6 * j, 64);
                        cairo_line_to(k, x + 58.6 * j, 256);
                    },
                    pal::Ink, 5);
            StrokePath(
                cr,
                [x](cairo_t* k) {
                    cairo_move_to(k, x, 160);
                    cairo_line_to(k, x + 176, 160);
                },
                pal::Ink, 5);
            FillFlat(
                cr, [x](cairo_t* k) { Circle(k, x + 130, 110, 18); }, pal::Yellow.WithAlpha(0.7), 0);
        }
    } else {
        // Starts at -10 and ends at w + 10 so that the outlines of the pipe's ends fall outside
        // the picture; otherwise a vertical line would show at the seam.
        FillShaded(
            cr, [](cairo_t* k) { cairo_rectangle(k, -10, 120, w + 20, 28); }, pal::Orange, LineWorld);
        for (int i = 0; i < 2; ++i) {
            const double x = 80 + 512.0 * i;
            FillShaded(
                cr, [x](cairo_t* k) { RoundRect(k, x, 200, 220, 300, 20); }, Hex(0x8fb8de), LineWorld);
            FillShaded(
                cr, [x](cairo_t* k) { Circle(k, x + 110, 300, 60); }, pal::Teal, LineWorld);
            StrokePath(
                cr,
                [x](cairo_t* k) {
                    cairo_move_to(k, x + 110, 300);
                    cairo_line_to(k, x + 150, 260);
                },
                pal::Ink, 8);
            for (int j = 0; j < 3; ++j)
                FillFlat(
                    cr, [x, j](cairo_t* k) { Circle(k, x + 60 + 50.0 * j, 430, 14); },
                    j == 0   ? pal::Red
                    : j == 1 ? pal::Yellow
                             : pal::Green,
                    LineThin);
            // Drawn last because it joins pipe and machine: from y = 140 to 204 it overlaps the
            // pipe's lower edge at 148 and the machine's top at 200, hiding both outlines there.
            FillShaded(
                cr, [x](cairo_t* k) { cairo_rectangle(k, x + 96, 140, 28, 64); }, pal::Grey, LineWorld);
        }
    }
    return img;
}

Image Belt() {
    const int w = 256, h = 64;
    Image img(w, h);
    cairo_t* cr = img.Cr();
    FillFlat(
        cr, [=](cairo_t* k) { cairo_rectangle(k, 0, 8, w, h - 16); }, pal::Tyre, 0);
    // The step of 32 divides the width of 256, and a slash spans only x + 8 to x + 20, so none
    // touches the side edges and the spacing holds across the seam.
    for (int x = 0; x < w; x += 32)
        StrokePath(
            cr,
            [=](cairo_t* k) {
                cairo_move_to(k, x + 8, 14);
                cairo_line_to(k, x + 20, h - 14);
            },
            Hex(0x55556a), 6);
    StrokePath(
        cr,
        [=](cairo_t* k) {
            cairo_move_to(k, 0, 8);
            cairo_line_to(k, w, 8);
        },
        pal::Ink, 5);
    StrokePath(
        cr,
        [=](cairo_t* k) {
            cairo_move_to(k, 0, h - 8);
            cairo_line_to(k, w, h - 8);
        },
        pal::Ink, 5);
    return img;
}

Image Gear() {
    Image img(120, 120);
    cairo_t* cr = img.Cr();
    std::vector<Pt> teeth;
    // The outline is 24 points at steps of 15 degrees, even ones at radius 56 and odd ones at 44,
    // which makes 12 teeth. For i = 0 the point is a tip at (116, 60), 4 px from the image edge.
    for (int i = 0; i < 24; ++i) {
        const double a = i * M_PI / 12, r = (i % 2) ? 44 : 56;
        teeth.push_back({60 + r * std::cos(a), 60 + r * std::sin(a)});
    }
    FillShaded(
        cr, [&](cairo_t* k) { RoundedPolygon(k, teeth, 4); }, pal::Yellow, LineWorld);
    FillFlat(
        cr, [](cairo_t* k) { Circle(k, 60, 60, 24); }, pal::Orange, LineThin + 1);
    FillFlat(
        cr, [](cairo_t* k) { Circle(k, 60, 60, 8); }, pal::Ink, 0);
    return img;
}

Image Floor() {
    // Tiles horizontally: the line's base under the belt, a hazard stripe along its top edge and
    // steel panels with bolts below it.
    const int w = 512, h = 256;
    Image img(w, h);
    cairo_t* cr = img.Cr();
    FillFlat(
        cr, [=](cairo_t* k) { cairo_rectangle(k, 0, 0, w, h); }, Hex(0x6f86a6), 0);
    FillFlat(
        cr, [=](cairo_t* k) { cairo_rectangle(k, 0, 0, w, 30); }, pal::Yellow, 0);
    for (int x = -32; x < w + 32; x += 48)
        FillFlat(
            cr,
            [=](cairo_t* k) {
                cairo_move_to(k, x, 30);
                cairo_line_to(k, x + 24, 30);
                cairo_line_to(k, x + 54, 0);
                cairo_line_to(k, x + 30, 0);
                cairo_close_path(k);
            },
            pal::Ink, 0);
    // Has to follow the stripe and the steel, because it covers the edge between them at y = 30.
    StrokePath(
        cr,
        [=](cairo_t* k) {
            cairo_move_to(k, 0, 32);
            cairo_line_to(k, w, 32);
        },
        pal::Ink, 5);
    // A panel is 228 px wide with 14 px on either side of it in its 256 px step, so the gap is 28
    // px both inside the tile and across its sides.
    for (int x = 0; x < w; x += 256) {
        FillShaded(
            cr, [=](cairo_t* k) { RoundRect(k, x + 14, 50, 228, 186, 18); }, Hex(0x8aa0c0), LineThin, 0.12,
            false);
        for (double bx : {x + 34.0, x + 222.0})
            for (double by : {70.0, 216.0})
                FillFlat(
                    cr, [=](cairo_t* k) { Circle(k, bx, by, 7); }, Hex(0x4f6584), 0);
    }
    return img;
}

/// A station sign: a rounded board with the tool of the station.
Image Station(int kind) {
    Image img(300, 220);
    cairo_t* cr = img.Cr();
    // kind indexes this array unchecked, so it has to be 0 to 3. The default case below stands for
    // 3 and is no guard for other values.
    const Color colors[4] = {pal::Pink, pal::Sky, pal::Lime, pal::Orange};
    FillShaded(
        cr, [](cairo_t* k) { RoundRect(k, 8, 8, 284, 204, 36); }, colors[kind], LineWorld);
    FillFlat(
        cr, [](cairo_t* k) { RoundRect(k, 30, 30, 240, 160, 26); }, pal::White.WithAlpha(0.6), 0);
    // Puts the origin in the middle of the 300 x 220 board, so the tools are drawn around (0, 0).
    // The restore after the switch also undoes the brush's rotation.
    cairo_save(cr);
    cairo_translate(cr, 150, 110);
    switch (kind) {
    case 0: // paint: a brush over a blob of paint
        FillShaded(
            cr,
            [](cairo_t* k) {
                SmoothClosed(k, {{-70, 30}, {-40, -10}, {10, 0}, {60, -20}, {80, 30}, {20, 50}});
            },
            pal::Red, LineThin + 1);
        // Comes after the blob, so only the handle and the tip lean. With y pointing down, -0.6
        // radians (about 34 degrees) turns anticlockwise and moves the handle's top to the left.
        cairo_rotate(cr, -0.6);
        FillShaded(
            cr, [](cairo_t* k) { RoundRect(k, -10, -80, 20, 80, 8); }, pal::Brown, LineThin + 1);
        FillShaded(
            cr, [](cairo_t* k) { RoundRect(k, -16, -2, 32, 40, 10); }, pal::Blue, LineThin + 1);
        break;
    // The braces limit the scope of wheel, because C++ does not let later case labels jump over
    // its initialisation.
    case 1: { // wheel
        Image wheel = DrawWheel(0, 60);
        // Minus half the width and height centres the wheel on the origin, whatever size DrawWheel
        // returns.
        cairo_set_source_surface(cr, wheel.Surface(), -wheel.Width() / 2.0, -wheel.Height() / 2.0);
        cairo_paint(cr);
        break;
    }
    case 2: // sticker: a star peeling off
        FillShaded(
            cr, [](cairo_t* k) { Star(k, 0, 6, 66, 30, 5); }, pal::Yellow, LineThin + 1);
        FillFlat(
            cr,
            [](cairo_t* k) {
                Polygon(k, {{30, 30}, {58, 24}, {44, 50}});
            },
            pal::White, LineThin);
        break;
    default: // decorations: a rocket and a flag
        FillShaded(
            cr, [](cairo_t* k) { RoundRect(k, -60, -20, 90, 40, 14); }, pal::Red, LineThin + 1);
        FillShaded(
            cr,
            [](cairo_t* k) {
                Polygon(k, {{30, -20}, {70, 0}, {30, 20}});
            },
            pal::Yellow, LineThin + 1);
        FillFlat(
            cr, [](cairo_t* k) { Circle(k, -14, 0, 10); }, pal::Sky, LineThin);
        break;
    }
    cairo_restore(cr);
    return img;
}

// The plank grows with w while the brackets stay 30 px from the ends: for w = 600 they span 30 to
// 50 and 550 to 570. Below w = 100 the two would overlap.
Image Shelf(int w) {
    Image img(w, 60);
    cairo_t* cr = img.Cr();
    FillShaded(
        cr, [w](cairo_t* k) { RoundRect(k, 4, 4, w - 8, 24, 8); }, pal::Brown, LineWorld);
    FillShaded(
        cr,
        [w](cairo_t* k) {
            Polygon(k, {{30, 28}, {50, 28}, {40, 56}});
            Polygon(k, {{w - 50.0, 28}, {w - 30.0, 28}, {w - 40.0, 56}});
        },
        pal::DarkBrown, LineThin + 1);
    return img;
}

Image WheelStand() {
    Image img(140, 90);
    cairo_t* cr = img.Cr();
    FillShaded(
        cr,
        [](cairo_t* k) {
            Polygon(k, {{20, 84}, {40, 20}, {100, 20}, {120, 84}});
        },
        pal::Grey, LineWorld);
    FillShaded(
        cr, [](cairo_t* k) { RoundRect(k, 26, 6, 88, 22, 10); }, pal::Teal, LineWorld);
    return img;
}

// The slab is drawn second and overlaps the block from y = 30 to 40, which hides the block's top
// edge.
Image Pedestal() {
    Image img(180, 100);
    cairo_t* cr = img.Cr();
    FillShaded(
        cr, [](cairo_t* k) { RoundRect(k, 30, 30, 120, 64, 10); }, pal::Purple, LineWorld);
    FillShaded(
        cr, [](cairo_t* k) { RoundRect(k, 10, 10, 160, 30, 12); }, pal::Purple.Lighter(0.3), LineWorld);
    return img;
}

/// A brush button: the tool lying at a slant. Parts meant to show the current colour are
/// drawn separately in white ("...Color" regions) so the colour tint shows true.
Image BrushTool(int kind, bool colourPart) {
    // Both parts of a tool share one image size and one origin, so the colour part lines up when
    // placed over the tool at the same position. Changing either for one part alone would shift
    // them apart.
    Image img(140, 200);
    cairo_t* cr = img.Cr();
    cairo_translate(cr, 70, 100);
    switch (kind) {
    case 0: // pencil: the tip takes the colour
        if (colourPart) {
            // The same triangle as the sand-coloured tip in the other branch, which it has to
            // cover; change the two point lists together.
            FillShaded(
                cr,
                [](cairo_t* k) {
                    Polygon(k, {{-22, 40}, {22, 40}, {0, 94}});
                },
                pal::White, LineThin + 1);
        } else {
            FillShaded(
                cr, [](cairo_t* k) { RoundRect(k, -22, -90, 44, 132, 8); }, pal::Yellow, LineWorld);
            FillFlat(
                cr,
                [](cairo_t* k) {
                    Polygon(k, {{-22, 40}, {22, 40}, {0, 94}});
                },
                pal::Sand, LineThin + 1);
            FillFlat(
                cr, [](cairo_t* k) { RoundRect(k, -22, -96, 44, 22, 8); }, pal::Pink, LineThin + 1);
        }
        break;
    case 1: // brush: the bristles take the colour
        if (colourPart) {
            // The bristles exist only in this part. They begin at y = 30, above the lower edge of
            // the grey band at 36, so that no gap opens between the two.
            FillShaded(
                cr,
                [](cairo_t* k) {
                    SmoothClosed(k, {{-24, 30}, {24, 30}, {20, 70}, {0, 96}, {-20, 70}});
                },
                pal::White, LineThin + 1);
        } else {
            FillShaded(
                cr, [](cairo_t* k) { RoundRect(k, -12, -96, 24, 110, 10); }, pal::Brown, LineWorld);
            FillShaded(
                cr, [](cairo_t* k) { RoundRect(k, -24, 8, 48, 28, 6); }, pal::Grey, LineWorld);
        }
        break;
    case 2: // spray can: the cap and label take the colour
        if (colourPart) {
            // The label has the can's full width of 72, and the cap reaches down to y = -56, over
            // the nozzle that starts at -64.
            FillShaded(
                cr,
                [](cairo_t* k) {
                    RoundRect(k, -36, -20, 72, 50, 8);
                    RoundRect(k, -16, -80, 32, 24, 6);
                },
                pal::White, LineThin + 1);
        } else {
            FillShaded(
                cr, [](cairo_t* k) { RoundRect(k, -36, -60, 72, 150, 18); }, pal::Grey.Lighter(0.3),
                LineWorld);
            FillShaded(
                cr, [](cairo_t* k) { RoundRect(k, -12, -64, 24, 12, 4); }, pal::DarkGrey, LineThin);
        }
        break;
    default: // scatter: a shaker whose dots take the colour
        if (colourPart) {
            // The sine gives an uneven but repeatable row: i = 1 lands at 70 + 10 * sin(2.1),
            // about y = 78.6, and i = 2 at about 61.3. With radius 7 the dots stay below the
            // shaker's bottom at y = 48.
            for (int i = 0; i < 6; ++i)
                FillFlat(
                    cr, [i](cairo_t* k) { Circle(k, -30 + 12.0 * i, 70 + 10 * std::sin(i * 2.1), 7); },
                    pal::White, LineThin);
        } else {
            FillShaded(
                cr, [](cairo_t* k) { RoundRect(k, -34, -70, 68, 118, 20); }, pal::Teal, LineWorld);
            FillShaded(
                cr, [](cairo_t* k) { RoundRect(k, -38, -90, 76, 30, 12); }, pal::Grey, LineWorld);
            for (int i = 0; i < 3; ++i)
                FillFlat(
                    cr, [i](cairo_t* k) { Circle(k, -16 + 16.0 * i, -76, 4); }, pal::Ink, 0);
        }
        break;
    }
    return img;
}

Image ColorBarBack() {
    Image img(980, 130);
    cairo_t* cr = img.Cr();
    FillShaded(
        cr, [](cairo_t* k) { RoundRect(k, 6, 6, 968, 118, 58); }, pal::Cream, LineWorld);
    return img;
}

Image ColorBlob(const Color& c) {
    Image img(80, 80);
    cairo_t* cr = img.Cr();
    FillShaded(
        cr,
        [](cairo_t* k) {
            SmoothClosed(k, {{40, 6}, {70, 20}, {74, 52}, {44, 74}, {12, 60}, {8, 28}});
        },
        c, LineThin + 1);
    return img;
}

// Two strokes follow one circle: 12 px of ink covers radius 38 to 50, then 6 px of white covers 41
// to 47, leaving a 3 px ink rim on both sides. The middle stays transparent.
Image ColorMarker() {
    Image img(104, 104);
    cairo_t* cr = img.Cr();
    StrokePath(
        cr, [](cairo_t* k) { Circle(k, 52, 52, 44); }, pal::Ink, 12);
    StrokePath(
        cr, [](cairo_t* k) { Circle(k, 52, 52, 44); }, pal::White, 6);
    return img;
}

} // namespace

// The list is built on the first call, and later calls return the same vector. Its order matters:
// the index becomes the number in the region names, from Color0 for red to Color11 for ink, so
// inserting a colour renumbers those after it.
const std::vector<Color>& PaintColors() {
    static const std::vector<Color> colors = {pal::Red,    pal::Orange, pal::Yellow, pal::Lime,
                                              pal::Green,  pal::Teal,   pal::Sky,    pal::Blue,
                                              pal::Purple, pal::Pink,   pal::White,  pal::Ink};
    return colors;
}

// The four large surfaces become pictures of their own; the smaller parts are gathered in one
// atlas, which is saved after the last Add.
void DrawFactory(Output& out) {
    out.Picture("Textures/Factory/Wall", Wall(), "factory wall `_Wall`, tiles both ways");
    out.Picture("Textures/Factory/BG1", Background(1), "far layer `_BG1` (windows), tiles horizontally");
    out.Picture("Textures/Factory/BG2", Background(2), "near layer `_BG2` (machines), tiles horizontally");
    out.Picture("Textures/Factory/Floor", Floor(), "the line's base under the belt, tiles horizontally");
    Atlas atlas("Textures/Factory/Parts");
    // The region names in this note are typed by hand, so a renamed or added region has to be
    // changed here too.
    atlas.SetNote(
        "The line: Belt (tiles horizontally), Gear (the conveyor wheels of `_Wheel`), Station0..3 "
        "(signs of the paint, wheel, sticker and decoration stations), Shelf, WheelStand (a wheel's "
        "`_Bottom`), Pedestal (decoration station), brush buttons BrushPencil, BrushBrush, BrushSpray, "
        "BrushScatter with their white ...Color parts (the `_ColorSprites`, tinted by code), the colour bar "
        "ColorBar, ColorBlob (white, tinted) and Color0..11 (the bar's colours in order), ColorMarker "
        "(`_CurrentItem`).");
    atlas.Add("Belt", Belt());
    atlas.Add("Gear", Gear());
    for (int i = 0; i < 4; ++i)
        atlas.Add("Station" + std::to_string(i), Station(i));
    atlas.Add("Shelf", Shelf(600));
    atlas.Add("WheelStand", WheelStand());
    atlas.Add("Pedestal", Pedestal());
    // The order has to match the kinds in BrushTool. A tool gives two regions; for i = 0 they are
    // BrushPencil and BrushPencilColor.
    const char* tools[4] = {"Pencil", "Brush", "Spray", "Scatter"};
    for (int i = 0; i < 4; ++i) {
        atlas.Add(std::string("Brush") + tools[i], BrushTool(i, false));
        atlas.Add(std::string("Brush") + tools[i] + "Color", BrushTool(i, true));
    }
    atlas.Add("ColorBar", ColorBarBack());
    atlas.Add("ColorBlob", ColorBlob(pal::White));
    // The count follows PaintColors, so a longer list adds regions here, but not to the note
    // above.
    for (size_t i = 0; i < PaintColors().size(); ++i)
        atlas.Add("Color" + std::to_string(i), ColorBlob(PaintColors()[i]));
    atlas.Add("ColorMarker", ColorMarker());
    out.Save(atlas);
}

} // namespace art
