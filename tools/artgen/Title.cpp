// The front screens: the studio's logo for the splash, the game's logo for the "logo" scene,
// the title artwork in English and Chinese (with the second Chinese line and the shadow), the
// title's two leapfrogging background pages and the car that drives across them.
#include "Art.h"

#include <cmath>

namespace art {
namespace {

const std::string Latin = "DejaVu Sans";
const std::string Cjk = "WenQuanYi Micro Hei";

/// Big bubbly title text: a dark rim, a white rim, then the letters in alternating colours,
/// each glyph placed by its own advance so narrow and wide letters sit evenly.
void TitleText(cairo_t* cr, const std::vector<std::string>& glyphs, const std::string& family, double size,
               double cx, double cy, double gap) {
    // The colour index counts every glyph, blanks too: in "TOY CAR" the space uses up Green at
    // index 3, so C comes out Blue and A starts again at Red.
    const Color colors[5] = {pal::Red, pal::Orange, pal::Yellow, pal::Green, pal::Blue};
    cairo_save(cr);
    cairo_select_font_face(cr, family.c_str(), CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    // All glyphs are measured before any is drawn, because the start of a centred line depends on
    // the total width. The extents are those of the face and size just set on cr.
    std::vector<double> widths;
    double total = 0;
    for (const std::string& g : glyphs) {
        cairo_text_extents_t e;
        cairo_text_extents(cr, g.c_str(), &e);
        // The advance is taken rather than the ink width, which is zero for a space and would
        // close the gap between two words.
        widths.push_back(e.x_advance);
        total += e.x_advance + gap;
    }
    cairo_restore(cr);
    // The loop adds a gap after the last glyph as well; left in, it would shift the whole line
    // half a gap to the left.
    total -= gap;
    // Each layer is finished for the whole line before the next begins, so the wide rim of one
    // glyph cannot cover the coloured letter of its neighbour.
    for (int pass = 0; pass < 3; ++pass) {
        double x = cx - total / 2;
        for (size_t i = 0; i < glyphs.size(); ++i) {
            // Glyphs are centred in their advance and bob by 6 px: even indices sit lower and odd
            // ones higher, as y grows downward.
            const double mid = x + widths[i] / 2, y = cy + ((i % 2) ? -6 : 6);
            // The outline shrinks from pass to pass so that the earlier rims stay visible: at size
            // 150 it is 18, then 12, then 3. The ink layer also sits 8 px lower, as a drop shadow.
            if (pass == 0)
                Text(cr, glyphs[i], family, size, mid, y + 8, pal::Ink, size * 0.12, pal::Ink);
            else if (pass == 1)
                Text(cr, glyphs[i], family, size, mid, y, pal::White, size * 0.08, pal::White);
            else
                Text(cr, glyphs[i], family, size, mid, y, colors[i % 5], size * 0.02, pal::Ink);
            x += widths[i] + gap;
        }
    }
}

Image StudioLogo() {
    // A light bulb with a water drop inside: the studio's "idea" and "water" sounds belong to it.
    Image img(640, 360);
    cairo_t* cr = img.Cr();
    FillShaded(
        cr, [](cairo_t* k) { Circle(k, 320, 130, 100); }, pal::Yellow, LineWorld);
    // Drawn after the bulb, whose circle reaches down to y 230, so the cap's top at 214 covers the
    // bulb's lower end.
    FillShaded(
        cr, [](cairo_t* k) { RoundRect(k, 272, 214, 96, 50, 14); }, pal::Grey, LineWorld);
    for (int i = 0; i < 2; ++i)
        StrokePath(
            cr,
            [i](cairo_t* k) {
                cairo_move_to(k, 276, 232 + 16.0 * i);
                cairo_line_to(k, 364, 232 + 16.0 * i);
            },
            pal::Ink, 4);
    FillShaded(
        cr,
        [](cairo_t* k) {
            cairo_move_to(k, 320, 70);
            cairo_curve_to(k, 340, 110, 370, 140, 360, 170);
            // With y pointing down, growing angles run clockwise on screen, so the arc passes
            // through the bottom at (320, 205). It starts and ends near y 169, close to where the
            // two side curves meet it.
            cairo_arc(k, 320, 165, 40, 0.1, M_PI - 0.1);
            cairo_curve_to(k, 270, 140, 300, 110, 320, 70);
            cairo_close_path(k);
        },
        pal::Blue, LineThin + 1);
    for (int i = 0; i < 7; ++i) {
        // Seven rays in steps of 30 degrees, from pi (left) over the top to 2 pi (right). They
        // start at radius 118, clear of the bulb's radius of 100.
        const double a = M_PI + i * M_PI / 6;
        StrokePath(
            cr,
            [a](cairo_t* k) {
                cairo_move_to(k, 320 + 118 * std::cos(a), 130 + 118 * std::sin(a));
                cairo_line_to(k, 320 + 146 * std::cos(a), 130 + 146 * std::sin(a));
            },
            pal::Orange, 10);
    }
    Text(cr, "plomvy", Latin, 76, 320, 318, pal::Purple, 5);
    return img;
}

Image GameLogo() {
    // The game's logo as a painted sign with a little truck on it.
    Image img(900, 420);
    cairo_t* cr = img.Cr();
    // The same plate 16 px lower than the sky-coloured one; the strip left showing beneath it
    // reads as the sign's thickness.
    FillFlat(
        cr, [](cairo_t* k) { RoundRect(k, 20, 40, 860, 340, 80); }, pal::Navy, 0);
    FillShaded(
        cr, [](cairo_t* k) { RoundRect(k, 20, 24, 860, 340, 80); }, pal::Sky, LineWorld, 0.15);
    TitleText(cr, {"T", "O", "Y", " ", "C", "A", "R"}, Latin, 96, 450, 96, 6);
    TitleText(cr, {"W", "O", "R", "K", "S", "H", "O", "P"}, Latin, 72, 450, 196, 4);
    DrawCarThumbnail(cr, 1, 450, 290, 260);
    return img;
}

Image TitleEn() {
    Image img(1100, 380);
    cairo_t* cr = img.Cr();
    TitleText(cr, {"T", "o", "y", " ", "C", "a", "r"}, Latin, 150, 550, 110, 10);
    TitleText(cr, {"W", "o", "r", "k", "s", "h", "o", "p"}, Latin, 140, 550, 280, 8);
    return img;
}

Image TitleCn() {
    Image img(1000, 300);
    // Each character is its own string because TitleText spaces and colours by element; five of
    // them use each colour once. DejaVu Sans has no Chinese glyphs, hence the other family.
    TitleText(img.Cr(), {"玩", "具", "车", "工", "坊"}, Cjk, 170, 500, 150, 14);
    return img;
}

Image TitleCn2() {
    Image img(900, 170);
    TitleText(img.Cr(), {"宝", "宝", "造", "汽", "车"}, Cjk, 100, 450, 85, 18);
    return img;
}

Image TitleShadow() {
    Image img(1000, 120);
    cairo_t* cr = img.Cr();
    cairo_save(cr);
    cairo_translate(cr, 500, 60);
    // Scaling must come before the gradient is set as source: gradient and circle are both given
    // in unit size and are stretched together into an ellipse of 920 x 80 px.
    cairo_scale(cr, 460, 40);
    cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(g, 0, 0.17, 0.14, 0.25, 0.45);
    // The outer stop keeps the inner colour and drops only its alpha, so the rim fades without a
    // change of tint.
    cairo_pattern_add_color_stop_rgba(g, 1, 0.17, 0.14, 0.25, 0);
    cairo_set_source(cr, g);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_fill(cr);
    // The context holds its own reference to the source, so this gives up just the local one.
    cairo_pattern_destroy(g);
    cairo_restore(cr);
    return img;
}

Image TitlePage(int page) {
    // One background page of the title: sky, hills, a road along the bottom; tiles with the other.
    const int w = 2048, h = 768;
    Image img(w, h);
    cairo_t* cr = img.Cr();
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.36, 0.72, 1.0);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.82, 0.95, 1.0);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    // Returns a path function, which runs after this call has ended; the captures must therefore
    // be copies. `waves` is the number of full periods across the page, and a positive sine lifts
    // the hill.
    auto hill = [=](double base, double amp, int waves, double phase) {
        return [=](cairo_t* k) {
            cairo_move_to(k, 0, h);
            // The step divides w evenly (2048 / 8 = 256), so the last point lands exactly on the
            // right edge.
            for (int x = 0; x <= w; x += 8)
                cairo_line_to(k, x, base - amp * std::sin(2 * M_PI * waves * x / w + phase));
            cairo_line_to(k, w, h);
            cairo_close_path(k);
        };
    };
    FillFlat(cr, hill(430, 50, 3, page * 1.3), Hex(0x9ad9a8), LineWorld);
    FillFlat(cr, hill(520, 40, 5, page * 0.7), pal::Green, LineWorld);
    // The road runs past the left, right and bottom edges, so of its outline just the top line at
    // y 640 is seen.
    FillFlat(
        cr, [=](cairo_t* k) { cairo_rectangle(k, -10, 640, w + 20, 140); }, pal::DarkGrey, LineWorld);
    const double dash[] = {80, 60};
    // The dash belongs to the context, not to a path, so StrokePath picks it up from here and it
    // stays on until it is reset below.
    cairo_set_dash(cr, dash, 2, 0);
    StrokePath(
        cr,
        [=](cairo_t* k) {
            cairo_move_to(k, 0, 700);
            cairo_line_to(k, w, 700);
        },
        pal::White, 10);
    cairo_set_dash(cr, nullptr, 0, 0);
    for (int i = 0; i < 3; ++i) {
        Image cloud(200, 100);
        FillFlat(
            cloud.Cr(),
            [](cairo_t* k) {
                Circle(k, 60, 60, 34);
                Circle(k, 110, 44, 42);
                Circle(k, 150, 64, 30);
            },
            pal::White, 0);
        // `page` shifts the clouds by 150 px and swaps their heights: page 0 has them at (200,
        // 60), (840, 110) and (1480, 60), page 1 at (350, 110), (990, 60) and (1630, 110).
        cairo_set_source_surface(cr, cloud.Surface(), 200 + 640.0 * i + page * 150,
                                 60 + 50.0 * ((i + page) % 2));
        cairo_paint(cr);
    }
    return img;
}

Image TitleCar() {
    Image img(560, 300);
    DrawCarThumbnail(img.Cr(), 0, 280, 150, 520);
    return img;
}

} // namespace

// Each picture goes out under its own path. The two background pages come from one function, whose
// argument 0 or 1 picks the hills' phase and the clouds' places.
void DrawTitle(Output& out) {
    out.Picture("Textures/Title/StudioLogo", StudioLogo(), "the studio's logo on the splash (`_Plomvy`)");
    out.Picture("Textures/Title/GameLogo", GameLogo(), "the game's logo in the \"logo\" scene");
    out.Picture("Textures/Title/TitleEN", TitleEn(), "title artwork, English (`_Title_EN`)");
    out.Picture("Textures/Title/TitleCN", TitleCn(), "title artwork, Chinese (`_Title_CN`)");
    out.Picture("Textures/Title/TitleCN2", TitleCn2(), "second Chinese title line (`_Title_CN2`)");
    out.Picture("Textures/Title/TitleShadow", TitleShadow(), "shadow under the Chinese title (`_Shadow`)");
    out.Picture("Textures/Title/Page1", TitlePage(0), "title background page `_Page1`");
    out.Picture("Textures/Title/Page2", TitlePage(1), "title background page `_Page2`");
    out.Picture("Textures/Title/TitleCar", TitleCar(), "the car driving across the title (`_Car`)");
}

} // namespace art
