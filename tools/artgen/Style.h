#pragma once
// The one palette and drawing style of the game: bright flat colours, a soft top light,
// a shade toward the bottom and a clean dark outline. Every picture draws through these.
#include "Canvas.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace art {

constexpr int PixelsPerUnit = 100;

namespace pal {
constexpr Color Ink = Hex(0x2b2340); ///< the outline colour of everything
constexpr Color White = Hex(0xffffff);
constexpr Color Cream = Hex(0xfff4d6);
constexpr Color Red = Hex(0xff5a5f);
constexpr Color Orange = Hex(0xff9f1c);
constexpr Color Yellow = Hex(0xffd93d);
constexpr Color Lime = Hex(0xa8e05f);
constexpr Color Green = Hex(0x5cc46a);
constexpr Color DarkGreen = Hex(0x2f9e54);
constexpr Color Teal = Hex(0x3ec7c0);
constexpr Color Sky = Hex(0x7fd4ff);
constexpr Color Blue = Hex(0x4d96ff);
constexpr Color Navy = Hex(0x3457b8);
constexpr Color Purple = Hex(0x9b5de5);
constexpr Color Pink = Hex(0xff8fb8);
constexpr Color Brown = Hex(0xb0713e);
constexpr Color DarkBrown = Hex(0x7a4a2a);
constexpr Color Sand = Hex(0xf2c98a);
constexpr Color Grey = Hex(0xaab4c3);
constexpr Color DarkGrey = Hex(0x5f6b7d);
constexpr Color Tyre = Hex(0x3a3a48);
constexpr Color Skin = Hex(0xffd3ad);
constexpr Color Glass = Hex(0xbfefff);
} // namespace pal

/// Deterministic pseudo-random numbers for scattering details, so every run draws the same.
struct Scatter {
    uint32_t S;
    double Next() {
        S ^= S << 13;
        S ^= S >> 17;
        S ^= S << 5;
        return (S >> 8) / 16777216.0;
    }
    double Range(double lo, double hi) { return lo + (hi - lo) * Next(); }
};

/// Outline widths in pixels: world sprites at 100 px a unit, and interface pictures.
constexpr double LineWorld = 5;
constexpr double LineThin = 3;

using PathFn = std::function<void(cairo_t*)>;

// Path builders (they only add to the current path).
void RoundRect(cairo_t* cr, double x, double y, double w, double h, double r);
void Circle(cairo_t* cr, double cx, double cy, double r);
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
void Star(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double rotation = 0);
void Heart(cairo_t* cr, double cx, double cy, double size);
struct Pt {
    double X, Y;
};
void Polygon(cairo_t* cr, const std::vector<Pt>& pts);
/// A closed polygon whose corners are rounded with radius r (clamped to half of each side).
void RoundedPolygon(cairo_t* cr, const std::vector<Pt>& pts, double r);
/// A smooth closed curve through the points (Catmull-Rom turned into Bezier segments).
void SmoothClosed(cairo_t* cr, const std::vector<Pt>& pts, double tension = 1.0);

/// The house style: base fill, a light from the top, a shade at the bottom, a highlight
/// and the outline. lineWidth 0 draws no outline.
void FillShaded(cairo_t* cr, const PathFn& path, const Color& base, double lineWidth = LineWorld,
                double shade = 0.22, bool highlight = true);
/// Flat fill and outline, for small details.
void FillFlat(cairo_t* cr, const PathFn& path, const Color& base, double lineWidth = LineThin);
/// Strokes a path in one colour.
void StrokePath(cairo_t* cr, const PathFn& path, const Color& c, double width);
/// Strokes a path in a colour over a wider ink stroke: a line with an outline.
void InkedStroke(cairo_t* cr, const PathFn& path, const Color& c, double width);
/// Strokes the straight line from (x0, y0) to (x1, y1) in one colour.
void StrokeLine(cairo_t* cr, double x0, double y0, double x1, double y1, const Color& c, double width);

/// Outlined text centred on (cx, cy). family is a fontconfig name ("DejaVu Sans", "WenQuanYi Micro Hei").
void Text(cairo_t* cr, const std::string& text, const std::string& family, double size, double cx, double cy,
          const Color& fill, double outline = 0, const Color& outlineColor = pal::Ink, bool bold = true);
/// Soft round shadow under a world sprite.
void GroundShadow(cairo_t* cr, double cx, double cy, double rx, double ry);

} // namespace art
