// The driver: a round-headed little figure in a red cap, seen three-quarters facing right, with a
// short run of frames for each mood of its animator.
#include "Art.h"

#include <cmath>
#include <map>

namespace art {
namespace {

constexpr int FrameW = 160, FrameH = 170;
constexpr double HeadR = 44;

enum class Eyes { Open, Blink, Wide, Happy, Squeeze, Squint, Dizzy, Sleepy, Side };
enum class Mouth { Smile, Grin, O, Laugh, Wavy, Small, Flat, Tongue, Puff };
enum class Brows { None, Up, Frown, OneUp };
enum class Arms { Rest, Wheel, Up, Face };
enum class Extra { None, Exclaim, Stars, Zzz, Question, Speed, Drops, Blush };

// One frame's drawing instructions. The table in Moods fills these fields by position, so their
// order must not change, and fields left out there keep the defaults given here. A positive HeadDy
// moves the head down, and a positive Tilt turns it clockwise on screen.
struct Pose {
    Eyes E = Eyes::Open;
    Mouth M = Mouth::Smile;
    Brows B = Brows::None;
    Arms A = Arms::Rest;
    Extra X = Extra::None;
    double HeadDy = 0, Tilt = 0; ///< head offset in px and tilt in degrees
    int Phase = 0;               ///< animates extras between frames
};

const Color Overall = pal::Blue;
const Color Cap = pal::Red;

void Torso(cairo_t* cr) {
    FillShaded(
        cr, [](cairo_t* k) { RoundRect(k, 46, 104, 68, 60, 24); }, Overall, LineWorld);
    FillFlat(
        cr, [](cairo_t* k) { Circle(k, 66, 122, 4); }, pal::Yellow, 2);
    FillFlat(
        cr, [](cairo_t* k) { Circle(k, 94, 122, 4); }, pal::Yellow, 2);
}

// The sleeve is one line drawn twice: 10 px of colour over 18 px of ink leaves a 4 px outline on
// each side. The hand goes on last and hides the end.
void Arm(cairo_t* cr, Pt shoulder, Pt hand) {
    StrokePath(
        cr,
        [=](cairo_t* k) {
            cairo_move_to(k, shoulder.X, shoulder.Y);
            cairo_line_to(k, hand.X, hand.Y);
        },
        pal::Ink, 18);
    StrokePath(
        cr,
        [=](cairo_t* k) {
            cairo_move_to(k, shoulder.X, shoulder.Y);
            cairo_line_to(k, hand.X, hand.Y);
        },
        Overall, 10);
    FillFlat(
        cr, [=](cairo_t* k) { Circle(k, hand.X, hand.Y, 9); }, pal::Skin, LineThin);
}

void SteeringWheel(cairo_t* cr) {
    StrokePath(
        cr, [](cairo_t* k) { Ellipse(k, 134, 118, 10, 24); }, pal::Ink, 10);
    StrokePath(
        cr, [](cairo_t* k) { Ellipse(k, 134, 118, 10, 24); }, pal::DarkGrey, 5);
}

// Phase moves the hands between frames. On the wheel they go opposite ways, from y 104 to 108 and
// from y 130 to 126, which reads as steering; raised arms both go up 6 px. The wheel is drawn
// before the arms so that the hands lie on it.
void DrawArms(cairo_t* cr, const Pose& p) {
    switch (p.A) {
    case Arms::Rest:
        Arm(cr, {60, 118}, {58, 150});
        Arm(cr, {100, 118}, {112, 148});
        break;
    case Arms::Wheel:
        SteeringWheel(cr);
        Arm(cr, {100, 118}, {130, 104 + p.Phase * 4.0});
        Arm(cr, {64, 120}, {130, 130 - p.Phase * 4.0});
        break;
    case Arms::Up:
        Arm(cr, {56, 114}, {28, 64 - p.Phase * 6.0});
        Arm(cr, {104, 114}, {132, 64 - p.Phase * 6.0});
        break;
    case Arms::Face:
        Arm(cr, {60, 118}, {58, 150});
        Arm(cr, {100, 118}, {108, 92});
        break;
    }
}

void Cap_(cairo_t* cr) {
    FillShaded(
        cr,
        [](cairo_t* k) {
            cairo_new_sub_path(k);
            // Coordinates are relative to the head's centre. The arc runs over the top and stops
            // just short of a half circle at both ends, so closing it gives a straight lower edge
            // at about y -18. Its radius is 1 px more than the head's, to cover the skin.
            cairo_arc(k, 0, -12, HeadR + 1, M_PI * 1.04, M_PI * 1.96);
            cairo_close_path(k);
        },
        Cap, LineWorld);
    FillFlat(
        cr,
        [](cairo_t* k) {
            RoundedPolygon(k, {{14, -16}, {60, -18}, {56, -8}, {12, -6}}, 5);
        },
        Cap.Darker(0.15), LineThin + 1);
    FillFlat(
        cr, [](cairo_t* k) { Circle(k, -2, -HeadR - 10, 7); }, pal::Yellow, LineThin);
}

void EyePair(cairo_t* cr, const Pose& p) {
    // Both eyes are placed about a point 14 px right of the head's centre, which turns the face to
    // the right. The brows and the mouth are shifted the same way.
    const Pt eyes[2] = {{2, 12}, {26, 12}};
    for (Pt e : eyes) {
        switch (p.E) {
        case Eyes::Open:
        case Eyes::Wide:
        case Eyes::Side: {
            const double ry = p.E == Eyes::Wide ? 13 : 10, rx = p.E == Eyes::Wide ? 10 : 7.5;
            FillFlat(
                cr, [=](cairo_t* k) { Ellipse(k, e.X, e.Y, rx, ry); }, pal::White, 2.5);
            const double dx = p.E == Eyes::Side ? 3 : 2.5, dy = p.E == Eyes::Side ? -4 : 1;
            FillFlat(
                cr, [=](cairo_t* k) { Circle(k, e.X + dx, e.Y + dy, p.E == Eyes::Wide ? 5 : 4.5); }, pal::Ink,
                0);
            FillFlat(
                cr, [=](cairo_t* k) { Circle(k, e.X + dx + 1.5, e.Y + dy - 2, 1.6); }, pal::White, 0);
            break;
        }
        case Eyes::Blink:
        case Eyes::Sleepy:
            StrokePath(
                cr,
                [=](cairo_t* k) {
                    // Angles between 0 and pi lie below the centre, so this is a lid curving
                    // downwards. The happy eye uses angles between pi and 2 pi and therefore
                    // arches upwards.
                    cairo_arc(k, e.X, e.Y - (p.E == Eyes::Sleepy ? 2 : 0), 7, M_PI * 0.15, M_PI * 0.85);
                },
                pal::Ink, 3.5);
            break;
        case Eyes::Happy:
            StrokePath(
                cr, [=](cairo_t* k) { cairo_arc(k, e.X, e.Y + 4, 7, M_PI * 1.15, M_PI * 1.85); }, pal::Ink,
                4);
            break;
        case Eyes::Squeeze:
            StrokePath(
                cr,
                [=](cairo_t* k) {
                    // Mirrors the chevron so that both points face the nose. The eye at x 2 has s
                    // = 1 and its point at x 8; the eye at x 26 has s = -1 and its point at x 20.
                    const double s = (e.X < 10) ? 1 : -1;
                    cairo_move_to(k, e.X - 7 * s, e.Y - 6);
                    cairo_line_to(k, e.X + 6 * s, e.Y);
                    cairo_line_to(k, e.X - 7 * s, e.Y + 6);
                },
                pal::Ink, 4);
            break;
        case Eyes::Squint:
            StrokePath(
                cr,
                [=](cairo_t* k) {
                    cairo_move_to(k, e.X - 7, e.Y);
                    cairo_line_to(k, e.X + 7, e.Y - 2);
                },
                pal::Ink, 4);
            break;
        case Eyes::Dizzy:
            StrokePath(
                cr,
                [=](cairo_t* k) {
                    // A spiral of two turns whose radius grows from 1 to about 8.4 px. Phase is
                    // added to the angle, so the next frame shows it turned by one radian. The
                    // first pass has a at exactly 0, which makes the comparison below a reliable
                    // test for the starting point.
                    for (double a = 0; a < 4 * M_PI; a += 0.2) {
                        const double r = 1 + a * 0.6;
                        const double x = e.X + r * std::cos(a + p.Phase), y = e.Y + r * std::sin(a + p.Phase);
                        if (a == 0)
                            cairo_move_to(k, x, y);
                        else
                            cairo_line_to(k, x, y);
                    }
                },
                pal::Ink, 2.5);
            break;
        }
    }
}

void BrowPair(cairo_t* cr, const Pose& p) {
    if (p.B == Brows::None) return;
    const double lift = p.B == Brows::Up ? -8 : 0;
    StrokePath(
        cr,
        [=](cairo_t* k) {
            if (p.B == Brows::Frown) {
                cairo_move_to(k, -6, -10);
                cairo_line_to(k, 8, -6);
                cairo_move_to(k, 20, -6);
                cairo_line_to(k, 34, -10);
            } else {
                cairo_move_to(k, -5, -8 + lift);
                cairo_line_to(k, 9, -10 + lift);
                // OneUp raises the second brow by 10 px and leaves the first where it is; in the
                // other cases that reach here both use the same lift.
                const double other = p.B == Brows::OneUp ? -10 : lift;
                cairo_move_to(k, 20, -10 + other);
                cairo_line_to(k, 33, -8 + other);
            }
        },
        pal::Ink, 3.5);
}

void MouthShape(cairo_t* cr, const Pose& p) {
    const double mx = 16, my = 31;
    switch (p.M) {
    case Mouth::Smile:
        StrokePath(
            cr, [=](cairo_t* k) { cairo_arc(k, mx, my - 8, 10, M_PI * 0.2, M_PI * 0.8); }, pal::Ink, 3.5);
        break;
    case Mouth::Grin:
    case Mouth::Laugh:
        FillFlat(
            cr,
            [=](cairo_t* k) {
                // h sets the curve's control points, not the depth itself, as the curve covers
                // three quarters of the way to them. A grin with h = 12 reaches y 39, and a laugh
                // with h = 16 reaches y 42. In phase 1 the laugh opens further, to about y 44.
                const double h = p.M == Mouth::Laugh ? 16 + 3 * p.Phase : 12;
                cairo_move_to(k, mx - 13, my - 4);
                cairo_curve_to(k, mx - 10, my + h, mx + 10, my + h, mx + 13, my - 4);
                cairo_close_path(k);
            },
            Hex(0x8a2b3a), 3);
        FillFlat(
            cr, [=](cairo_t* k) { Ellipse(k, mx, my + 6, 6, 3); }, pal::Pink, 0);
        break;
    case Mouth::O:
        FillFlat(
            cr, [=](cairo_t* k) { Ellipse(k, mx, my + 2, 7, 9); }, Hex(0x8a2b3a), 3);
        break;
    case Mouth::Wavy:
        StrokePath(
            cr,
            [=](cairo_t* k) {
                cairo_move_to(k, mx - 12, my);
                // Six steps of 4 px lead from x 4 to x 28, with y switching between 28 and 34.
                for (int i = 1; i <= 6; ++i)
                    cairo_line_to(k, mx - 12 + 4 * i, my + ((i % 2) ? -3 : 3));
            },
            pal::Ink, 3);
        break;
    case Mouth::Small:
        StrokePath(
            cr, [=](cairo_t* k) { cairo_arc(k, mx, my - 2, 4, M_PI * 0.2, M_PI * 0.8); }, pal::Ink, 3);
        break;
    case Mouth::Flat:
        StrokePath(
            cr,
            [=](cairo_t* k) {
                cairo_move_to(k, mx - 9, my + 2);
                cairo_line_to(k, mx + 8, my - 1);
            },
            pal::Ink, 3.5);
        break;
    case Mouth::Tongue:
        StrokePath(
            cr, [=](cairo_t* k) { cairo_arc(k, mx, my - 8, 11, M_PI * 0.15, M_PI * 0.85); }, pal::Ink, 3.5);
        FillFlat(
            cr, [=](cairo_t* k) { Ellipse(k, mx + 3, my + 4, 5, 6); }, pal::Pink.Darker(0.1), 2.5);
        break;
    case Mouth::Puff:
        FillFlat(
            cr, [=](cairo_t* k) { Ellipse(k, mx + 2, my, 4, 5); }, Hex(0x8a2b3a), 2.5);
        break;
    }
}

void Head(cairo_t* cr, const Pose& p) {
    cairo_save(cr);
    // Moves the origin to the head's centre before turning, so the head tilts about its own middle
    // and not about the frame's corner. Everything up to the restore uses these head coordinates.
    cairo_translate(cr, 80, 60 + p.HeadDy);
    cairo_rotate(cr, p.Tilt * M_PI / 180);
    FillShaded(
        cr, [](cairo_t* k) { Circle(k, 0, 0, HeadR); }, pal::Skin, LineWorld, 0.15);
    FillFlat(
        cr, [](cairo_t* k) { Ellipse(k, -30, 6, 8, 10); }, pal::Skin.Darker(0.05), LineThin); // ear
    // Blush is an Extra that is painted here and not in Extras, so that the cheeks move and tilt
    // with the face. Some mouths and eyes bring it along even when the pose does not ask for it.
    if (p.X == Extra::Blush || p.M == Mouth::Laugh || p.E == Eyes::Happy || p.M == Mouth::Puff) {
        cairo_set_source_rgba(cr, 1, 0.45, 0.5, 0.45);
        Ellipse(cr, -8, 26, 8, 5);
        Ellipse(cr, 36, 24, 6, 5);
        cairo_fill(cr);
    }
    EyePair(cr, p);
    BrowPair(cr, p);
    MouthShape(cr, p);
    // The cap is drawn after the face and covers the top of the head and any part of a brow that
    // reaches it.
    Cap_(cr);
    cairo_restore(cr);
}

void Extras(cairo_t* cr, const Pose& p) {
    // Extras are drawn after Head has restored the context, so they follow the head up and down
    // through this value but do not tilt with it.
    const double hy = 60 + p.HeadDy;
    switch (p.X) {
    case Extra::Exclaim:
        Text(cr, "!", "DejaVu Sans", 40, 140, hy - 30 - 4 * p.Phase, pal::Yellow, 3);
        break;
    case Extra::Question:
        Text(cr, "?", "DejaVu Sans", 38, 136 + 3 * p.Phase, hy - 32, pal::Sky, 3);
        break;
    case Extra::Zzz:
        Text(cr, "z", "DejaVu Sans", 22, 128, hy - 26, pal::White, 2.5);
        if (p.Phase) Text(cr, "Z", "DejaVu Sans", 30, 146, hy - 48, pal::White, 2.5);
        break;
    case Extra::Stars:
        for (int i = 0; i < 3; ++i) {
            // Three stars, 120 degrees apart, circle on a flat ellipse 36 px above the head's
            // centre. Phase turns the ring by 0.6 radians, about 34 degrees.
            const double a = p.Phase * 0.6 + i * 2 * M_PI / 3;
            FillFlat(
                cr, [=](cairo_t* k) { Star(k, 80 + 54 * std::cos(a), hy - 36 + 10 * std::sin(a), 9, 4, 5); },
                pal::Yellow, 2);
        }
        break;
    case Extra::Speed:
        for (int i = 0; i < 3; ++i)
            StrokePath(
                cr,
                [=](cairo_t* k) {
                    cairo_move_to(k, 6 + 4 * p.Phase, hy - 24 + 22 * i);
                    cairo_line_to(k, 26 + 4 * p.Phase, hy - 24 + 22 * i);
                },
                pal::White, 4);
        break;
    case Extra::Drops: {
        const Color c[3] = {pal::Pink, pal::Teal, pal::Yellow};
        for (int i = 0; i < 3; ++i)
            FillFlat(
                cr,
                [=](cairo_t* k) {
                    // Drops alternate between frames: in phase 0 the middle one hangs 5 px lower,
                    // in phase 1 the outer two do.
                    Circle(k, 132 + 8 * (i % 2), hy - 30 + 26 * i + 5 * ((i + p.Phase) % 2), 6);
                },
                c[i], 2);
        break;
    }
    default:
        break;
    }
}

Image DrawPose(const Pose& p) {
    Image img(FrameW, FrameH);
    cairo_t* cr = img.Cr();
    Torso(cr);
    // Arms normally go behind the head. In the Face pose the hand touches the chin and has to lie
    // over it, so that pose draws its arms after Head.
    if (p.A != Arms::Face) DrawArms(cr, p);
    Head(cr, p);
    if (p.A == Arms::Face) DrawArms(cr, p);
    Extras(cr, p);
    return img;
}

const std::map<std::string, std::vector<Pose>>& Moods() {
    using E = Eyes;
    using M = Mouth;
    using B = Brows;
    using A = Arms;
    using X = Extra;
    // The keys become region names in the atlas, and the number of poses is the length of each
    // run: three for Laugh and two for the others. A std::map walks its keys in sorted order, so
    // the drawing order is not the order written here.
    static const std::map<std::string, std::vector<Pose>> moods = {
        {"Default", {{E::Open, M::Smile}, {E::Blink, M::Smile}}},
        {"Drive",
         {{E::Open, M::Grin, B::None, A::Wheel, X::None, 0, 0, 0},
          {E::Open, M::Grin, B::None, A::Wheel, X::None, -3, 0, 1}}},
        {"Surprise",
         {{E::Wide, M::O, B::Up, A::Rest, X::Exclaim, 0, 0, 0},
          {E::Wide, M::O, B::Up, A::Up, X::Exclaim, -6, 0, 1}}},
        {"Happy",
         {{E::Happy, M::Grin, B::None, A::Rest, X::Blush, 0, 0, 0},
          {E::Happy, M::Grin, B::None, A::Up, X::Blush, -4, 0, 1}}},
        {"Laugh",
         {{E::Squeeze, M::Laugh, B::None, A::Rest, X::None, 0, -6, 0},
          {E::Squeeze, M::Laugh, B::None, A::Rest, X::None, -4, 6, 1},
          {E::Squeeze, M::Laugh, B::None, A::Up, X::None, -2, -3, 0}}},
        {"Wind",
         {{E::Squint, M::Puff, B::Frown, A::Wheel, X::Speed, 0, 8, 0},
          {E::Squint, M::Wavy, B::Frown, A::Wheel, X::Speed, -2, 10, 1}}},
        {"AO",
         {{E::Dizzy, M::Wavy, B::Up, A::Rest, X::Stars, 0, -8, 0},
          {E::Dizzy, M::O, B::Up, A::Rest, X::Stars, 0, 8, 1}}},
        {"Sleep",
         {{E::Sleepy, M::Small, B::None, A::Rest, X::Zzz, 2, -10, 0},
          {E::Sleepy, M::Small, B::None, A::Rest, X::Zzz, 4, -12, 1}}},
        {"Doubt",
         {{E::Side, M::Flat, B::OneUp, A::Face, X::Question, 0, -6, 0},
          {E::Side, M::Flat, B::OneUp, A::Face, X::Question, 0, -10, 1}}},
        {"AT",
         {{E::Squeeze, M::Tongue, B::None, A::Up, X::Drops, 0, 5, 0},
          {E::Happy, M::Tongue, B::None, A::Up, X::Drops, -3, -5, 1}}},
    };
    return moods;
}

} // namespace

Image DrawDriver(const std::string& mood, int frame) {
    const auto& moods = Moods();
    const auto it = moods.find(mood);
    // An unknown mood falls back to Default, so that key must stay in the table, or at() throws.
    const std::vector<Pose>& poses = it != moods.end() ? it->second : moods.at("Default");
    // The frame number wraps round the run: frame 4 of Laugh, with three poses, gives pose 1. An
    // empty run would divide by zero, so each mood needs at least one pose.
    return DrawPose(poses[static_cast<size_t>(frame) % poses.size()]);
}

void DrawDrivers(Output& out) {
    Atlas atlas("Textures/Driver");
    atlas.SetNote(
        "The driver's frame runs, one per animator state: Default, Drive, Surprise, Happy, Laugh, Wind, AO, "
        "Sleep, Doubt, AT (regions STATE_0, STATE_1, ...). All frames share one size and pivot.");
    // Adds every pose with the same centre pivot, so a change of frame does not shift the figure.
    // DrawCarThumbnail relies on that centre when it places the driver on the seat.
    for (const auto& [mood, poses] : Moods())
        for (size_t i = 0; i < poses.size(); ++i)
            atlas.Add(mood + "_" + std::to_string(i), DrawPose(poses[i]), Centre);
    out.Save(atlas);
}

} // namespace art
