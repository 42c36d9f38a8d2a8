/*
 * Turns a possibly stale index into one usable for a list of the given size, or reports that none
 * exists.
 */
#include "game/data/TemplateIndex.h"

#include "engine/core/Log.h"

#include <string>

int CheckedTemplateIndex(int id, std::size_t count, std::string_view what) {
    // With `count` 3, id 2 comes back unchanged, while 3 and -1 end as 0.
    if (id >= 0 && std::size_t(id) < count) return id;
    if (count == 0) {
        eng::Log::Error("There is no " + std::string(what) + " template at all (asked for " +
                        std::to_string(id) + ")");
        return -1;
    }
    eng::Log::Warning("There is no " + std::string(what) + " " + std::to_string(id) + " (the list has " +
                      std::to_string(count) + "); using the first one");
    return 0;
}
