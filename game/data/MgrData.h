#pragma once
// The saved cars and the car being built or driven.
#include "engine/core/Component.h"

class MgrData : public eng::Component {
public:
    using Base = eng::Component;
    static constexpr const char* TypeName = "MgrData";
};
