/*
 * Composes a sample scene from the finished picture files and saves it as one PNG, so the pictures
 * must have been written to the content folder first. A painter object resolves resource names to
 * PNG files, keeps the loaded surfaces until it is destroyed, and draws single pictures, atlas
 * regions or repeated strips onto a context it borrows. The scene function calls it from back to
 * front, since later pictures cover earlier ones. A picture that cannot be loaded is skipped, so
 * the result can have gaps and still count as a success.
 */
#include "Preview.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <map>

namespace art {
namespace {

/// Draws content pictures by resource name the way a scene would: whole pictures or atlas
/// regions, centred on their pivot, at 100 pixels per world unit.
class Painter {
public:
    Painter(std::string dir, cairo_t* cr) : m_Dir(std::move(dir)), m_Cr(cr) {}
    ~Painter() {
        for (auto& [name, s] : m_Sheets)
            cairo_surface_destroy(s);
    }
    /// Draws `name` with its pivot at pixel (x, y), scaled by s and turned by deg; false if missing.
    bool Draw(const std::string& name, double x, double y, double s = 1, double deg = 0) {
        // Without a '#', find gives npos and substr keeps the whole name. "Textures/Props#Tree0"
        // splits into the sheet "Textures/Props" and the region "Tree0".
        const size_t hash = name.find('#');
        const std::string sheet = name.substr(0, hash);
        cairo_surface_t* surface = Sheet(sheet);
        if (!surface) return false;
        double rx = 0, ry = 0, rw = cairo_image_surface_get_width(surface),
               rh = cairo_image_surface_get_height(surface);
        double px = 0.5, py = 0.5;
        if (hash != std::string::npos) {
            std::ifstream f(m_Dir + "/" + sheet + ".atlas.json");
            // With exceptions switched off, a missing or broken file gives a discarded value,
            // which the is_object test below turns into false. The description is read again on
            // every draw; only the PNG is cached.
            const nlohmann::json doc = nlohmann::json::parse(f, nullptr, false);
            const std::string region = name.substr(hash + 1);
            if (!doc.is_object() || !doc["regions"].contains(region)) return false;
            const auto& r = doc["regions"][region];
            rx = r["x"], ry = r["y"], rw = r["w"], rh = r["h"];
            px = r["pivot"][0], py = r["pivot"][1];
        }
        cairo_save(m_Cr);
        // Cairo applies these to the picture in reverse: pivot to the origin, then scale, turn and
        // move to (x, y). Another order would swing the picture around its corner or scale its
        // position.
        cairo_translate(m_Cr, x, y);
        cairo_rotate(m_Cr, deg * M_PI / 180);
        cairo_scale(m_Cr, s, s);
        // The pivot's y counts up from the bottom while cairo counts down, hence 1 - py: a region
        // 100 high with pivot y 0.2 is shifted up by 80.
        cairo_translate(m_Cr, -px * rw, -(1 - py) * rh);
        // The clip keeps neighbouring regions of the sheet out; shifting the source by -rx, -ry
        // puts the region's corner at the origin.
        cairo_rectangle(m_Cr, 0, 0, rw, rh);
        cairo_clip(m_Cr);
        cairo_set_source_surface(m_Cr, surface, -rx, -ry);
        cairo_paint(m_Cr);
        cairo_restore(m_Cr);
        return true;
    }
    /// Repeats a whole picture along x from x0 to x1 with its top at y.
    void Tile(const std::string& name, double x0, double x1, double y, double h = 0) {
        cairo_surface_t* surface = Sheet(name);
        if (!surface) return;
        const double ph = cairo_image_surface_get_height(surface);
        cairo_save(m_Cr);
        cairo_pattern_t* p = cairo_pattern_create_for_surface(surface);
        cairo_pattern_set_extend(p, CAIRO_EXTEND_REPEAT);
        cairo_matrix_t m;
        // A pattern matrix maps from the canvas to the picture, so -y puts the picture's first row
        // at y. The x axis is not shifted: the repeats count from x 0, not from x0.
        cairo_matrix_init_translate(&m, 0, -y);
        cairo_pattern_set_matrix(p, &m);
        cairo_set_source(m_Cr, p);
        // A height above the picture's own repeats it downward too, because the pattern repeats
        // both ways.
        cairo_rectangle(m_Cr, x0, y, x1 - x0, h > 0 ? h : ph);
        cairo_fill(m_Cr);
        cairo_pattern_destroy(p);
        cairo_restore(m_Cr);
    }

private:
    // The cache owns the returned surface, so callers must not destroy it. Failures are not cached
    // and are tried again on the next call. On failure cairo returns an error surface rather than
    // null, so the status has to be checked.
    cairo_surface_t* Sheet(const std::string& name) {
        auto it = m_Sheets.find(name);
        if (it != m_Sheets.end()) return it->second;
        cairo_surface_t* s = cairo_image_surface_create_from_png((m_Dir + "/" + name + ".png").c_str());
        if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
            cairo_surface_destroy(s);
            s = nullptr;
        }
        if (s) m_Sheets[name] = s;
        return s;
    }
    std::string m_Dir;
    cairo_t* m_Cr;
    std::map<std::string, cairo_surface_t*> m_Sheets;
};

} // namespace

