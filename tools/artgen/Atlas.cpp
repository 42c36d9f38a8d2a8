/*
 * Packs a family of pictures into one sheet, writes it with a JSON map of its regions, and keeps
 * the tally and index of what was written. Atlas::Save tries many sheet widths through
 * PackSmallest and Pack, then paints each picture where the best packing put it. Output::Save
 * takes an empty region list as failure and otherwise records the atlas, so WriteIndex must run
 * after the pictures and atlases it should list.
 */
#include "Atlas.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace art {
namespace {

// A 100 x 50 picture takes up 104 x 54, and neighbours end up at least 4 px apart, so smoothed
// sampling at an edge does not pick up the next picture.
constexpr int Padding = 2; // transparent pixels around every region
// Sheets stay within what every phone's GPU takes as one texture where they can.
constexpr int PhoneSide = 2048, LargestSide = 4096;

// X and Y are the picture's own corner, inside the padding. Index points back into the sizes, as
// placements come in packing order.
struct Placement {
    size_t Index;
    int X, Y;
};

/// Bottom-left skyline packing into a fixed width, tallest regions first: each goes where its top
/// ends lowest. Returns the used height, or 0 when a region is wider than the sheet.
int Pack(const std::vector<std::pair<int, int>>& sizes, int width, std::vector<Placement>& out) {
    std::vector<size_t> order(sizes.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    // Indexes are sorted, not sizes, and the sort is stable: pictures of equal size keep the order
    // they were added in, so the same input gives the same sheet.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return sizes[a].second != sizes[b].second ? sizes[a].second > sizes[b].second
                                                  : sizes[a].first > sizes[b].first;
    });
    struct Segment {
        int X, Y, W; // the packed part's top over [X, X + W)
    };
    // The segments stay sorted by X and cover the whole width without gaps; the search below
    // relies on both.
    std::vector<Segment> skyline{{0, 0, width}};
    out.clear();
    int used = 0;
    for (size_t i : order) {
        const int w = sizes[i].first + 2 * Padding, h = sizes[i].second + 2 * Padding;
        int bestX = -1, bestY = 0;
        // A region is tried at the start of each segment. Since X rises, the first start that
        // leaves too little room ends the search.
        for (size_t s = 0; s < skyline.size() && skyline[s].X + w <= width; ++s) {
            int y = 0;
            // The region rests on the highest top it would span: over tops of 10 and 4 it starts
            // at 10.
            for (size_t k = s; k < skyline.size() && skyline[k].X < skyline[s].X + w; ++k)
                y = std::max(y, skyline[k].Y);
            // The strict comparison keeps the leftmost place on a tie.
            if (bestX < 0 || y < bestY) {
                bestX = skyline[s].X;
                bestY = y;
            }
        }
        if (bestX < 0) return 0;
        out.push_back({i, bestX + Padding, bestY + Padding});
        used = std::max(used, bestY + h);
        // The new top replaces what it covers; neighbours at the same height merge.
        std::vector<Segment> next;
        // Example: a region 30 wide placed at 0 on a segment [0, 100) leaves [30, 100) at the old
        // height and adds [0, 30) at the new one.
        for (const Segment& g : skyline) {
            if (g.X + g.W <= bestX || g.X >= bestX + w) {
                next.push_back(g);
                continue;
            }
            if (g.X < bestX) next.push_back({g.X, g.Y, bestX - g.X});
            if (g.X + g.W > bestX + w) next.push_back({bestX + w, g.Y, g.X + g.W - bestX - w});
        }
        next.push_back({bestX, bestY + h, w});
        // The new top was appended last; the merge compares neighbours, so the order from left to
        // right is restored first.
        std::sort(next.begin(), next.end(), [](const Segment& a, const Segment& b) { return a.X < b.X; });
        skyline.clear();
        for (const Segment& g : next)
            if (!skyline.empty() && skyline.back().Y == g.Y && skyline.back().X + skyline.back().W == g.X)
                skyline.back().W += g.W;
            else
                skyline.push_back(g);
    }
    return used;
}

/// The sheet width (a multiple of 4) whose packing takes the fewest pixels, preferring sheets within
/// PhoneSide; `height` and `out` get its packing.
int PackSmallest(const std::vector<std::pair<int, int>>& sizes, int widest, int& height,
                 std::vector<Placement>& out) {
    long bestArea = 0;
    int bestWidth = 0;
    bool bestFits = false;
    std::vector<Placement> places;
    // Starts at the widest picture plus padding, rounded up to a multiple of 4: 101 gives 105,
    // then 108.
    for (int width = (widest + 2 * Padding + 3) / 4 * 4; width <= LargestSide; width += 4) {
        const int h = Pack(sizes, width, places);
        if (h <= 0 || h > LargestSide) continue;
        const bool fits = width <= PhoneSide && h <= PhoneSide;
        const long area = long(width) * h;
        // Fitting a phone outweighs area: 1024 x 2000 beats 2052 x 900 although it has more
        // pixels. On equal area the narrower sheet, found first, stays.
        if (bestWidth == 0 || (fits && !bestFits) || (fits == bestFits && area < bestArea)) {
            bestArea = area;
            bestWidth = width;
            bestFits = fits;
        }
    }
    // Packed again because `places` holds the last width tried, not the best. If no width worked,
    // bestWidth is 0 and this gives height 0 and no placements.
    height = Pack(sizes, bestWidth, out);
    return bestWidth;
}

} // namespace

void Atlas::Add(const std::string& region, Image image, Pivot pivot) {
    m_Entries.push_back({region, std::move(image), pivot});
}

std::vector<Atlas::Region> Atlas::Save(const std::string& contentDir, int* sheetW, int* sheetH) const {
    std::vector<std::pair<int, int>> sizes;
    int widest = 0;
    for (const Entry& e : m_Entries) {
        sizes.push_back({e.Picture.Width(), e.Picture.Height()});
        widest = std::max(widest, e.Picture.Width());
    }
    std::vector<Placement> places;
    int height = 0;
    const int width = PackSmallest(sizes, widest, height, places);
    Image sheet(width, height);
    nlohmann::json regions = nlohmann::json::object();
    std::vector<Region> placed;
    for (const Placement& p : places) {
        const Entry& e = m_Entries[p.Index];
        // The offset puts the picture's upper left corner at (X, Y). Outside its surface the
        // source is transparent, so painting the whole sheet leaves earlier pictures as they were.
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
    // Also catches a file that did not open, since the stream stays in its failed state.
    if (!f) return {};
    // Packing order means nothing to a reader; the index lists regions in this order by name.
    std::sort(placed.begin(), placed.end(), [](const Region& a, const Region& b) { return a.Name < b.Name; });
    if (sheetW) *sheetW = width;
    if (sheetH) *sheetH = height;
    return placed;
}

void Output::Picture(const std::string& name, const Image& image, const std::string& note) {
    const std::string path = m_Dir + "/" + name + ".png";
    if (image.SavePng(path)) {
        ++m_Written;
        // The empty region list is what marks a whole picture for WriteIndex.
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

// Creates the folders on the way and counts the file, but adds no entry, so JSON documents do not
// show in the index.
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
    // Sorts a copy, so Entries() keeps the order of writing.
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
    // The index counts in the same tallies, so read Written and Failures after this call to
    // include it.
    if (f)
        ++m_Written;
    else
        ++m_Failures;
}

} // namespace art
