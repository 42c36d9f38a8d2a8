#pragma once
// One narrow trigger across a surface edge of a water body: the car crossing it, in or out, makes
// a splash at the edge's position.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class Water;

class WaterDetector : public eng::Component {
public:
    using Base = eng::Component;
    static constexpr const char* TypeName = "WaterDetector";

    /// Takes the water of its parent.
    void Awake() override;
    void OnTriggerEnter2D(eng::Collider2D& other) override { Cross(other); }
    void OnTriggerExit2D(eng::Collider2D& other) override { Cross(other); }

private:
    /// Entering and leaving splash alike; only bodies tagged "...Car" make waves.
    void Cross(eng::Collider2D& other);
    eng::Ref<Water> m_Water;
};