bool DrawPreview(const std::string& contentDir, const std::string& outPng) {
    // A 1600 x 900 view of a made-up level: 16 x 9 world units.
    Image img(1600, 900);
    cairo_t* cr = img.Cr();
    Painter p(contentDir, cr);
    cairo_save(cr);
    // Draw scales both axes alike, so the stretch is set on the context instead: (32, 256) becomes
    // (800, 450), the middle of the view.
    cairo_scale(cr, 1600.0 / 64, 900.0 / 512);
    p.Draw("Textures/Level/Sky", 32, 256);
    cairo_restore(cr);
    p.Draw("Textures/Level/Clouds#Cloud0", 300, 140);
    p.Draw("Textures/Level/Clouds#Cloud2", 1200, 100, 0.8);
    p.Tile("Textures/Level/HillsFar", 0, 1600, 380);
    p.Tile("Textures/Level/HillsNear", 0, 1600, 470);
    p.Draw("Textures/Props#Tree0", 180, 560);
    p.Draw("Textures/Props#Tree2", 1380, 560);
    p.Draw("Textures/Props#Bush0", 560, 660);
    p.Tile("Textures/Level/Ground", 0, 1600, 700, 200);
    // Grass goes on after the ground and starts 20 pixels higher, covering the ground's top edge.
    p.Tile("Textures/Level/GrassTop", 0, 1600, 680);
    p.Draw("Textures/Props#Flower0", 80, 660);
    p.Draw("Textures/Props#Flower2", 1000, 660);
    p.Draw("Textures/Props#Box", 1140, 646);
    p.Draw("Textures/Props/Toys#Balloon0", 1240, 420);
    p.Draw("Textures/Props/Toys#MushroomStem", 1480, 620);
    p.Draw("Textures/Props/Toys#MushroomCap", 1480, 540, 0.8);
    p.Draw("Textures/Level/Objects#Gate", 1380, 520);
    p.Draw("Textures/Level/Objects#Flag", 1540, 540, 0.8);
    for (int i = 0; i < 4; ++i)
        p.Draw("Textures/Level/Objects#Coin_" + std::to_string(i * 2), 800 + 110.0 * i, 420);
    // The car: driver behind the body, wheels over it, decorations on top.
    const double cx = 520, cy = 560;
    p.Draw("Textures/Driver#Drive_0", cx - 24, cy - 10);
    p.Draw("Textures/Cars/Body0", cx, cy);
    // The flame comes before the rocket, 54 pixels further back, so the rocket overlaps it.
    p.Draw("Textures/Rockets#RocketFlame_1", cx - 244, cy + 10);
    p.Draw("Textures/Rockets#Rocket0", cx - 190, cy + 10);
    p.Draw("Textures/Decorations#TopLight0", cx - 20, cy - 120);
    p.Draw("Textures/Decorations#Prop0", cx + 170, cy - 60);
    p.Draw("Textures/Wheels#Wheel2", cx - 128, cy + 72);
    p.Draw("Textures/Wheels#Wheel2", cx + 132, cy + 72);
    p.Draw("Textures/UI/Hud#Home", 90, 90, 0.7);
    // The result reports only whether the PNG was saved.
    return img.SavePng(outPng);
}

} // namespace art
