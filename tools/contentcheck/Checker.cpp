/*
 * Finds content names used in the source and in JSON documents and reports those with no matching
 * file or atlas region. CheckTree gathers references from the code folders and then from the
 * content folder through ScanSource and ScanDocument, and only afterwards looks each one up with
 * Exists. Unreadable or invalid files become entries in Errors and the run goes on, so one pass
 * shows all it can. Files are visited in sorted order, which keeps reports the same from run to
 * run.
 */
#include "Checker.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace check {
namespace {

// With the error code, a path that cannot be queried counts as absent instead of throwing.
bool IsFile(const fs::path& p) {
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

// The order here is also the order in which Exists tries the endings and lists them in its
// message.
std::vector<std::string> EndingsOf(Kind kind) {
    switch (kind) {
    case Kind::Sound:
        return {".ogg", ".wav"};
    case Kind::Document:
        return {".json"};
    case Kind::Picture:
        return {".png"};
    case Kind::Any:
        break;
    }
    return {".png", ".json", ".ogg", ".wav"};
}

bool ReadText(const fs::path& p, std::string& out) {
    std::ifstream f(p, std::ios::binary);
    if (!f) return false;
    std::ostringstream s;
    s << f.rdbuf();
    out = s.str();
    return true;
}

/// Files below dir with one of the endings, in a stable (sorted) order.
std::vector<fs::path> FilesBelow(const fs::path& dir, const std::vector<std::string>& endings) {
    std::vector<fs::path> out;
    std::error_code ec;
    // A missing folder gives an empty list, not an error.
    if (!fs::is_directory(dir, ec)) return out;
    for (const auto& e : fs::recursive_directory_iterator(dir, ec)) {
        if (!e.is_regular_file()) continue;
        const std::string ext = e.path().extension().string();
        if (std::find(endings.begin(), endings.end(), ext) != endings.end()) out.push_back(e.path());
    }
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace

bool Exists(const std::string& contentDir, const Reference& ref, std::string* why) {
    const fs::path content(contentDir);
    // The first '#' splits the name: "Textures/Wheels#Wheel3" needs Textures/Wheels.png,
    // Textures/Wheels.atlas.json and a region Wheel3 in that table. ref.What plays no part in this
    // case.
    const size_t hash = ref.Name.find('#');
    if (hash != std::string::npos) {
        // An atlas region: the sheet, its region table and the region in it.
        const std::string sheet = ref.Name.substr(0, hash), region = ref.Name.substr(hash + 1);
        const fs::path png = content / (sheet + ".png"), table = content / (sheet + ".atlas.json");
        if (!IsFile(png) || !IsFile(table)) {
            if (why) *why = "no atlas " + sheet + ".png with " + sheet + ".atlas.json";
            return false;
        }
        std::string text;
        // The false turns exceptions off, so broken JSON gives a discarded value and an unreadable
        // table gives null. Neither is an object, so both end in the "no region" message.
        nlohmann::json doc =
            ReadText(table, text) ? nlohmann::json::parse(text, nullptr, false) : nlohmann::json();
        if (!doc.is_object() || !doc.contains("regions") || !doc["regions"].contains(region)) {
            if (why) *why = "atlas " + sheet + " has no region \"" + region + "\"";
            return false;
        }
        return true;
    }
    // One match is enough: a sound may exist as .ogg or as .wav.
    for (const std::string& ending : EndingsOf(ref.What))
        if (IsFile(content / (ref.Name + ending))) return true;
    if (why) {
        std::string list;
        for (const std::string& ending : EndingsOf(ref.What))
            list += (list.empty() ? "" : " or ") + ending;
        *why = "no file " + ref.Name + " with " + list;
    }
    return false;
}

// Missing gets at most one entry per name, taken from its first reference: code comes before
// documents, and engine before game before app.
Result CheckTree(const std::string& root, const std::string& contentDir) {
    Result r;
    const fs::path base(root);
    for (const char* dir : {"engine", "game", "app"}) {
        for (const fs::path& file : FilesBelow(base / dir, {".cpp", ".h", ".hpp"})) {
            std::string text;
            if (!ReadText(file, text)) {
                r.Errors.push_back("cannot read " + file.string());
                continue;
            }
            // Paths relative to the root keep reports independent of where the tree lies.
            const std::string shown = fs::relative(file, base).string();
            for (Reference& ref : ScanSource(text, shown))
                r.References.push_back(std::move(ref));
        }
    }
    for (const fs::path& file : FilesBelow(contentDir, {".json"})) {
        const std::string name = file.filename().string();
        // extension() sees only ".json" in such names, so the 11 characters of ".atlas.json" are
        // compared here. The length test comes first because the subtraction would wrap round on a
        // shorter name.
        if (name.size() > 11 && name.compare(name.size() - 11, 11, ".atlas.json") == 0)
            continue; // region tables
        std::string text;
        if (!ReadText(file, text)) {
            r.Errors.push_back("cannot read " + file.string());
            continue;
        }
        const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
        const std::string shown = "content/" + fs::relative(file, contentDir).string();
        if (doc.is_discarded()) {
            r.Errors.push_back("not valid JSON: " + shown);
            continue;
        }
        for (Reference& ref : ScanDocument(doc, shown))
            r.References.push_back(std::move(ref));
    }
    // Holds missing names only. One used five times is looked up and reported once, while a name
    // that exists is looked up at each use.
    std::set<std::string> reported;
    for (const Reference& ref : r.References)
        if (!reported.count(ref.Name) && !Exists(contentDir, ref)) {
            reported.insert(ref.Name);
            r.Missing.push_back(ref);
        }
    return r;
}

} // namespace check
