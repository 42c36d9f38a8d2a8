#pragma once
// Box2D fixtures for a collider's shape, given the map from the collider's local space into its
// body's frame.
#include "engine/backend/box2d/Box2DWorld.h"

#include <cstdint>
#include <vector>

class b2Body;
class b2Fixture;

namespace eng {

class Collider2D;

/// Adds the fixtures of `collider` to `body`; a shape too small or too thin to simulate adds none.
void CreateFixtures(b2Body& body, const Collider2D& collider, const Affine2& toBody, uintptr_t userData,
                    std::vector<b2Fixture*>& out);

} // namespace eng
