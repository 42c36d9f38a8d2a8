/*
 * Joins one picture with a JSON table of named rectangles and hands out a shared sprite for each
 * name. Two routes are registered: the direct loader fetches the picture and then its table, while
 * the scene preload has the table read first and fetches the picture when the two are joined. Both
 * end in Build, which passes the parsed regions to AddRegion, where they are cut to the picture
 * and turned upside down into texture rows. Load goes through Resources, so it relies on
 * RegisterLoader having been called.
 */
#include "engine/render/SpriteAtlas.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/ScenePreload.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace eng {

SpriteAtlas::SpriteAtlas(std::shared_ptr<Texture> texture, std::string path)
    : m_Texture(std::move(texture)), m_Path(std::move(path)) {}

std::shared_ptr<SpriteAtlas> SpriteAtlas::Load(const std::string& path) {
    return Resources::Load<SpriteAtlas>(path);
}

// Clamps the edges rather than the size, so a region that starts left of or above the picture
// loses only its overhang. Adding a name again replaces the map entry; sprites already handed out
// stay alive with their holders.
void SpriteAtlas::AddRegion(const std::string& name, Rect r, Vector2 pivot) {
    if (!m_Texture) return;
    float tw = float(m_Texture->Width()), th = float(m_Texture->Height());
    float x0 = std::clamp(r.x, 0.0f, tw), x1 = std::clamp(r.x + r.w, 0.0f, tw);
    // In a picture 256 pixels high, y = 10 and h = 20 give edges 10 and 30, stored as a rectangle
    // starting at 256 - 30 = 226.
    float y0 = std::clamp(r.y, 0.0f, th), y1 = std::clamp(r.y + r.h, 0.0f, th);
    // Only a warning: the cut region is still added. With a width of 256, x = 240 and w = 32 leave
    // 16 pixels; a region wholly outside ends up with zero size.
    if (x1 - x0 < r.w || y1 - y0 < r.h)
        Log::Warning("Atlas " + m_Path + ": region " + name + " reaches outside the picture");
    // Stored with y up from the bottom, like the texture's own pixels.
    Rect up{x0, th - y1, x1 - x0, y1 - y0};
    // The pivot is already a fraction from the bottom-left corner, so it needs no flip, but it now
    // applies to the cut rectangle.
    m_Regions[name] = std::make_shared<Sprite>(m_Texture, up, pivot, 100.0f, name);
}

std::shared_ptr<Sprite> SpriteAtlas::Get(const std::string& name) const {
    auto it = m_Regions.find(name);
    return it == m_Regions.end() ? nullptr : it->second;
}

std::vector<std::string> SpriteAtlas::Names() const {
    std::vector<std::string> out;
    out.reserve(m_Regions.size());
    for (auto& kv : m_Regions)
        out.push_back(kv.first);
    return out;
}

namespace {

/// An atlas's table of regions, read from its .atlas.json without the picture (a worker may read it).
struct AtlasTable {
    // Rows still count down from the top here, because flipping them needs the picture's height.
    struct Region {
        std::string name;
        Rect topLeftPixels;
        Vector2 pivot;
    };
    std::vector<Region> regions;
};

// Returns null only when no table file is found. A file with unusable content gives an empty table
// instead, which becomes an atlas without regions.
std::shared_ptr<AtlasTable> ReadTable(const std::string& path) {
    auto file = Resources::Locate(path, {".atlas.json"});
    if (!file) return nullptr;
    auto text = Files::ReadContentFile(*file);
    // With exceptions turned off, a parse error yields a discarded value, which fails the
    // is_object test below; a failed read ends the same way.
    auto doc = nlohmann::json::parse(text ? *text : std::string(), nullptr, false);
    auto table = std::make_shared<AtlasTable>();
    if (!doc.is_object() || !doc.contains("regions") || !doc["regions"].is_object()) {
        Log::Error("Atlas " + path + ".atlas.json has no \"regions\" object");
        return table;
    }
    for (auto& item : doc["regions"].items()) {
        // Plain names rather than a structured binding: clang 14 cannot capture those in a lambda.
        const std::string& name = item.key();
        auto& reg = item.value();
        // The -1 for a missing or non-numeric value fails the range test below. Calling find on a
        // non-object is allowed and finds nothing.
        auto num = [&reg](const char* key) {
            auto it = reg.find(key);
            return it != reg.end() && it->is_number() ? it->get<float>() : -1.0f;
        };
        float x = num("x"), y = num("y"), w = num("w"), h = num("h");
        if (!reg.is_object() || x < 0 || y < 0 || w <= 0 || h <= 0) {
            Log::Warning("Atlas " + path + ": region " + name + " needs x, y, w and h");
            continue;
        }
        Vector2 pivot{0.5f, 0.5f};
        // A malformed pivot falls back to the centre without a warning; the numbers are not
        // range-checked.
        if (auto p = reg.find("pivot");
            p != reg.end() && p->is_array() && p->size() == 2 && (*p)[0].is_number() && (*p)[1].is_number())
            pivot = {(*p)[0].get<float>(), (*p)[1].get<float>()};
        table->regions.push_back({name, {x, y, w, h}, pivot});
    }
    return table;
}

std::shared_ptr<SpriteAtlas> Build(const std::string& path, std::shared_ptr<Texture> texture,
                                   const AtlasTable& table) {
    auto atlas = std::make_shared<SpriteAtlas>(std::move(texture), path);
    for (const AtlasTable::Region& r : table.regions)
        atlas->AddRegion(r.name, r.topLeftPixels, r.pivot);
    return atlas;
}

} // namespace

void SpriteAtlas::RegisterLoader() {
    Resources::RegisterLoader<SpriteAtlas>([](const std::string& path) -> std::shared_ptr<SpriteAtlas> {
        auto tex = Resources::Load<Texture>(path);
        // The table is read only once the picture is there, so the warning can tell which of the
        // two is missing.
        auto table = tex ? ReadTable(path) : nullptr;
        if (!table) {
            Log::Warning("There is no atlas " + path + (tex ? " (its .atlas.json is missing)" : ""));
            return nullptr;
        }
        return Build(path, std::move(tex), *table);
    });
    // Scene loads read the tables on a worker; the regions are cut from the cached picture.
    ScenePreload::RegisterSplitKind<SpriteAtlas, AtlasTable>(
        {".atlas.json"}, ReadTable,
        [](const std::string& path, AtlasTable& table) -> std::shared_ptr<SpriteAtlas> {
            auto tex = Resources::Load<Texture>(path);
            if (!tex) {
                Log::Warning("There is no atlas " + path);
                return nullptr;
            }
            return Build(path, std::move(tex), table);
        });
}

} // namespace eng
