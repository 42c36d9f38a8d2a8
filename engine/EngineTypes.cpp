#include "engine/EngineTypes.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/PropertyTween.h"
#include "engine/tween/ScaleTween.h"

namespace eng {

void RegisterEngineTypes() {
    TypeRegistry::Register<ScaleTween>();
    // Audio: sources, and clips loadable from content.
    TypeRegistry::Register<AudioSource>();
    RegisterAudioClipLoader();
    // Tweens: the property-table library.
    TypeRegistry::Register<PropertyTween>();
}

} // namespace eng
