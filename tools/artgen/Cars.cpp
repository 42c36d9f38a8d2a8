// Car bodies: four side views facing right, each in its own bright colour. The picture's alpha
// is the paint mask: the body is opaque, windows and wheel arches are empty, so the driver sitting
// behind the body shows through the windows and only the body itself takes paint.
#include "Art.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace art {
namespace {

constexpr double ArchRadius = 62;

// Mount points are pixels of the body picture (y down). Seat is where the driver's pivot goes.
const std::vector<BodyMounts>& Bodies() {
    // Built on the first call and kept for the whole run, so references from BodyInfo stay valid.
    // The index is the body id, and BodyColors, ShapeOf, Details and Windows follow the same
    // order. The outlines are only exported by DrawCars; the drawn shapes are separate point
    // lists, so a change to one has to be repeated in the other by hand.
    static const std::vector<BodyMounts> bodies = {
        {"Bubble",
         {128, 200},
         {388, 200},
         {236, 34},
         {40, 150},
         {30, 196},
         {430, 106},
         {232, 118},
         {{22, 214},
          {20, 150},
          {90, 110},
          {150, 46},
          {300, 44},
          {360, 106},
          {470, 122},
          {500, 176},
          {494, 214}},
         true},
        {"Jeep",
         {128, 200},
         {388, 200},
         {180, 50}, // open top: the light rides on the roll bar
         {36, 150},
         {26, 204},
         {450, 122},
         {250, 104},
         {{22, 214}, {22, 118}, {150, 54}, {200, 54}, {350, 56}, {360, 120}, {494, 132}, {496, 214}},
         true},
        {"Racer",
         {128, 202},
         {388, 202},
         {256, 100},
         {60, 160},
         {20, 200},
         {420, 150},
         {250, 120},
         {{16, 214}, {16, 72}, {110, 72}, {200, 120}, {320, 116}, {470, 150}, {506, 192}, {496, 218}},
         false},
        {"Bus",
         {128, 200},
         {388, 200},
         {200, 22},
         {24, 140},
         {26, 206},
         {330, 22},
         {396, 112},
         {{22, 216}, {22, 46}, {52, 26}, {380, 26}, {440, 48}, {494, 120}, {498, 216}},
         true},
    };
    return bodies;
}

// Indexed by body id. If BodyCount grew without a new entry here, the extra body would get Color's
// defaults, an opaque black.
const Color BodyColors[BodyCount] = {pal::Red, pal::Green, pal::Blue, pal::Yellow};

// Like the other shape functions, this only lays down a path. DrawCarBody uses the same function
// to fill, clip and stroke, so paint, details and outline share one edge.
void BubbleShape(cairo_t* cr) {
    SmoothClosed(cr,
                 {{28, 212},
                  {18, 170},
                  {34, 132},
                  {88, 112},
                  {124, 66},
                  {190, 40},
                  {276, 40},
                  {334, 64},
                  {362, 108},
                  {440, 116},
                  {486, 140},
                  {502, 178},
                  {494, 212},
                  {400, 220},
                  {256, 222},
                  {120, 220}},
                 0.9);
}
void JeepShape(cairo_t* cr) {
    RoundedPolygon(cr, {{22, 216}, {22, 118}, {330, 118}, {356, 132}, {490, 134}, {496, 216}}, 16);
    // Windscreen frame and roll bar, part of the body so they take paint too.
    RoundedPolygon(cr, {{330, 124}, {318, 52}, {336, 50}, {354, 124}}, 6);
    // The feet of the roll bar sit at y 124, 6 px below the body's top edge at y 118, so the two
    // overlap instead of leaving a gap.
    RoundedPolygon(cr, {{138, 124}, {150, 52}, {210, 52}, {204, 66}, {166, 66}, {160, 124}}, 6);
}
void RacerShape(cairo_t* cr) {
    SmoothClosed(cr,
                 {{18, 212},
                  {18, 150},
                  {70, 122},
                  {150, 116},
                  {200, 124},
                  {300, 118},
                  {380, 126},
                  {470, 150},
                  {508, 192},
                  {494, 218},
                  {256, 224},
                  {40, 222}},
                 0.9);
    RoundRect(cr, 14, 70, 104, 22, 10);                                    // rear wing
    RoundRect(cr, 52, 84, 18, 52, 5);                                      // its strut
    SmoothClosed(cr, {{296, 124}, {314, 90}, {332, 88}, {344, 124}}, 0.8); // windscreen fairing
}
void BusShape(cairo_t* cr) {
    RoundedPolygon(cr, {{22, 218}, {22, 46}, {52, 26}, {380, 26}, {440, 48}, {494, 120}, {498, 218}}, 28);
}

// Ids 0 to 2 have their own case and anything else, id 3 included, gives the bus. A further body
// needs a case here, in Details and in Windows, or it is drawn as another bus.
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

/// Cuts a window out of the body (fully transparent: no paint lands there) with a frame around it.
void Window(cairo_t* cr, const PathFn& shape, const Color& frame) {
    // These strokes straddle the window's edge, so the clearing below removes their inner halves.
    // Of the 8 px frame stroke, 4 px stay outside the opening, with ink showing beyond them.
    StrokePath(cr, shape, frame, 14);
    StrokePath(cr, shape, pal::Ink, LineWorld + 8);
    StrokePath(cr, shape, frame, 8);
    cairo_save(cr);
    cairo_new_path(cr);
    shape(cr);
    // CLEAR writes transparent pixels whatever the source colour is. The restore brings back the
    // normal operator; without it the ink stroke that follows would erase too.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_fill(cr);
    cairo_restore(cr);
    StrokePath(cr, shape, pal::Ink, 3);
}

void Lamp(cairo_t* cr, double x, double y, double rx, double ry, const Color& c) {
    FillFlat(
        cr, [=](cairo_t* k) { Ellipse(k, x, y, rx, ry); }, c);
    // The highlight is the lamp's ellipse at 0.3 of its size, moved up and left by 0.3 of each
    // radius. A lamp at (484, 150) with radii 12 and 15 gets it at (480.4, 145.5) with radii 3.6
    // and 4.5.
    cairo_set_source_rgba(cr, 1, 1, 1, 0.8);
    Ellipse(cr, x - rx * 0.3, y - ry * 0.3, rx * 0.3, ry * 0.3);
    cairo_fill(cr);
}

void Bumper(cairo_t* cr, double x, double y, double w, double h) {
    FillShaded(
        cr, [=](cairo_t* k) { RoundRect(k, x, y, w, h, h / 2); }, pal::Grey, LineThin + 1, 0.3, false);
}

void Line(cairo_t* cr, std::vector<Pt> pts, double width = 3) {
    // pts needs at least one point, as pts[0] is read before the loop. The ink is partly
    // transparent, so the body colour tints the line.
    StrokePath(
        cr,
        [pts](cairo_t* k) {
            cairo_move_to(k, pts[0].X, pts[0].Y);
            for (size_t i = 1; i < pts.size(); ++i)
                cairo_line_to(k, pts[i].X, pts[i].Y);
        },
        pal::Ink.WithAlpha(0.45), width);
}

void BubbleDetails(cairo_t* cr) {
    Line(cr, {{196, 126}, {196, 206}});
    Line(cr, {{300, 120}, {300, 206}});
    FillFlat(
        cr, [](cairo_t* k) { RoundRect(k, 272, 140, 20, 8, 4); }, pal::Grey);
    Lamp(cr, 484, 150, 12, 15, pal::Yellow);
    Lamp(cr, 32, 156, 7, 12, pal::Orange);
    Bumper(cr, 464, 196, 44, 16);
    Bumper(cr, 14, 196, 42, 16);
}

void JeepDetails(cairo_t* cr) {
    for (int i = 0; i < 4; ++i)
        Line(cr, {{376.0 + 16 * i, 146}, {376.0 + 16 * i, 168}}, 4);
    Line(cr, {{186, 130}, {186, 206}});
    Line(cr, {{312, 130}, {312, 206}});
    FillFlat(
        cr, [](cairo_t* k) { RoundRect(k, 286, 146, 18, 8, 4); }, pal::Grey);
    Lamp(cr, 480, 150, 11, 13, pal::Yellow);
    Lamp(cr, 30, 146, 6, 12, pal::Red);
    Bumper(cr, 470, 198, 36, 18);
    Bumper(cr, 12, 198, 36, 18);
}

void RacerDetails(cairo_t* cr) {
    FillFlat(
        cr, [](cairo_t* k) { Circle(k, 258, 170, 26); }, pal::White);
    Text(cr, "1", "DejaVu Sans", 36, 258, 170, pal::Ink);
    StrokePath(
        cr,
        [](cairo_t* k) {
            cairo_move_to(k, 40, 150);
            cairo_line_to(k, 480, 166);
        },
        pal::White, 6);
    Lamp(cr, 494, 190, 9, 8, pal::Yellow);
    Lamp(cr, 28, 180, 6, 10, pal::Red);
}

void BusDetails(cairo_t* cr) {
    // The stripe runs straight across both wheels; CutArches later empties the parts inside the
    // arches, whose tops are at y 138.
    FillFlat(
        cr, [](cairo_t* k) { cairo_rectangle(k, 22, 150, 476, 16); }, pal::White, 0);
    Line(cr, {{300, 140}, {300, 206}});
    Lamp(cr, 484, 178, 10, 14, pal::Yellow);
    Lamp(cr, 32, 178, 6, 12, pal::Red);
    Bumper(cr, 462, 204, 44, 14);
    Bumper(cr, 12, 204, 42, 14);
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

void Windows(cairo_t* cr, int id) {
    const Color frame = pal::White;
    switch (id) {
    case 0:
        Window(
            cr,
            [](cairo_t* k) {
                SmoothClosed(k, {{150, 110}, {170, 70}, {226, 58}, {276, 62}, {318, 84}, {334, 110}}, 0.6);
            },
            frame);
        break;
    case 1:
        break; // open top: the driver sits above the body line
    case 2:
        break; // open cockpit
    default:
        // The windows start at x 48, 130 and 212. Each is 66 px wide, which leaves 16 px between
        // neighbours for their frames.
        for (int i = 0; i < 3; ++i)
            Window(
                cr, [i](cairo_t* k) { RoundRect(k, 48 + 82 * i, 52, 66, 60, 14); }, frame);
        Window(
            cr,
            [](cairo_t* k) {
                RoundedPolygon(k, {{334, 52}, {414, 52}, {466, 122}, {334, 122}}, 12);
            },
            frame);
        break;
    }
}

/// Empties the wheel arches and draws their rims.
void CutArches(cairo_t* cr, const BodyMounts& m, const PathFn& shape) {
    // The clip keeps the rims on the body. A rim circle of radius 66 around a wheel at y 200
    // reaches y 266, well below the underside, and would otherwise leave ink in the empty space
    // there.
    cairo_save(cr);
    cairo_new_path(cr);
    shape(cr);
    cairo_clip(cr);
    for (Pt w : {m.BackWheel, m.FrontWheel}) {
        StrokePath(
            cr, [w](cairo_t* k) { Circle(k, w.X, w.Y, ArchRadius + 4); }, pal::Ink, LineWorld + 4);
    }
    cairo_restore(cr);
    // The clearing runs without the clip, so it also removes the half of the body outline that
    // lies outside the shape along the arch opening.
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    for (Pt w : {m.BackWheel, m.FrontWheel})
        Circle(cr, w.X, w.Y, ArchRadius);
    cairo_fill(cr);
    cairo_restore(cr);
}

nlohmann::json PointJson(Pt p) {
    return {p.X, p.Y};
}

} // namespace

const BodyMounts& BodyInfo(int id) {
    // at() throws std::out_of_range for an unknown id; a negative one becomes a huge size_t and is
    // refused the same way.
    return Bodies().at(static_cast<size_t>(id));
}

// The order of the steps matters. Details are clipped to the shape, so bumpers that reach past it
// are trimmed, and the outline then covers the cut edges. Windows and arches come last because
// they erase what was painted under them. The id must be 0 to BodyCount - 1, since it indexes
// BodyColors directly.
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
    Windows(cr, id);
    CutArches(cr, BodyInfo(id), shape);
    return img;
}

