// Car bodies: four side views facing right, drawn with their own bright colour. The picture's
// alpha is the paint mask: the body is opaque, glass is see-through, wheel arches are empty.
#include "Art.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace art {
namespace {

constexpr double ArchRadius = 66;

const std::vector<BodyMounts>& Bodies() {
    static const std::vector<BodyMounts> bodies = {
        {"Bubble",
         {132, 194},
         {392, 194},
         {140, 92},
         {92, 150},
         {30, 200},
         {430, 116},
         {262, 120},
         {{30, 214}, {30, 160}, {70, 108}, {170, 90}, {300, 106}, {410, 110}, {480, 142}, {498, 212}}},
        {"Jeep",
         {128, 194},
         {392, 194},
         {252, 34},
         {80, 150},
         {26, 204},
         {420, 122},
         {255, 118},
         {{26, 214}, {26, 112}, {318, 112}, {330, 124}, {486, 124}, {492, 214}}},
        {"Racer",
         {126, 196},
         {396, 196},
         {64, 74},
         {100, 160},
         {22, 196},
         {440, 150},
         {258, 124},
         {{22, 212}, {26, 160}, {150, 134}, {250, 112}, {340, 132}, {490, 170}, {506, 200}, {490, 216}}},
        {"Bus",
         {130, 194},
         {390, 194},
         {220, 28},
         {60, 165},
         {26, 206},
         {360, 28},
         {402, 150},
         {{26, 216}, {26, 50}, {60, 30}, {380, 30}, {440, 52}, {490, 120}, {496, 216}}},
    };
    return bodies;
}

const Color BodyColors[BodyCount] = {pal::Red, pal::Green, pal::Blue, pal::Yellow};

void BubbleShape(cairo_t* cr) {
    SmoothClosed(cr, {{36, 212},
                      {28, 170},
                      {44, 128},
                      {96, 98},
                      {170, 90},
                      {222, 104},
                      {300, 108},
                      {340, 104},
                      {410, 112},
                      {466, 134},
                      {496, 172},
                      {494, 210},
                      {460, 222},
                      {300, 224},
                      {160, 224},
                      {60, 222}});
}
void JeepShape(cairo_t* cr) {
    RoundedPolygon(cr, {{26, 216}, {26, 112}, {318, 112}, {330, 124}, {486, 124}, {492, 216}}, 16);
}
void RacerShape(cairo_t* cr) {
    SmoothClosed(cr, {{22, 206},
                      {26, 160},
                      {60, 140},
                      {150, 134},
                      {210, 122},
                      {250, 114},
                      {300, 118},
                      {340, 132},
                      {420, 148},
                      {490, 170},
                      {508, 196},
                      {490, 216},
                      {300, 220},
                      {100, 220},
                      {40, 218}});
    RoundRect(cr, 18, 76, 96, 18, 8);
    RoundRect(cr, 58, 88, 14, 56, 4);
}
void BusShape(cairo_t* cr) {
    RoundedPolygon(cr, {{26, 218}, {26, 50}, {60, 30}, {380, 30}, {440, 52}, {490, 120}, {496, 218}}, 30);
}

PathFn ShapeOf(int id) {
    switch (id) {
    case 0:
        return BubbleShape;
    case 1:
        return JeepShape;
    case 2:
        return RacerShape;
    default:
        return BusShape;
    }
}

/// Replaces a region of the body with see-through glass (alpha about 0.55) and a shine streak.
void Glass(cairo_t* cr, const PathFn& shape) {
    cairo_save(cr);
    cairo_new_path(cr);
    shape(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    SetColor(cr, pal::Glass.WithAlpha(0.55));
    cairo_fill_preserve(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cairo_clip(cr);
    double x0, y0, x1, y1;
    cairo_clip_extents(cr, &x0, &y0, &x1, &y1);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.6);
    cairo_set_line_width(cr, 8);
    cairo_move_to(cr, x0 + (x1 - x0) * 0.25, y1 + 4);
    cairo_line_to(cr, x0 + (x1 - x0) * 0.6, y0 - 4);
    cairo_stroke(cr);
    cairo_restore(cr);
    StrokePath(cr, shape, pal::Ink, LineThin + 1);
}

void Lamp(cairo_t* cr, double x, double y, double rx, double ry, const Color& c) {
    FillFlat(
        cr, [=](cairo_t* k) { Ellipse(k, x, y, rx, ry); }, c);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.8);
    Ellipse(cr, x - rx * 0.3, y - ry * 0.3, rx * 0.3, ry * 0.3);
    cairo_fill(cr);
}

void Bumper(cairo_t* cr, double x, double y, double w, double h) {
    FillShaded(
        cr, [=](cairo_t* k) { RoundRect(k, x, y, w, h, h / 2); }, pal::Grey, LineThin + 1, 0.3, false);
}

void BubbleDetails(cairo_t* cr) {
    StrokePath(
        cr, [](cairo_t* k) { RoundRect(k, 196, 118, 124, 92, 18); }, pal::Ink.WithAlpha(0.55), 3);
    FillFlat(
        cr, [](cairo_t* k) { RoundRect(k, 292, 132, 20, 8, 4); }, pal::Grey);
    Lamp(cr, 480, 150, 12, 16, pal::Yellow);
    Lamp(cr, 38, 150, 7, 12, pal::Orange);
    Bumper(cr, 466, 198, 42, 16);
    Bumper(cr, 18, 198, 40, 16);
    Glass(cr, [](cairo_t* k) { Polygon(k, {{322, 108}, {346, 52}, {362, 54}, {352, 108}}); });
}

void JeepDetails(cairo_t* cr) {
    // Roll bar over the open cabin.
    auto bar = [](cairo_t* k) {
        cairo_move_to(k, 204, 112);
        cairo_line_to(k, 216, 40);
        cairo_line_to(k, 290, 40);
        cairo_line_to(k, 300, 112);
    };
    StrokePath(cr, bar, pal::Ink, 18);
    StrokePath(cr, bar, pal::DarkGrey, 10);
    for (int i = 0; i < 4; ++i)
        StrokePath(
            cr,
            [i](cairo_t* k) {
                cairo_move_to(k, 360 + 14 * i, 140);
                cairo_line_to(k, 360 + 14 * i, 166);
            },
            pal::Ink.WithAlpha(0.5), 4);
    StrokePath(
        cr, [](cairo_t* k) { RoundRect(k, 200, 126, 112, 80, 12); }, pal::Ink.WithAlpha(0.55), 3);
    Lamp(cr, 478, 142, 11, 13, pal::Yellow);
    Lamp(cr, 32, 140, 6, 12, pal::Red);
    Bumper(cr, 470, 196, 36, 18);
    Bumper(cr, 14, 196, 36, 18);
    Glass(cr, [](cairo_t* k) { Polygon(k, {{322, 112}, {338, 52}, {350, 52}, {336, 112}}); });
}

void RacerDetails(cairo_t* cr) {
    FillFlat(
        cr, [](cairo_t* k) { Circle(k, 250, 172, 26); }, pal::White);
    Text(cr, "1", "DejaVu Sans", 36, 250, 172, pal::Ink);
    StrokePath(
        cr,
        [](cairo_t* k) {
            cairo_move_to(k, 60, 190);
            cairo_line_to(k, 470, 190);
        },
        pal::White, 6);
    Lamp(cr, 492, 182, 10, 8, pal::Yellow);
    Lamp(cr, 30, 172, 6, 10, pal::Red);
    Glass(cr, [](cairo_t* k) { Polygon(k, {{302, 118}, {318, 88}, {332, 92}, {324, 124}}); });
}

void BusDetails(cairo_t* cr) {
    FillFlat(
        cr, [](cairo_t* k) { cairo_rectangle(k, 26, 150, 468, 16); }, pal::White, 0);
    StrokePath(
        cr, [](cairo_t* k) { RoundRect(k, 300, 70, 36, 140, 8); }, pal::Ink.WithAlpha(0.55), 3);
    Lamp(cr, 484, 176, 10, 14, pal::Yellow);
    Lamp(cr, 34, 176, 6, 12, pal::Red);
    Bumper(cr, 462, 202, 44, 16);
    Bumper(cr, 14, 202, 40, 16);
    for (int i = 0; i < 3; ++i)
        Glass(cr, [i](cairo_t* k) { RoundRect(k, 48 + 84 * i, 56, 70, 62, 14); });
    Glass(cr, [](cairo_t* k) { RoundedPolygon(k, {{352, 56}, {424, 58}, {470, 124}, {352, 124}}, 12); });
}

void Details(cairo_t* cr, int id) {
    switch (id) {
    case 0:
        BubbleDetails(cr);
        break;
    case 1:
        JeepDetails(cr);
        break;
    case 2:
        RacerDetails(cr);
        break;
    default:
        BusDetails(cr);
        break;
    }
}

/// Empties the wheel arches and draws their rims along the body.
void CutArches(cairo_t* cr, const BodyMounts& m, const PathFn& shape, bool flares) {
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    for (Pt w : {m.BackWheel, m.FrontWheel})
        Circle(cr, w.X, w.Y, ArchRadius);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_save(cr);
    cairo_new_path(cr);
    shape(cr);
    cairo_clip(cr);
    for (Pt w : {m.BackWheel, m.FrontWheel}) {
        if (flares)
            StrokePath(
                cr, [w](cairo_t* k) { Circle(k, w.X, w.Y, ArchRadius + 8); }, pal::DarkGrey, 14);
        StrokePath(
            cr, [w](cairo_t* k) { Circle(k, w.X, w.Y, ArchRadius); }, pal::Ink, LineWorld);
    }
    cairo_restore(cr);
}

nlohmann::json PointJson(Pt p) {
    return {p.X, p.Y};
}

} // namespace

