#include "engine/EngineTypes.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/PropertyTween.h"
#include "engine/tween/ScaleTween.h"

// Drawing and animation.
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"

namespace eng {

void RegisterEngineTypes() {
    TypeRegistry::Register<ScaleTween>();
    // Audio: sources, and clips loadable from content.
    TypeRegistry::Register<AudioSource>();
    RegisterAudioClipLoader();
    // Tweens: the property-table library.
    TypeRegistry::Register<PropertyTween>();

    // Drawing and animation.
    TypeRegistry::Register<Camera>();
    TypeRegistry::Register<SpriteRenderer>();
    TypeRegistry::Register<MeshRenderer>();
    TypeRegistry::Register<LineRenderer>();
    TypeRegistry::Register<ParticleSystem>();
    TypeRegistry::Register<TrailRenderer>();
    TypeRegistry::Register<Animator>();
    AnimationClip::RegisterLoader();
}

} // namespace eng
