#pragma once
// The game's fixed resource folders; values as the content names them.
#include "engine/core/Fields.h"

#include <optional>
#include <string_view>

enum class ResourceRoot {
    Root = 0,
    JsonRoot = 1,
    PrefabRoot = 2,
    AnimationRoot = 3,
    TextureRoot = 4,
    AudioRoot = 5
};

const eng::EnumTable& EnumNames(ResourceRoot);
/// The folder prefix of `root` ("Audios/"; "" for Root); nothing for values outside the table.
std::optional<std::string_view> ResourcePrefix(ResourceRoot root);
