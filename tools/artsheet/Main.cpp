// artsheet: puts PNG pictures side by side on a checkerboard, to look at generated art at once.
// Usage: artsheet OUT.png [--width PX] IN.png...
#include <cairo.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

// Loads every picture first, then places them, then paints, because the sheet's height is known
// only after placing. Returns 2 for bad usage and 1 when the sheet cannot be written; an
// unreadable picture is reported and left out.
int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s OUT.png [--width PX] IN.png...\n", argv[0]);
        return 2;
    }
    int width = 1400;
    std::vector<cairo_surface_t*> pictures;
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        // Works between file names too, and the last one given counts for the whole sheet.
        if (arg == "--width" && i + 1 < argc) {
            width = std::atoi(argv[++i]);
            continue;
        }
        cairo_surface_t* s = cairo_image_surface_create_from_png(arg.c_str());
        // Cairo reports failure through the surface's status, not a null pointer, and even a
        // failed surface is released.
        if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
            std::fprintf(stderr, "artsheet: cannot read %s\n", arg.c_str());
            cairo_surface_destroy(s);
            continue;
        }
        pictures.push_back(s);
    }
    // Lay the pictures out in rows, shrinking any that is wider than the sheet.
    struct Place {
        double X, Y, Scale;
    };
    // Runs parallel to pictures: places[i] belongs to pictures[i].
    std::vector<Place> places;
    // row is the height of the tallest picture in the current row.
    double x = 8, y = 8, row = 0;
    for (cairo_surface_t* s : pictures) {
        const double w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
        // Never enlarges. On a 1400 sheet a picture 2768 wide gets 1384 / 2768 = 0.5.
        const double scale = std::min(1.0, (width - 16) / w);
        if (x + w * scale > width - 8) {
            x = 8;
            y += row + 8;
            row = 0;
        }
        places.push_back({x, y, scale});
        x += w * scale + 8;
        row = std::max(row, h * scale);
    }
    // y moves only when a row wraps, so the last row's height is added here.
    const int height = static_cast<int>(y + row + 8);
    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(sheet);
    for (int cy = 0; cy < height; cy += 16)
        for (int cx = 0; cx < width; cx += 16) {
            const double v = ((cx / 16 + cy / 16) % 2) ? 0.82 : 0.92;
            cairo_set_source_rgb(cr, v, v, v);
            cairo_rectangle(cr, cx, cy, 16, 16);
            cairo_fill(cr);
        }
    for (size_t i = 0; i < pictures.size(); ++i) {
        cairo_save(cr);
        // Moving before scaling keeps X and Y in sheet pixels.
        cairo_translate(cr, places[i].X, places[i].Y);
        cairo_scale(cr, places[i].Scale, places[i].Scale);
        cairo_set_source_surface(cr, pictures[i], 0, 0);
        cairo_paint(cr);
        cairo_restore(cr);
        cairo_surface_destroy(pictures[i]);
    }
    cairo_destroy(cr);
    const bool ok = cairo_surface_write_to_png(sheet, argv[1]) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(sheet);
    return ok ? 0 : 1;
}
