#include "engine/EngineTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/tween/ScaleTween.h"

// Drawing.
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"

namespace eng {

void RegisterEngineTypes() {
    TypeRegistry::Register<ScaleTween>();

    // Drawing.
    TypeRegistry::Register<Camera>();
    TypeRegistry::Register<SpriteRenderer>();
    TypeRegistry::Register<MeshRenderer>();
}

} // namespace eng