void DrawCarThumbnail(cairo_t* cr, int bodyId, double cx, double cy, double width) {
    // One factor serves both directions, so the proportions hold: a width of half BodyWidth gives
    // s = 0.5 and half of BodyHeight. The translation centres the picture on (cx, cy), and after
    // the scaling everything is placed in body pixels.
    const double s = width / BodyWidth;
    const BodyMounts& m = BodyInfo(bodyId);
    cairo_save(cr);
    cairo_translate(cr, cx - width / 2, cy - BodyHeight * s / 2);
    cairo_scale(cr, s, s);
    GroundShadow(cr, BodyWidth / 2.0, 248, 230, 12);
    Image driver = DrawDriver("Default", 0);
    // The driver is painted before the body, which then hides all but what shows through its
    // openings. Half the frame size is subtracted because the driver's pivot is the frame's
    // centre.
    cairo_set_source_surface(cr, driver.Surface(), m.Seat.X - driver.Width() * 0.5,
                             m.Seat.Y - driver.Height() * 0.5);
    cairo_paint(cr);
    Image body = DrawCarBody(bodyId);
    cairo_set_source_surface(cr, body.Surface(), 0, 0);
    cairo_paint(cr);
    for (Pt w : {m.BackWheel, m.FrontWheel}) {
        // Even ids get wheel 0 and odd ids wheel 2. The Image is destroyed at the end of each
        // pass; the cairo source keeps its own reference to the surface until it is replaced.
        Image wheel = DrawWheel(bodyId % 2 == 0 ? 0 : 2);
        cairo_set_source_surface(cr, wheel.Surface(), w.X - wheel.Width() / 2.0, w.Y - wheel.Height() / 2.0);
        cairo_paint(cr);
    }
    cairo_restore(cr);
}

