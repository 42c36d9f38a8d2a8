#pragma once
// The flame of a rocket decoration: it stretches with the level car's speed, from 0.4 at rest to 2
// at about 27 units a second. Outside a driving level (the garage, the factory) it is left as it is.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Rigidbody2D;
}

class Fire : public eng::Component {
public:
    using Base = eng::Component;
    static constexpr const char* TypeName = "Fire";

    /// Takes the level car's body (the car the rocket is fixed to).
    void OnEnable() override;
    void Update() override;

private:
    bool TakeBody();
    eng::Ref<eng::Rigidbody2D> m_Body;
};
