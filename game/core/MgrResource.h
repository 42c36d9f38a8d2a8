#pragma once
// Resource folders and packaged content lookups.
#include "engine/core/Component.h"

class MgrResource : public eng::Component {
public:
    using Base = eng::Component;
    static constexpr const char* TypeName = "MgrResource";
};
