#pragma once
// Marks a plain bridge in a level; it has no behaviour of its own.
#include "engine/core/Component.h"

class Bridge1 : public eng::Component {
public:
    using Base = eng::Component;
    static constexpr const char* TypeName = "Bridge1";
};