const BodyMounts& BodyInfo(int id) {
    return Bodies().at(static_cast<size_t>(id));
}

Image DrawCarBody(int id) {
    Image img(BodyWidth, BodyHeight);
    cairo_t* cr = img.Cr();
    const PathFn shape = ShapeOf(id);
    FillShaded(cr, shape, BodyColors[id], 0, 0.25);
    cairo_save(cr);
    cairo_new_path(cr);
    shape(cr);
    cairo_clip(cr);
    Details(cr, id);
    cairo_restore(cr);
    StrokePath(cr, shape, pal::Ink, LineWorld);
    CutArches(cr, BodyInfo(id), shape, id == 1);
    return img;
}

void DrawCarThumbnail(cairo_t* cr, int bodyId, double cx, double cy, double width) {
    const double s = width / BodyWidth;
    const BodyMounts& m = BodyInfo(bodyId);
    cairo_save(cr);
    cairo_translate(cr, cx - width / 2, cy - BodyHeight * s / 2);
    cairo_scale(cr, s, s);
    Image driver = DrawDriver("Default", 0);
    // The driver's pivot is at 0.5 across and 0.12 up from the bottom of the frame.
    cairo_set_source_surface(cr, driver.Surface(), m.Seat.X - driver.Width() * 0.5,
                             m.Seat.Y - driver.Height() * 0.88);
    cairo_paint(cr);
    Image body = DrawCarBody(bodyId);
    cairo_set_source_surface(cr, body.Surface(), 0, 0);
    cairo_paint(cr);
    for (Pt w : {m.BackWheel, m.FrontWheel}) {
        Image wheel = DrawWheel(0);
        cairo_set_source_surface(cr, wheel.Surface(), w.X - wheel.Width() / 2.0, w.Y - wheel.Height() / 2.0);
        cairo_paint(cr);
    }
    cairo_restore(cr);
}

