/*
 * Makes the engine's component classes known to the TypeRegistry in a single call, and installs
 * the loaders for two kinds of asset, audio clips and animation clips. Components go through
 * Register, which takes the class itself as its template argument, so the header of each class has
 * to be included above. The clips are assets and not components, so they go through registration
 * functions of their own. The function returns nothing and keeps no state here; its whole effect
 * is on the registries it calls.
 */
#include "engine/EngineTypes.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/TypeRegistry.h"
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
#include "engine/render/TerrainRenderer.h"
#include "engine/render/TrailRenderer.h"
// Widgets.
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/UIAnchor.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"

namespace eng {

// Has to run before content that names these components, or loads clips, is read. A new engine
// component needs both its include above and a line in the matching group below.
void RegisterEngineTypes() {
    TypeRegistry::Register<ScaleTween>();
    // Audio: sources, and clips loadable from content.
    TypeRegistry::Register<AudioSource>();
    // A clip is data that a component plays, so it gets a loader where AudioSource gets a type
    // entry.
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
    // Animator above is the component and AnimationClip the asset its states refer to. This call
    // also registers the clip kind with ScenePreload, so scene loads can read clips ahead of their
    // first use.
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
    // Widgets: root, event camera and listener, sprites, pictures, labels, layout and tweens.
    TypeRegistry::Register<UIRoot>();
    TypeRegistry::Register<UICamera>();
    TypeRegistry::Register<UIAnchor>();
    TypeRegistry::Register<UIEventListener>();
    TypeRegistry::Register<UISprite>();
    TypeRegistry::Register<UITexture>();
    TypeRegistry::Register<UILabel>();
    TypeRegistry::Register<UIPanel>();
    TypeRegistry::Register<UIGrid>();
    TypeRegistry::Register<UIScrollView>();
    TypeRegistry::Register<TweenPosition>();
    TypeRegistry::Register<TweenAlpha>();
}

} // namespace eng
