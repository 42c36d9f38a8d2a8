/*
 * Turns a JSON recipe into a live object, lets its Water component build itself and writes the
 * object back out as JSON. The object exists only during the call. On failure the result stays
 * null and error says why.
 */
#include "WaterBuild.h"

#include "engine/core/DocumentReader.h"
#include "engine/core/LoadContext.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "game/levels/Water.h"

#include <memory>

namespace waterbuild {

nlohmann::json BuildWater(const nlohmann::json& recipe, std::string& error) {
    eng::Template source("waterbuild recipe", std::make_shared<const nlohmann::json>(recipe));
    eng::Object* object = eng::Instantiate(&source);
    if (!object) {
        error = "the recipe is not an object entry";
        return nullptr;
    }
    Water* water = object->GetComponent<Water>();
    nlohmann::json built;
    if (!water)
        error = "the recipe has no Water component";
    else if (std::string fault = water->GeometryFault(); !fault.empty())
        error = fault;
    else if (water->Build()) {
        eng::SaveContext save(object);
        built = eng::DocumentReader::WriteObject(*object, save);
    } else
        error = "the water could not be built";
    // Success and failure branches both end here, so one recipe's object is gone before the next
    // is built.
    eng::DestroyImmediate(object);
    return built;
}

} // namespace waterbuild
