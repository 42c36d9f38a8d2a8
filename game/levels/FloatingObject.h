#pragma once
// Marks an object that floats in water: its floating box (local centre and size), how dense it is
// and how deep it may sink before the water lifts it.
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"

class FloatingObject : public eng::Component {
public:
    using Base = eng::Component;
    static constexpr const char* TypeName = "FloatingObject";
    static void Describe(eng::Fields<FloatingObject>& f);

    eng::Vector2 _Center;
    eng::Vector2 _Size{1, 1};
    /// Lift is divided by it: denser objects sit deeper. Must be above 0.
    float _Density = 1;
    /// Depth the box sinks before the water starts to lift it.
    float _SinikDepth = 0;
    /// Whether the water turns it back upright.
    bool _FixRotation = false;

    /// `_Center` in world space.
    eng::Vector2 GetWorldCenter() const;
    /// False (with a log line) for a box or density that would make the lift meaningless.
    bool CanFloat() const;

    /// Checks the settings once, so a bad marker is reported when the level loads.
    void Awake() override;
};
