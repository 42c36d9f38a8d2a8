#include "engine/EngineTypes.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/PropertyTween.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SpringJoint2D.h"
#include "engine/physics/WheelJoint2D.h"
#include "engine/tween/ScaleTween.h"

// Drawing and animation.
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TerrainRenderer.h"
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
    TypeRegistry::Register<TerrainRenderer>();
    TypeRegistry::Register<Animator>();
    AnimationClip::RegisterLoader();
    // Physics.
    TypeRegistry::Register<Rigidbody2D>();
    TypeRegistry::Register<BoxCollider2D>();
    TypeRegistry::Register<CircleCollider2D>();
    TypeRegistry::Register<PolygonCollider2D>();
    TypeRegistry::Register<EdgeCollider2D>();
    TypeRegistry::Register<WheelJoint2D>();
    TypeRegistry::Register<HingeJoint2D>();
    TypeRegistry::Register<SpringJoint2D>();
    TypeRegistry::Register<DistanceJoint2D>();
    TypeRegistry::Register<MeshCollider>();
}

} // namespace eng
