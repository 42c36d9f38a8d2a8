// House advertising: the frames, placeholders and panel of the ad pieces in the game, and the
// sample catalogue's pictures that tools/adserver serves (tiles, posters, button artwork and strip
// icons of the maker's other apps).
#include "Art.h"

#include <cmath>

namespace art {
namespace {

const std::string Latin = "DejaVu Sans";
const std::string Cjk = "WenQuanYi Micro Hei";

// The shape is inset by 4 px on each side, leaving a margin for its outline: a 200 x 120 frame
// holds a 192 x 112 shape.
Image Frame(int w, int h, double radius, const Color& fill) {
    Image img(w, h);
    FillShaded(
        img.Cr(), [w, h, radius](cairo_t* k) { RoundRect(k, 4, 4, w - 8, h - 8, radius); }, fill, LineThin,
        0.12);
    return img;
}

/// A grey picture frame with a small mountain and sun: "a picture goes here".
Image Placeholder(int w, int h) {
    Image img(w, h);
    cairo_t* cr = img.Cr();
    // The corners follow the shorter side: 12 px for 100 x 100, about 32 px for 556 x 268.
    const double r = std::min(w, h) * 0.12;
    FillFlat(
        cr, [w, h, r](cairo_t* k) { RoundRect(k, 3, 3, w - 6, h - 6, r); }, pal::Grey.Lighter(0.55),
        LineThin);
    // One hundredth of the shorter side. Offsets from the centre are multiples of it, so the
    // drawing keeps its proportions and stays in the middle of a wide picture.
    const double s = std::min(w, h) / 100.0;
    // y grows downwards: the peaks lie 14 and 6 units above the centre, the foot 22 below.
    FillFlat(
        cr,
        [w, h, s](cairo_t* k) {
            Polygon(k, {{w / 2.0 - 34 * s, h / 2.0 + 22 * s},
                        {w / 2.0 - 8 * s, h / 2.0 - 14 * s},
                        {w / 2.0 + 6 * s, h / 2.0 + 4 * s},
                        {w / 2.0 + 16 * s, h / 2.0 - 6 * s},
                        {w / 2.0 + 34 * s, h / 2.0 + 22 * s}});
        },
        pal::Grey, 0);
    FillFlat(
        cr, [w, h, s](cairo_t* k) { Circle(k, w / 2.0 + 20 * s, h / 2.0 - 22 * s, 8 * s); },
        pal::Grey.Lighter(0.2), 0);
    return img;
}

/// Three dots of a loading indicator, the first brightest.
Image Loading() {
    Image img(72, 24);
    // Centres at x = 12, 36 and 60 with radius 8 leave 4 px free at both ends of the 72 px
    // picture.
    for (int i = 0; i < 3; ++i)
        FillFlat(
            img.Cr(), [i](cairo_t* k) { Circle(k, 12 + 24.0 * i, 12, 8); }, pal::Blue.Lighter(0.3 * i), 0);
    return img;
}

// ---- The sample catalogue ----

struct SampleApp {
    const char* Name; ///< picture names are built from it
    const char* English;
    const char* Chinese;
    Color Colour;
    // The body id for DrawCarThumbnail, so it must stay within 0 to BodyCount - 1.
    int Body;
};

// Names must differ, since DrawAdCatalogue builds the file names from them and a repeated one
// would overwrite pictures.
const SampleApp Apps[] = {
    {"Train", "Toy Train Town", "玩具火车镇", pal::Red, 0},
    {"Dino", "Dino Diggers", "恐龙挖掘机", pal::Green, 1},
    {"Boats", "Bubble Boats", "泡泡船", pal::Teal, 2},
    {"Planes", "Sky Planes", "天空飞机", pal::Blue, 3},
    {"Farm", "Farm Tractors", "农场拖拉机", pal::Lime, 1},
    {"Rocket", "Rocket Racers", "火箭赛车", pal::Purple, 0},
    {"Fire", "Fire Trucks", "消防车", pal::Orange, 2},
    {"IceCream", "Ice Cream Van", "冰淇淋车", pal::Pink, 3},
};

/// A sky in the app's colour, a hill and the app's car, filling w x h.
void Scene(cairo_t* cr, const SampleApp& app, double w, double h, double radius) {
    // Saved so that the rounded clip ends with this function; the callers draw the car, outline
    // and text on the same context afterwards.
    cairo_save(cr);
    RoundRect(cr, 0, 0, w, h, radius);
    cairo_clip(cr);
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, h);
    const Color top = app.Colour.Lighter(0.55), bottom = app.Colour.Lighter(0.15);
    cairo_pattern_add_color_stop_rgb(sky, 0, top.R, top.G, top.B);
    cairo_pattern_add_color_stop_rgb(sky, 1, bottom.R, bottom.G, bottom.B);
    cairo_set_source(cr, sky);
    cairo_paint(cr);
    // cairo_set_source holds its own reference; this drops the one from creation, which would leak
    // otherwise.
    cairo_pattern_destroy(sky);
    // The ellipse is centred below the lower edge, at 1.18 h, so the clip leaves just its upper
    // part as a hill.
    FillFlat(
        cr, [w, h](cairo_t* k) { Ellipse(k, w * 0.5, h * 1.18, w * 0.8, h * 0.42); }, pal::Green, 0);
    FillFlat(
        cr, [w, h](cairo_t* k) { Circle(k, w * 0.84, h * 0.2, std::min(w, h) * 0.1); }, pal::Yellow, 0);
    cairo_restore(cr);
}

Image Icon(const SampleApp& app, int size) {
    Image img(size, size);
    cairo_t* cr = img.Cr();
    const double r = size * 0.2;
    Scene(cr, app, size, size, r);
    DrawCarThumbnail(cr, app.Body, size * 0.5, size * 0.56, size * 0.8);
    // A transparent fill leaves the outline alone. It uses the scene's corner radius and comes
    // last, so the car cannot cover it.
    FillFlat(
        cr, [size, r](cairo_t* k) { RoundRect(k, 2, 2, size - 4, size - 4, r); }, Color{0, 0, 0, 0},
        LineThin + 1);
    return img;
}

/// A catalogue names one poster for every language, so the sample posters speak English.
Image Poster(const SampleApp& app, bool chinese) {
    // Twice the PosterEmpty placeholder of 556 x 268, so the two have the same proportions.
    const int w = 1112, h = 536;
    Image img(w, h);
    cairo_t* cr = img.Cr();
    Scene(cr, app, w, h, 36);
    // Centred at x = 334 and 460 px wide, the car ends near x = 564, short of the button that
    // starts at 623.
    DrawCarThumbnail(cr, app.Body, w * 0.3, h * 0.6, 460);
    Text(cr, chinese ? app.Chinese : app.English, chinese ? Cjk : Latin, 70, w * 0.68, h * 0.36, pal::White,
         7);
    // A corner radius of 45 is half the height of 90, which makes the ends round. The label below
    // is placed at the button's centre by adding half its size, 125 and 45.
    FillShaded(
        cr, [w, h](cairo_t* k) { RoundRect(k, w * 0.56, h * 0.56, 250, 90, 45); }, pal::Yellow, LineThin + 1);
    Text(cr, chinese ? "免费" : "Play!", chinese ? Cjk : Latin, 48, w * 0.56 + 125, h * 0.56 + 45, pal::Ink);
    return img;
}

Image TitleArt(const SampleApp& app, bool chinese) {
    const int w = 360, h = 200;
    Image img(w, h);
    cairo_t* cr = img.Cr();
    FillShaded(
        cr, [w, h](cairo_t* k) { RoundRect(k, 6, 6, w - 12, h - 12, 30); }, app.Colour.Lighter(0.35),
        LineThin + 1);
    DrawCarThumbnail(cr, app.Body, w * 0.5, h * 0.42, 200);
    Text(cr, chinese ? app.Chinese : app.English, chinese ? Cjk : Latin, 34, w * 0.5, h * 0.82, pal::White,
         4);
    return img;
}

} // namespace

