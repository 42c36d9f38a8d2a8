#pragma once
// The flame of a rocket decoration: it stretches with the car's speed, from 0.4 at rest to 2 at
// about 27 units a second.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Rigidbody2D;
}

class Fire : public eng::Component {
public:
    using Base = eng::Component;
    static constexpr const char* TypeName = "Fire";

    /// Finds the car it burns behind (the car the rocket is fixed to).
    void OnEnable() override;
    void Update() override;

private:
    eng::Ref<eng::Rigidbody2D> m_Body;
};
