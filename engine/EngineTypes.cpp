#include "engine/EngineTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/tween/ScaleTween.h"

namespace eng {

void RegisterEngineTypes() {
    TypeRegistry::Register<ScaleTween>();
}

} // namespace eng