void DrawAds(Output& out) {
    Atlas ads("Textures/UI/Ads");
    ads.SetNote("house advertising: the ad button's frame, tile and poster placeholders, loading dots, panel "
                "and strip");
    ads.Add("ButtonFrame", Frame(200, 120, 26, pal::White));
    ads.Add("TileFrame", Frame(124, 124, 24, pal::White));
    ads.Add("Empty", Placeholder(100, 100));
    ads.Add("PosterEmpty", Placeholder(556, 268));
    ads.Add("Loading", Loading());
    ads.Add("Panel", Frame(500, 700, 30, pal::Cream));
    ads.Add("Strip", Frame(300, 104, 40, pal::White));
    out.Save(ads);
}

// Draws five pictures for each app. A failed write does not end the loop; Output counts it, and as
// this Output is new, the result covers the catalogue alone.
int DrawAdCatalogue(const std::string& folder) {
    Output out(folder);
    for (const SampleApp& app : Apps) {
        const std::string name = app.Name;
        // Icon is drawn afresh for each size, not scaled, so the outline has the same width at 200
        // and at 164 px.
        out.Picture("Texture/Icon_" + name, Icon(app, 200));
        out.Picture("Texture/Top_" + name, Icon(app, 164));
        out.Picture("Texture/Poster_" + name + "_En", Poster(app, false));
        out.Picture("Texture/Title_" + name + "_En", TitleArt(app, false));
        out.Picture("Texture/Title_" + name + "_Cn", TitleArt(app, true));
    }
    return out.Failures();
}

} // namespace art
