#pragma once
// The map editor's project file and object types, made from our type registry and level templates,
// so that the editor offers exactly the templates and fields the converter accepts.
#include <nlohmann/json.hpp>

#include <filesystem>

namespace levelconv {

/// The project file (".tiled-project"): the value types our fields use, and where the object types are.
nlohmann::ordered_json ProjectFile(const std::string& objectTypesFile);
/// One object type per component type that content can create and per template under
/// `contentDir`/Prefabs/Levels, each with its fields and their defaults. Engine and game types must
/// be registered.
nlohmann::ordered_json ObjectTypes(const std::filesystem::path& contentDir);

} // namespace levelconv
