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
    /// A note for the picture index (what the pictures are for).
    void SetNote(std::string note) { m_Note = std::move(note); }
    const std::string& Note() const { return m_Note; }
    struct Region {
        std::string Name;
        int X, Y, W, H;
        Pivot P;
    };
    /// Packs the regions, writes NAME.png and NAME.atlas.json under the content folder and
    /// returns the regions as placed (empty when nothing could be written).
    std::vector<Region> Save(const std::string& contentDir, int* sheetW, int* sheetH) const;
    const std::string& Name() const { return m_Name; }

private:
    struct Entry {
        std::string Name;
        Image Picture;
        Pivot P;
    };
    std::string m_Name, m_Note;
    std::vector<Entry> m_Entries;
};

/// Where the generator writes, and a tally of what it wrote.
class Output {
public:
    explicit Output(std::string contentDir) : m_Dir(std::move(contentDir)) {}
    /// Writes a whole picture: resource path without ending ("Textures/Cars/Body0").
    void Picture(const std::string& name, const Image& image, const std::string& note = "");
    void Save(const Atlas& atlas);
    /// Writes a JSON document given as text to a resource path without ending.
    void Json(const std::string& name, const std::string& text);
    const std::string& Dir() const { return m_Dir; }
    /// One line of the picture index: a whole picture or an atlas with its regions.
    struct Entry {
        std::string Name, Note;
        int W = 0, H = 0;
        std::vector<Atlas::Region> Regions;
    };
    const std::vector<Entry>& Entries() const { return m_Entries; }
    /// Writes content/Textures/README.md: the conventions and every picture and region.
    void WriteIndex(const std::string& intro);
    int Failures() const { return m_Failures; }
    int Written() const { return m_Written; }

private:
    std::string m_Dir;
    std::vector<Entry> m_Entries;
    int m_Failures = 0, m_Written = 0;
};

} // namespace art
