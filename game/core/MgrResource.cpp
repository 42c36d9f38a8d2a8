/*
 * Builds a resource path by putting the root's prefix before the name; a root without a prefix
 * yields a warning.
 */
#include "game/core/MgrResource.h"

#include "engine/core/Log.h"

std::optional<std::string> MgrResource::PathOf(std::string_view name, ResourceRoot root) {
    auto prefix = ResourcePrefix(root);
    if (!prefix) {
        eng::Log::Warning("No resource folder " + std::to_string(int(root)) + " for " + std::string(name));
        return std::nullopt;
    }
    std::string path(*prefix);
    path += name;
    return path;
}
