// The painting tools' brush pictures (their alpha weights the paint), the pictures of their
// particle effects, and the colour table of the colour bar with each colour's scatter set.
#include "Art.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace art {
namespace {

/// A soft round brush with bristle streaks: alpha falls off toward the rim.
Image BristleBrush() {
    Image img(48, 48);
    cairo_t* cr = img.Cr();
    cairo_pattern_t* g = cairo_pattern_create_radial(24, 24, 0, 24, 24, 23);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 1);
    cairo_pattern_add_color_stop_rgba(g, 0.6, 1, 1, 1, 0.85);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
    Scatter rnd{5};
    for (int i = 0; i < 9; ++i) {
        const double y = 6 + 4.2 * i;
        cairo_set_source_rgba(cr, 0, 0, 0, 0.25 + 0.3 * rnd.Next());
        cairo_set_line_width(cr, 1.5);
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, 48, y + 2);
        cairo_stroke(cr);
    }
    return img;
}

/// Spray: many small dots thinning out toward the edge.
Image SprayBrush() {
    Image img(64, 64);
    cairo_t* cr = img.Cr();
    Scatter rnd{9};
    for (int i = 0; i < 420; ++i) {
        const double a = rnd.Next() * 2 * M_PI, r = 30 * std::sqrt(rnd.Next());
        cairo_set_source_rgba(cr, 1, 1, 1, 0.6 + 0.4 * rnd.Next());
        Circle(cr, 32 + r * std::cos(a), 32 + r * std::sin(a), 1.0 + 1.4 * rnd.Next());
        cairo_fill(cr);
    }
    return img;
}

/// Scatter: one small star; the tool stamps it in many colours around the finger.
Image ScatterBrush() {
    Image img(28, 28);
    cairo_t* cr = img.Cr();
    SetColor(cr, pal::White);
    Star(cr, 14, 15, 13, 6, 5);
    cairo_fill(cr);
    return img;
}

/// Particle pictures, white so each effect's start colour (the paint colour) tints them.
/// A pencil sparkle: a four-pointed twinkle with a soft glow.
Image Sparkle() {
    Image img(32, 32);
    cairo_t* cr = img.Cr();
    cairo_pattern_t* g = cairo_pattern_create_radial(16, 16, 0, 16, 16, 15);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.7);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    SetColor(cr, pal::White);
    Star(cr, 16, 16, 15, 3.5, 4);
    cairo_fill(cr);
    return img;
}

/// A brush drop: a round blob with a highlight, like a splash of wet paint.
Image Drop() {
    Image img(32, 32);
    cairo_t* cr = img.Cr();
    cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
    Circle(cr, 16, 16, 12);
    cairo_fill(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 1);
    Circle(cr, 12, 20, 4);
    cairo_fill(cr);
    return img;
}

/// Spray mist: a few fine dots in a soft puff.
Image Mist() {
    Image img(32, 32);
    cairo_t* cr = img.Cr();
    Scatter rnd{21};
    for (int i = 0; i < 18; ++i) {
        const double a = rnd.Next() * 2 * M_PI, r = 13 * std::sqrt(rnd.Next());
        cairo_set_source_rgba(cr, 1, 1, 1, 0.55 + 0.45 * rnd.Next());
        Circle(cr, 16 + r * std::cos(a), 16 + r * std::sin(a), 1.2 + 1.3 * rnd.Next());
        cairo_fill(cr);
    }
    return img;
}

/// A scatter confetti star.
Image Confetti() {
    Image img(32, 32);
    cairo_t* cr = img.Cr();
    SetColor(cr, pal::White);
    Star(cr, 16, 17, 14, 6.5, 5);
    cairo_fill(cr);
    return img;
}

std::vector<Color> SubColors(const Color& c) {
    return {c, c.Lighter(0.35), c.Darker(0.25), pal::White, pal::Yellow};
}

nlohmann::json Rgba(const Color& c) {
    auto b = [](double v) { return static_cast<int>(std::lround(v * 255)); };
    return {b(c.R), b(c.G), b(c.B), b(c.A)};
}

} // namespace

void DrawPaint(Output& out) {
    out.Picture("Area Paint/Brushes/Brush", BristleBrush(), "brush of the brush tool (`_Brush`)");
    out.Picture("Area Paint/Brushes/Spray", SprayBrush(), "brush of the spray tool (`_Brush`)");
    out.Picture("Area Paint/Brushes/Scatter", ScatterBrush(), "brush of the scatter tool (`_Brush`)");
    out.Picture("Area Paint/Particles/Sparkle", Sparkle(), "pencil particles (`PencilParticle`), tinted");
    out.Picture("Area Paint/Particles/Drop", Drop(), "brush particles (`BrushParticle`), tinted");
    out.Picture("Area Paint/Particles/Mist", Mist(), "spray particles (`SprayParticle`), tinted");
    out.Picture("Area Paint/Particles/Confetti", Confetti(), "scatter particles (`ScatterParticle`), tinted");
    nlohmann::json colors = nlohmann::json::array();
    for (const Color& c : PaintColors()) {
        nlohmann::json sub = nlohmann::json::array();
        for (const Color& s : SubColors(c))
            sub.push_back(Rgba(s));
        colors.push_back({{"color", Rgba(c)}, {"sub", sub}});
    }
    const nlohmann::json doc = {
        {"about",
         "The colour bar: one entry per colour item (item k is named \"Color k\"), RGBA 0-255, with the "
         "scatter colours of that item. The bar's sprites are Textures/Factory/Parts#Color0..11."},
        {"colors", colors}};
    out.Json("Jsons/PaintColors", doc.dump(2) + "\n");
}

} // namespace art
