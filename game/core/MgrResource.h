#pragma once
// Loads content by name from the game's fixed resource folders (ResourceRoot).
#include "engine/core/Component.h"
#include "engine/core/Resources.h"
#include "game/core/ResourceRoot.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

class MgrResource : public eng::Component {
public:
    using Base = eng::Component;
    static constexpr const char* TypeName = "MgrResource";

    /// The resource path of `name` in `root` ("Audios/engine_start"); nothing when `root` is not one
    /// of the folders.
    static std::optional<std::string> PathOf(std::string_view name, ResourceRoot root);

    /// Loads the content of kind T named `name` in `root`; nullptr when there is none of that name or
    /// `root` is not one of the folders. The caller decides what a miss means.
    template <class T> std::shared_ptr<T> Load(std::string_view name, ResourceRoot root) const {
        auto path = PathOf(name, root);
        return path ? eng::Resources::Load<T>(*path) : nullptr;
    }
};
