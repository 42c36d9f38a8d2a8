#include "engine/EngineTypes.h"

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
#include "engine/tween/ScaleTween.h"

namespace eng {

void RegisterEngineTypes() {
    TypeRegistry::Register<ScaleTween>();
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
