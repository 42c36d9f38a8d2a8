#pragma once
// Sprite atlases and the output folder: pictures are packed into one PNG per family with a
// NAME.atlas.json beside it (pixels, y down; pivot 0..1 of the region, y up from the bottom).
#include "Canvas.h"

#include <string>
#include <vector>

namespace art {

struct Pivot {
    double X = 0.5, Y = 0.5;
};
constexpr Pivot Centre{0.5, 0.5};
constexpr Pivot BottomCentre{0.5, 0.0};

class Atlas {
public:
    /// name is the resource path without ending, e.g. "Textures/Wheels".
    explicit Atlas(std::string name) : m_Name(std::move(name)) {}
    void Add(const std::string& region, Image image, Pivot pivot = Centre);
    /// Packs the regions, writes NAME.png and NAME.atlas.json under the content folder.
    bool Save(const std::string& contentDir) const;
    const std::string& Name() const { return m_Name; }

private:
    struct Entry {
        std::string Name;
        Image Picture;
        Pivot P;
    };
    std::string m_Name;
    std::vector<Entry> m_Entries;
};

/// Where the generator writes, and a tally of what it wrote.
class Output {
public:
    explicit Output(std::string contentDir) : m_Dir(std::move(contentDir)) {}
    /// Writes a whole picture: resource path without ending ("Textures/Cars/Body0").
    void Picture(const std::string& name, const Image& image);
    void Save(const Atlas& atlas);
    /// Writes a JSON document given as text to a resource path without ending.
    void Json(const std::string& name, const std::string& text);
    const std::string& Dir() const { return m_Dir; }
    int Failures() const { return m_Failures; }
    int Written() const { return m_Written; }

private:
    std::string m_Dir;
    int m_Failures = 0, m_Written = 0;
};

} // namespace art
