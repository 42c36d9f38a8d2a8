#pragma once
// A marker on particle effects that content and tools can look for; it has no behaviour.
#include "engine/core/Component.h"

class ParticleDepth : public eng::Component {
public:
    using Base = eng::Component;
    static constexpr const char* TypeName = "ParticleDepth";
};
