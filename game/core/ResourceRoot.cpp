/*
 * Keeps the names and the path prefixes of the resource folders in two separate tables, so a new
 * enumerator needs an entry in both.
 */
#include "game/core/ResourceRoot.h"

const eng::EnumTable& EnumNames(ResourceRoot) {
    static const eng::EnumTable t{{0, "Root"},          {1, "JsonRoot"},    {2, "PrefabRoot"},
                                  {3, "AnimationRoot"}, {4, "TextureRoot"}, {5, "AudioRoot"}};
    return t;
}

std::optional<std::string_view> ResourcePrefix(ResourceRoot root) {
    switch (root) {
    case ResourceRoot::Root:
        return "";
    case ResourceRoot::JsonRoot:
        return "Jsons/";
    case ResourceRoot::PrefabRoot:
        return "Prefabs/";
    case ResourceRoot::AnimationRoot:
        return "Animations/";
    case ResourceRoot::TextureRoot:
        return "Textures/";
    case ResourceRoot::AudioRoot:
        return "Audios/";
    }
    // Reached by a number cast to the enum, such as 6; Root's empty prefix is a valid result
    // instead.
    return std::nullopt;
}
