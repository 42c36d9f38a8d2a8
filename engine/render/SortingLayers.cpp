/*
 * Turns layer names into back-to-front positions, using a list read from the project file on first
 * use. Each lookup first checks that the list belongs to the current content folder and reads it
 * again if not.
 */
#include "engine/render/SortingLayers.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

namespace eng {

namespace {
struct State {
    std::string contentDir;
    bool loaded = false;
    std::vector<std::string> names;
    std::set<std::string, std::less<>> warned;
};
State& S() {
    static State s;
    return s;
}

void EnsureLoaded() {
    State& s = S();
    if (s.loaded && s.contentDir == Resources::ContentDir()) return;
    s.loaded = true;
    s.contentDir = Resources::ContentDir();
    s.names.clear();
    s.warned.clear();
    if (auto file = Resources::Locate("Project", {".json"})) {
        auto text = Files::ReadContentFile(*file);
        // Parsing without exceptions: missing or broken text gives a value that is not an object,
        // leaving the list empty until "Default" is added.
        auto doc = nlohmann::json::parse(text ? *text : std::string(), nullptr, false);
        if (doc.is_object())
            if (auto it = doc.find("sortingLayers"); it != doc.end() && it->is_array())
                for (auto& n : *it)
                    if (n.is_string() &&
                        std::find(s.names.begin(), s.names.end(), n.get<std::string>()) == s.names.end())
                        s.names.push_back(n.get<std::string>());
    }
    // Added at the back of the scene: "Background", "Front" becomes "Default", "Background",
    // "Front".
    if (std::find(s.names.begin(), s.names.end(), "Default") == s.names.end())
        s.names.insert(s.names.begin(), "Default");
}
} // namespace

int SortingLayers::IndexOf(std::string_view name) {
    EnsureLoaded();
    State& s = S();
    if (name.empty()) name = "Default";
    for (size_t i = 0; i < s.names.size(); ++i)
        if (s.names[i] == name) return int(i);
    // The insert succeeds only the first time, which limits the warning to one per name.
    if (s.warned.insert(std::string(name)).second)
        Log::Warning("Unknown sorting layer \"" + std::string(name) + "\", drawn as \"Default\"");
    // Ends after one more call, since EnsureLoaded guarantees that "Default" is found.
    return IndexOf("Default");
}

const std::vector<std::string>& SortingLayers::Names() {
    EnsureLoaded();
    return S().names;
}

void SortingLayers::Reload() {
    S().loaded = false;
}

} // namespace eng