void DrawCars(Output& out) {
    nlohmann::json bodies = nlohmann::json::array();
    for (int id = 0; id < BodyCount; ++id) {
        out.Picture("Textures/Cars/Body" + std::to_string(id), DrawCarBody(id));
        const BodyMounts& m = BodyInfo(id);
        nlohmann::json outline = nlohmann::json::array();
        for (Pt p : m.Outline)
            outline.push_back(PointJson(p));
        bodies.push_back({{"id", id},
                          {"name", m.Name},
                          {"picture", "Textures/Cars/Body" + std::to_string(id)},
                          {"backWheel", PointJson(m.BackWheel)},
                          {"frontWheel", PointJson(m.FrontWheel)},
                          {"wheelRadius", WheelRadius},
                          {"topLight", PointJson(m.TopLight)},
                          {"rocket", PointJson(m.Rocket)},
                          {"smoke", PointJson(m.Smoke)},
                          {"prop", PointJson(m.Prop)},
                          {"seat", PointJson(m.Seat)},
                          {"outline", outline}});
    }
    const nlohmann::json doc = {
        {"about",
         "Mount points in pixels of each body picture: x to the right, y down from its top-left corner. "
         "The picture is shown with pivot (0.5, 0.5) at 100 pixels per world unit, so a point (x, y) is "
         "at ((x - 256) / 100, (128 - y) / 100) in the car's local space."},
        {"ppu", PixelsPerUnit},
        {"size", {BodyWidth, BodyHeight}},
        {"driverPivot", {0.5, 0.12}},
        {"bodies", bodies}};
    out.Json("Jsons/CarBodies", doc.dump(2) + "\n");
}

} // namespace art
