#pragma once
// The creaking wheel: it creaks whenever the car bumps it round.
#include "engine/core/Component.h"

#include <string>
#include <vector>

class FengChe : public eng::Component {
public:
    using Base = eng::Component;
    static constexpr const char* TypeName = "FengChe";
    /// The sounds its code plays by name, decoded with every scene that holds one.
    static void Preloads(std::vector<std::string>& names);

    /// Subscribes to its own contacts.
    void Start() override;
};
