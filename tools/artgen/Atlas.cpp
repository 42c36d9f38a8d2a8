#include "Atlas.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace art {
namespace {

constexpr int Padding = 2; // transparent pixels around every region

struct Placement {
    size_t Index;
    int X, Y;
};

/// Shelf packing into a fixed width; returns the used height.
int Pack(const std::vector<std::pair<int, int>>& sizes, int width, std::vector<Placement>& out) {
    std::vector<size_t> order(sizes.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return sizes[a].second > sizes[b].second; });
    out.clear();
    int x = Padding, y = Padding, shelf = 0;
    for (size_t i : order) {
        const auto [w, h] = sizes[i];
        if (x + w + Padding > width) {
            x = Padding;
            y += shelf + Padding * 2;
            shelf = 0;
        }
        out.push_back({i, x, y});
        x += w + Padding * 2;
        shelf = std::max(shelf, h);
    }
    return y + shelf + Padding;
}

} // namespace

void Atlas::Add(const std::string& region, Image image, Pivot pivot) {
    m_Entries.push_back({region, std::move(image), pivot});
}

std::vector<Atlas::Region> Atlas::Save(const std::string& contentDir, int* sheetW, int* sheetH) const {
    std::vector<std::pair<int, int>> sizes;
    int widest = 0;
    long area = 0;
    for (const Entry& e : m_Entries) {
        sizes.push_back({e.Picture.Width(), e.Picture.Height()});
        widest = std::max(widest, e.Picture.Width());
        area += static_cast<long>(e.Picture.Width() + 2 * Padding) * (e.Picture.Height() + 2 * Padding);
    }
    // Start at the smallest power-of-two square that could hold every region; widen while the
    // packed sheet comes out taller than it is wide.
    int width = 256;
    while (width < widest + 2 * Padding || static_cast<long>(width) * width < area)
        width *= 2;
    std::vector<Placement> places;
    int height = Pack(sizes, width, places);
    while (height > width && width < 4096) {
        width *= 2;
        height = Pack(sizes, width, places);
    }

    Image sheet(width, height);
    nlohmann::json regions = nlohmann::json::object();
    std::vector<Region> placed;
    for (const Placement& p : places) {
        const Entry& e = m_Entries[p.Index];
        cairo_set_source_surface(sheet.Cr(), e.Picture.Surface(), p.X, p.Y);
        cairo_paint(sheet.Cr());
        regions[e.Name] = {{"x", p.X},
                           {"y", p.Y},
                           {"w", e.Picture.Width()},
                           {"h", e.Picture.Height()},
                           {"pivot", {e.P.X, e.P.Y}}};
        placed.push_back({e.Name, p.X, p.Y, e.Picture.Width(), e.Picture.Height(), e.P});
    }
    const std::filesystem::path base = std::filesystem::path(contentDir) / m_Name;
    if (!sheet.SavePng(base.string() + ".png")) return {};
    nlohmann::json doc = {{"ppu", 100}, {"regions", regions}};
    std::ofstream f(base.string() + ".atlas.json");
    f << doc.dump(2) << "\n";
    if (!f) return {};
    std::sort(placed.begin(), placed.end(), [](const Region& a, const Region& b) { return a.Name < b.Name; });
    if (sheetW) *sheetW = width;
    if (sheetH) *sheetH = height;
    return placed;
}

void Output::Picture(const std::string& name, const Image& image, const std::string& note) {
    const std::string path = m_Dir + "/" + name + ".png";
    if (image.SavePng(path)) {
        ++m_Written;
        m_Entries.push_back({name, note, image.Width(), image.Height(), {}});
    } else {
        std::fprintf(stderr, "artgen: cannot write %s\n", path.c_str());
        ++m_Failures;
    }
}

void Output::Save(const Atlas& atlas) {
    int w = 0, h = 0;
    std::vector<Atlas::Region> regions = atlas.Save(m_Dir, &w, &h);
    if (!regions.empty()) {
        ++m_Written;
        m_Entries.push_back({atlas.Name(), atlas.Note(), w, h, std::move(regions)});
    } else {
        std::fprintf(stderr, "artgen: cannot write atlas %s\n", atlas.Name().c_str());
        ++m_Failures;
    }
}

void Output::Json(const std::string& name, const std::string& text) {
    const std::filesystem::path path = std::filesystem::path(m_Dir) / (name + ".json");
    std::filesystem::create_directories(path.parent_path());
    std::ofstream f(path);
    f << text;
    if (f) {
        ++m_Written;
    } else {
        std::fprintf(stderr, "artgen: cannot write %s\n", path.c_str());
        ++m_Failures;
    }
}

} // namespace art

namespace art {

void Output::WriteIndex(const std::string& intro) {
    std::vector<Entry> entries = m_Entries;
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.Name < b.Name; });
    std::string text = intro;
    text += "\n## Whole pictures\n\n| Name | Size (px) | Use |\n|---|---|---|\n";
    for (const Entry& e : entries)
        if (e.Regions.empty())
            text += "| `" + e.Name + "` | " + std::to_string(e.W) + " x " + std::to_string(e.H) + " | " +
                    e.Note + " |\n";
    text += "\n## Atlases\n";
    char pivot[64];
    for (const Entry& e : entries) {
        if (e.Regions.empty()) continue;
        text += "\n### `" + e.Name + "` (" + std::to_string(e.W) + " x " + std::to_string(e.H) + ")\n\n";
        if (!e.Note.empty()) text += e.Note + "\n\n";
        text += "| Region | Size (px) | Pivot |\n|---|---|---|\n";
        for (const Atlas::Region& r : e.Regions) {
            std::snprintf(pivot, sizeof pivot, "%.2f, %.2f", r.P.X, r.P.Y);
            text += "| `" + r.Name + "` | " + std::to_string(r.W) + " x " + std::to_string(r.H) + " | " +
                    pivot + " |\n";
        }
    }
    const std::filesystem::path path = std::filesystem::path(m_Dir) / "Textures" / "README.md";
    std::filesystem::create_directories(path.parent_path());
    std::ofstream f(path);
    f << text;
    if (f)
        ++m_Written;
    else
        ++m_Failures;
}

} // namespace art
