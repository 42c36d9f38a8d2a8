#pragma once
// Box2D fixtures for a collider's shape, given the map from the collider's local space into its
// body's frame.
#include "engine/core/Affine2.h"

#include <cstdint>
#include <vector>

class b2Body;
class b2Fixture;

namespace eng {

class Collider2D;

/// Adds the fixtures of `collider` to `body`; a shape too small or too thin to simulate adds none.
/// False (and none added) when a point, size or surface setting is not finite or absurdly large.
bool CreateFixtures(b2Body& body, const Collider2D& collider, const Affine2& toBody, uintptr_t userData,
                    std::vector<b2Fixture*>& out);

} // namespace eng
