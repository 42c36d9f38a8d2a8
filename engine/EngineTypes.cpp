#include "engine/EngineTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/tween/PropertyTween.h"
#include "engine/tween/ScaleTween.h"

namespace eng {

void RegisterEngineTypes() {
    TypeRegistry::Register<ScaleTween>();
    // Tweens: the property-table library.
    TypeRegistry::Register<PropertyTween>();
}

} // namespace eng