void DrawCars(Output& out) {
    nlohmann::json bodies = nlohmann::json::array();
    for (int id = 0; id < BodyCount; ++id) {
        out.Picture("Textures/Cars/Body" + std::to_string(id), DrawCarBody(id),
                    "car body " + std::to_string(id) + " (" + BodyInfo(id).Name +
                        "), alpha is the paint mask");
        const BodyMounts& m = BodyInfo(id);
        nlohmann::json outline = nlohmann::json::array();
        for (Pt p : m.Outline)
            outline.push_back(PointJson(p));
        // The picture path must equal the name given to out.Picture above. A body without a top
        // light, such as the racer, writes null for topLight, so the key is present either way.
        bodies.push_back({{"id", id},
                          {"name", m.Name},
                          {"picture", "Textures/Cars/Body" + std::to_string(id)},
                          {"backWheel", PointJson(m.BackWheel)},
                          {"frontWheel", PointJson(m.FrontWheel)},
                          {"wheelRadius", WheelRadius},
                          {"topLight", m.HasTopLight ? PointJson(m.TopLight) : nlohmann::json()},
                          {"rocket", PointJson(m.Rocket)},
                          {"smoke", PointJson(m.Smoke)},
                          {"prop", PointJson(m.Prop)},
                          {"seat", PointJson(m.Seat)},
                          {"outline", outline}});
    }
    // The 256, 128 and 100 in the text are written out by hand and have to follow BodyWidth,
    // BodyHeight and PixelsPerUnit. By its formula a wheel at (128, 200) lies at (-1.28, -0.72).
    const nlohmann::json doc = {
        {"about",
         "Mount points in pixels of each body picture: x to the right, y down from its top-left corner. "
         "The picture is shown with pivot (0.5, 0.5) at 100 pixels per world unit, so a point (x, y) is "
         "at ((x - 256) / 100, (128 - y) / 100) in the body's local space. The driver's pivot goes on "
         "the seat and is drawn behind the body, which shows it through the windows or the open top."},
        {"ppu", PixelsPerUnit},
        {"size", {BodyWidth, BodyHeight}},
        {"bodies", bodies}};
    out.Json("Jsons/CarBodies", doc.dump(2) + "\n");
}

} // namespace art
