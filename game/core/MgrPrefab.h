#pragma once
// Popups made from templates, delayed destruction and the store review request.
#include "engine/core/Component.h"

class MgrPrefab : public eng::Component {
public:
    using Base = eng::Component;
    static constexpr const char* TypeName = "MgrPrefab";
};
