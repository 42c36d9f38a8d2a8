// Ropes and chains: the rope link and the rope's line texture, anchor posts and hooks, the gantry
// and drop gate of the rope level, the climbing monkey and the on-screen key buttons of the rope
// test scene.
#include "Art.h"

#include <cmath>

namespace art {
namespace {

/// A short piece of twisted rope lying along x.
Image RopeLink() {
    Image img(36, 16);
    cairo_t* cr = img.Cr();
    FillShaded(
        cr, [](cairo_t* k) { RoundRect(k, 1, 2, 34, 12, 6); }, pal::Sand, 2);
    for (int i = 0; i < 4; ++i)
        StrokeLine(cr, 5 + 8.0 * i, 13, 10 + 8.0 * i, 3, pal::Brown, 2);
    return img;
}

/// Rope strands that tile along x (a line's texture runs along its length).
Image RopeLine() {
    Image img(32, 24);
    cairo_t* cr = img.Cr();
    SetColor(cr, pal::Sand);
    cairo_rectangle(cr, 0, 3, 32, 18);
    cairo_fill(cr);
    for (int i = -1; i < 3; ++i)
        StrokeLine(cr, 16.0 * i + 2, 21, 16.0 * i + 14, 3, pal::Brown, 3.5);
    SetColor(cr, pal::DarkBrown);
    cairo_rectangle(cr, 0, 1, 32, 2.5);
    cairo_rectangle(cr, 0, 20.5, 32, 2.5);
    cairo_fill(cr);
    return img;
}

Image Post(int h) {
    Image img(44, h);
    cairo_t* cr = img.Cr();
    FillShaded(
        cr, [h](cairo_t* k) { RoundRect(k, 6, 4, 32, h - 8, 8); }, pal::Brown, LineWorld);
    for (int y = 40; y < h - 20; y += 70)
        StrokeLine(cr, 14, y, 30, y + 18, pal::DarkBrown, 3);
    return img;
}

Image Hook() {
    Image img(36, 36);
    cairo_t* cr = img.Cr();
    StrokePath(
        cr, [](cairo_t* k) { Circle(k, 18, 18, 11); }, pal::Ink, 10);
    StrokePath(
        cr, [](cairo_t* k) { Circle(k, 18, 18, 11); }, pal::Grey, 5);
    return img;
}

Image Beam() {
    Image img(320, 44);
    cairo_t* cr = img.Cr();
    FillShaded(
        cr, [](cairo_t* k) { RoundRect(k, 3, 4, 314, 36, 10); }, pal::Brown, LineWorld);
    for (int x = 30; x < 300; x += 60)
        FillFlat(
            cr, [x](cairo_t* k) { Circle(k, x, 22, 5); }, pal::Grey, 2.5);
    return img;
}

/// The gate that drops into the road: a striped barrier board.
Image DropGate() {
    Image img(60, 220);
    cairo_t* cr = img.Cr();
    FillShaded(
        cr, [](cairo_t* k) { RoundRect(k, 4, 4, 52, 212, 10); }, pal::White, LineWorld);
    for (int i = 0; i < 5; ++i)
        FillFlat(
            cr, [i](cairo_t* k) { cairo_rectangle(k, 7, 14 + 42.0 * i, 46, 21); }, pal::Red, 0);
    StrokePath(
        cr, [](cairo_t* k) { RoundRect(k, 4, 4, 52, 212, 10); }, pal::Ink, LineWorld);
    FillFlat(
        cr, [](cairo_t* k) { Circle(k, 30, 12, 6); }, pal::Grey, 2.5);
    return img;
}

/// A monkey seen from the side, facing right, one arm up to reach for a rope.
Image Monkey() {
    Image img(100, 120);
    cairo_t* cr = img.Cr();
    const Color fur = pal::Brown, face = pal::Sand;
    // Tail.
    InkedStroke(
        cr,
        [](cairo_t* k) {
            cairo_move_to(k, 34, 88);
            cairo_curve_to(k, 6, 92, 6, 60, 20, 58);
        },
        fur, 7);
    // Legs.
    FillShaded(
        cr, [](cairo_t* k) { RoundRect(k, 36, 92, 12, 24, 6); }, fur, LineThin);
    FillShaded(
        cr, [](cairo_t* k) { RoundRect(k, 54, 92, 12, 24, 6); }, fur, LineThin);
    // Arm up, then the body over it.
    InkedStroke(
        cr,
        [](cairo_t* k) {
            cairo_move_to(k, 60, 66);
            cairo_curve_to(k, 70, 50, 74, 30, 70, 8);
        },
        fur, 9);
    FillShaded(
        cr, [](cairo_t* k) { Ellipse(k, 50, 78, 20, 22); }, fur, LineThin);
    FillFlat(
        cr, [](cairo_t* k) { Ellipse(k, 55, 80, 11, 14); }, face, 0);
    // Head.
    FillShaded(
        cr, [](cairo_t* k) { Circle(k, 24, 44, 7); }, face, LineThin);
    FillShaded(
        cr, [](cairo_t* k) { Circle(k, 46, 40, 19); }, fur, LineThin);
    FillFlat(
        cr, [](cairo_t* k) { Ellipse(k, 54, 45, 13, 11); }, face, 2);
    FillFlat(
        cr, [](cairo_t* k) { Circle(k, 55, 34, 3.2); }, pal::Ink, 0);
    StrokePath(
        cr,
        [](cairo_t* k) {
            cairo_move_to(k, 56, 49);
            cairo_curve_to(k, 59, 53, 63, 53, 65, 48);
        },
        pal::Ink, 2);
    // Other arm, hanging.
    InkedStroke(
        cr,
        [](cairo_t* k) {
            cairo_move_to(k, 42, 70);
            cairo_curve_to(k, 38, 82, 40, 92, 46, 96);
        },
        fur, 8);
    return img;
}

/// A round on-screen key: a letter or an arrow.
Image KeyButton(const std::string& label, double arrow = 0) {
    Image img(120, 120);
    cairo_t* cr = img.Cr();
    FillShaded(
        cr, [](cairo_t* k) { Circle(k, 60, 60, 54); }, pal::Yellow, 6);
    if (label.empty()) {
        FillFlat(
            cr,
            [arrow](cairo_t* k) {
                const double c = std::cos(arrow), s = std::sin(arrow);
                auto at = [&](double x, double y) { return Pt{60 + x * c - y * s, 60 + x * s + y * c}; };
                Polygon(k, {at(30, 0), at(-8, -28), at(-8, -12), at(-28, -12), at(-28, 12), at(-8, 12),
                            at(-8, 28)});
            },
            pal::White, 5);
    } else {
        Text(cr, label, "DejaVu Sans", 56, 60, 62, pal::White, 6);
    }
    return img;
}

} // namespace

void DrawRopes(Output& out) {
    out.Picture("Textures/Ropes/RopeLine", RopeLine(),
                "rope strands for a rope drawn as one line, tiles along x");
    Atlas atlas("Textures/Ropes");
    atlas.SetNote(
        "Ropes and chains: RopeLink (lies along x), Post, TallPost, Hook (anchor ring), Beam (gantry), "
        "DropGate (the rope level's barrier), Monkey (the climber, facing right) and the rope test "
        "scene's keys KeyC, KeyR, KeyLeft, KeyRight, KeyUp, KeyDown, KeyJump.");
    atlas.Add("RopeLink", RopeLink());
    atlas.Add("Post", Post(260));
    atlas.Add("TallPost", Post(520));
    atlas.Add("Hook", Hook());
    atlas.Add("Beam", Beam());
    atlas.Add("DropGate", DropGate());
    atlas.Add("Monkey", Monkey());
    atlas.Add("KeyC", KeyButton("C"));
    atlas.Add("KeyR", KeyButton("R"));
    atlas.Add("KeyJump", KeyButton("\u2191\u2191"));
    atlas.Add("KeyRight", KeyButton("", 0));
    atlas.Add("KeyDown", KeyButton("", M_PI / 2));
    atlas.Add("KeyLeft", KeyButton("", M_PI));
    atlas.Add("KeyUp", KeyButton("", -M_PI / 2));
    out.Save(atlas);
}

} // namespace art
