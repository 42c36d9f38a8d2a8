#pragma once
// The checker's load pass: every scene and template in content/ read through the real type
// registry (engine and game types), as the game reads them, and every resource their fields name
// loaded through its real loader. Each warning or error the engine logs meanwhile is a problem:
// a misspelled key or a value of the wrong kind fails the check instead of shipping.
#include <string>
#include <vector>

namespace check {

struct LoadResult {
    int Documents = 0;                 ///< scenes, templates and animations read
    int Resources = 0;                 ///< resource names their fields reach, each loaded
    std::vector<std::string> Problems; ///< one log line each, naming file, object, component and key
};

/// Boots a headless engine on `contentDir` (none may be running) and reads everything in it.
LoadResult LoadContent(const std::string& contentDir);

} // namespace check
