#pragma once
// One decoration (rocket, smoke or prop) placed on a saved car's body.
#include "engine/core/Math.h"

struct DecorateData {
    /// Scale of a decoration on the body, in the factory, the garage and the levels alike.
    static constexpr float MountedScale = 0.9f;

    /// Index into the template list of its kind (rockets, smokes or props).
    int _ID = 0;
    /// Position relative to the car body, world units.
    eng::Vector3 _Pos{};
    /// Rotation relative to the car body. A new record is all zeros, as the factory expects.
    eng::Quaternion _Rot{0, 0, 0, 0};
    /// Drawing order of the decoration's picture; its first child picture is drawn at _Ord - 1.
    int _Ord = 0;

    bool operator==(const DecorateData&) const = default;
};
