#pragma once
// Named regions of one picture: content/PATH.png with content/PATH.atlas.json
// {"regions": {"NAME": {"x": .., "y": .., "w": .., "h": .., "pivot": [0.5, 0.5]}}}.
// x and y give the region's top-left corner in picture pixels counted from the picture's top-left
// (as image editors show them); the pivot is a fraction of the region from its bottom-left corner.
#include "engine/core/Math.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class Sprite;
class Texture;

class SpriteAtlas {
public:
    SpriteAtlas(std::shared_ptr<Texture> texture, std::string path);
    /// Loads the atlas at `path` (cached); nullptr and a warning when the picture or its table is missing.
    static std::shared_ptr<SpriteAtlas> Load(const std::string& path);

    /// Adds a region given in picture pixels from the top-left corner (cut to the picture).
    void AddRegion(const std::string& name, Rect topLeftPixels, Vector2 pivot = {0.5f, 0.5f});
    /// The region's sprite (one shared object per region); nullptr when there is no such region.
    std::shared_ptr<Sprite> Get(const std::string& name) const;
    /// Region names in byte order.
    std::vector<std::string> Names() const;
    const std::shared_ptr<Texture>& GetTexture() const { return m_Texture; }
    const std::string& Path() const { return m_Path; }

    /// Registers the loader behind Resources::Load<SpriteAtlas>.
    static void RegisterLoader();

private:
    std::shared_ptr<Texture> m_Texture;
    std::string m_Path;
    std::map<std::string, std::shared_ptr<Sprite>> m_Regions;
};

} // namespace eng
