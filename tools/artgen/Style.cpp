/*
 * Drawing helpers on top of cairo, in two layers. The shape functions add closed outlines to the
 * current path and paint nothing, so several can be combined into one shape. The painting
 * functions that take a PathFn clear the current path, call the function to build its outline, and
 * then fill or stroke it. They restore colour, line width, clip and transform afterwards, but
 * cairo does not save the path, so an outline a caller has begun is lost. A PathFn may run more
 * than once for one shape and has to give the same outline each time.
 */
#include "Style.h"

#include <cmath>

namespace art {

void RoundRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // Limits the radius to half the shorter side, so opposite corners cannot overlap: a 100 x 20
    // box asked for 30 gets 10.
    r = std::min(r, std::min(w, h) / 2);
    // cairo_arc first draws a line from the current point to its start. Beginning a new sub path
    // prevents a stray line from the shape added before this one.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 1.5 * M_PI);
    cairo_close_path(cr);
}

void Circle(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_close_path(cr);
}

// A unit circle under a stretched transform. The transform is restored before anything is painted,
// so a later stroke keeps an even width, and the path survives the restore. Neither radius may be
// 0, as that scale cannot be inverted.
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_close_path(cr);
    cairo_restore(cr);
}

void Star(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double rotation) {
    std::vector<Pt> pts;
    for (int i = 0; i < points * 2; ++i) {
        // Corners alternate between the outer and inner radius, starting with a tip straight up at
        // rotation 0. Five points make ten corners, 36 degrees apart.
        const double a = rotation - M_PI / 2 + i * M_PI / points;
        const double r = (i % 2 == 0) ? outer : inner;
        pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    Polygon(cr, pts);
}

// Two mirrored curves join the lower tip at cy + 0.45 * s to the notch at cy - 0.3 * s. Here s
// scales the heart and is not its exact width.
void Heart(cairo_t* cr, double cx, double cy, double s) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx, cy + 0.45 * s);
    cairo_curve_to(cr, cx - 0.9 * s, cy - 0.1 * s, cx - 0.45 * s, cy - 0.75 * s, cx, cy - 0.3 * s);
    cairo_curve_to(cr, cx + 0.45 * s, cy - 0.75 * s, cx + 0.9 * s, cy - 0.1 * s, cx, cy + 0.45 * s);
    cairo_close_path(cr);
}

void Polygon(cairo_t* cr, const std::vector<Pt>& pts) {
    if (pts.empty()) return;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, pts[0].X, pts[0].Y);
    for (size_t i = 1; i < pts.size(); ++i)
        cairo_line_to(cr, pts[i].X, pts[i].Y);
    cairo_close_path(cr);
}

void RoundedPolygon(cairo_t* cr, const std::vector<Pt>& p, double r) {
    const size_t n = p.size();
    if (n < 3) return Polygon(cr, p);
    auto toward = [](Pt a, Pt b, double d) {
        const double len = std::hypot(b.X - a.X, b.Y - a.Y);
        // Each corner is cut r along its two edges, but at most half an edge, so cuts from both
        // ends cannot cross. On an edge 36.5 long with r = 20, t is capped at 0.5 and the cut is
        // 18.25. The length test avoids dividing by zero for repeated points.
        const double t = len > 1e-9 ? std::min(0.5, d / len) : 0;
        return Pt{a.X + (b.X - a.X) * t, a.Y + (b.Y - a.Y) * t};
    };
    cairo_new_sub_path(cr);
    for (size_t i = 0; i < n; ++i) {
        const Pt& prev = p[(i + n - 1) % n];
        const Pt& cur = p[i];
        const Pt& next = p[(i + 1) % n];
        const Pt a = toward(cur, prev, r), b = toward(cur, next, r);
        if (i == 0)
            cairo_move_to(cr, a.X, a.Y);
        else
            cairo_line_to(cr, a.X, a.Y);
        // A cubic with both handles at 55% toward the corner approximates a circular arc.
        cairo_curve_to(cr, a.X + (cur.X - a.X) * 0.55, a.Y + (cur.Y - a.Y) * 0.55, b.X + (cur.X - b.X) * 0.55,
                       b.Y + (cur.Y - b.Y) * 0.55, b.X, b.Y);
    }
    cairo_close_path(cr);
}

// A closed Catmull-Rom spline turned into cubic curves: it passes through the given points, and
// the handles at a point follow the line between its neighbours. Tension 1 is the usual form and 0
// gives straight edges. The indices wrap, so with four points the one before p[0] is p[3].
void SmoothClosed(cairo_t* cr, const std::vector<Pt>& p, double tension) {
    const size_t n = p.size();
    if (n < 3) return Polygon(cr, p);
    cairo_new_sub_path(cr);
    cairo_move_to(cr, p[0].X, p[0].Y);
    for (size_t i = 0; i < n; ++i) {
        const Pt& p0 = p[(i + n - 1) % n];
        const Pt& p1 = p[i];
        const Pt& p2 = p[(i + 1) % n];
        const Pt& p3 = p[(i + 2) % n];
        const double k = tension / 6;
        cairo_curve_to(cr, p1.X + (p2.X - p0.X) * k, p1.Y + (p2.Y - p0.Y) * k, p2.X - (p3.X - p1.X) * k,
                       p2.Y - (p3.Y - p1.Y) * k, p2.X, p2.Y);
    }
    cairo_close_path(cr);
}

