#pragma once
// Scene changes with their transitions.
#include "engine/core/Component.h"

class MgrLevel : public eng::Component {
public:
    using Base = eng::Component;
    static constexpr const char* TypeName = "MgrLevel";
};
