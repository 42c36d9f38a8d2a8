#pragma once
// Drawing layers by name, back to front. The names come from content/Project.json
// ("sortingLayers": ["Background", "Default", ...]); "Default" always exists.
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class SortingLayers {
public:
    /// Position of the layer back to front; unknown names draw as "Default" (with one warning each).
    static int IndexOf(std::string_view name);
    static const std::vector<std::string>& Names();
    /// Reads the names again (content folder changed).
    static void Reload();
};

} // namespace eng
