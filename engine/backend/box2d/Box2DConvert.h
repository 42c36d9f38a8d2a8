#pragma once
// Conversions between our values and Box2D's, for the files of this folder only.
#include "engine/core/Math.h"

#include <box2d/box2d.h>

#include <cstdint>

namespace eng {

struct ColliderProxy;

inline b2Vec2 ToB2(Vector2 v) {
    return {v.x, v.y};
}
inline Vector2 FromB2(const b2Vec2& v) {
    return {v.x, v.y};
}
inline ColliderProxy* ColliderOf(const b2Fixture* f) {
    return reinterpret_cast<ColliderProxy*>(const_cast<b2Fixture*>(f)->GetUserData().pointer);
}

} // namespace eng
