#pragma once
// Shapes water bodies for the levels: each recipe is an object entry holding a `Water` with its
// settings; building it fills the node arrays, mesh, triggers and detectors, and the result is the
// template the level places. Needs a booted engine with the game's types registered.
#include <nlohmann/json.hpp>

#include <string>

namespace waterbuild {

/// The built object entry, or a null value (with `error` set) when the recipe has no `Water` or
/// the water cannot be shaped.
nlohmann::json BuildWater(const nlohmann::json& recipe, std::string& error);

} // namespace waterbuild
