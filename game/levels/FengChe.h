#pragma once
// The creaking wheel: it creaks whenever the car bumps it round.
#include "engine/core/Component.h"

class FengChe : public eng::Component {
public:
    using Base = eng::Component;
    static constexpr const char* TypeName = "FengChe";

    /// Subscribes to its own contacts.
    void Start() override;
};