void FillShaded(cairo_t* cr, const PathFn& path, const Color& base, double lineWidth, double shade,
                bool highlight) {
    // The outline goes underneath at twice its width, so shapes made of several overlapping
    // parts (a tree's puffs, a bone's knobs) get one clean outer outline.
    if (lineWidth > 0) StrokePath(cr, path, pal::Ink.WithAlpha(base.A), lineWidth * 2);
    cairo_save(cr);
    cairo_new_path(cr);
    path(cr);
    double x0, y0, x1, y1;
    // Measured now because cairo_clip below uses up the path. The box places the gradient and the
    // highlight, so they fit shapes of different heights.
    cairo_path_extents(cr, &x0, &y0, &x1, &y1);
    SetColor(cr, base);
    cairo_fill_preserve(cr);
    // From here on paint stays inside the shape, which lets the gradient simply cover everything.
    // The restore at the end lifts the clip.
    cairo_clip(cr);
    // Light from above, shade toward the bottom.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.28 * base.A);
    cairo_pattern_add_color_stop_rgba(g, 0.45, 1, 1, 1, 0);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.08, 0.04, 0.2, shade * base.A);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    if (highlight) {
        const double w = x1 - x0, h = y1 - y0;
        cairo_set_source_rgba(cr, 1, 1, 1, 0.35 * base.A);
        // Placed in the upper left: a 100 x 100 shape gets a spot at (32,20) with radii 18 and 8.
        // The added 1 keeps it from vanishing on low shapes.
        Ellipse(cr, x0 + w * 0.32, y0 + h * 0.2, w * 0.18, h * 0.07 + 1);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

void FillFlat(cairo_t* cr, const PathFn& path, const Color& base, double lineWidth) {
    cairo_save(cr);
    cairo_new_path(cr);
    path(cr);
    if (lineWidth > 0) {
        SetColor(cr, pal::Ink.WithAlpha(base.A));
        // The stroke is centred on the edge and the fill then covers its inner half, so lineWidth
        // is what remains visible outside an opaque shape.
        cairo_set_line_width(cr, lineWidth * 2);
        cairo_stroke_preserve(cr);
    }
    SetColor(cr, base);
    cairo_fill(cr);
    cairo_restore(cr);
}

void StrokePath(cairo_t* cr, const PathFn& path, const Color& c, double width) {
    cairo_save(cr);
    cairo_new_path(cr);
    path(cr);
    SetColor(cr, c);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void InkedStroke(cairo_t* cr, const PathFn& path, const Color& c, double width) {
    // The ink shows by 0.325 of the width on both sides: a 10 wide line gets 3.25.
    StrokePath(cr, path, pal::Ink, width * 1.65);
    StrokePath(cr, path, c, width);
}

void StrokeLine(cairo_t* cr, double x0, double y0, double x1, double y1, const Color& c, double width) {
    StrokePath(
        cr,
        [=](cairo_t* k) {
            cairo_move_to(k, x0, y0);
            cairo_line_to(k, x1, y1);
        },
        c, width);
}

void Text(cairo_t* cr, const std::string& text, const std::string& family, double size, double cx, double cy,
          const Color& fill, double outline, const Color& outlineColor, bool bold) {
    cairo_save(cr);
    cairo_select_font_face(cr, family.c_str(), CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    cairo_new_path(cr);
    // Centres the visible glyphs and not the advance box. With width 40, x_bearing 3 and cx 60 the
    // text starts at 37, so its ink spans 40 to 80. y_bearing is negative above the baseline, so
    // subtracting it moves the baseline down.
    cairo_move_to(cr, cx - e.width / 2 - e.x_bearing, cy - e.height / 2 - e.y_bearing);
    cairo_text_path(cr, text.c_str());
    if (outline > 0) {
        SetColor(cr, outlineColor);
        cairo_set_line_width(cr, outline * 2);
        cairo_stroke_preserve(cr);
    }
    SetColor(cr, fill);
    cairo_fill(cr);
    cairo_restore(cr);
}

void GroundShadow(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    // The gradient and circle are both unit sized and stretched by the scale, so the shadow fades
    // evenly to nothing at the ellipse's edge. The arc joins the current path, so callers should
    // come with an empty one.
    cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(g, 0, 0.1, 0.05, 0.2, 0.3);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.1, 0.05, 0.2, 0);
    cairo_set_source(cr, g);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

} // namespace art
