#pragma once
// The exhaust puff of a smoke decoration: in a level it starts puffing a second after the car
// appears; in the garage, where the cars stand still, it is removed.
#include "engine/core/Component.h"

class Smoke : public eng::Component {
public:
    using Base = eng::Component;
    static constexpr const char* TypeName = "Smoke";

    void Awake() override;
};
