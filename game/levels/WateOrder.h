#pragma once
// Names a water body for the pipes and locks that switch or move it; it has no behaviour.
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

class Water;

class WateOrder : public eng::Component {
public:
    using Base = eng::Component;
    static constexpr const char* TypeName = "WateOrder";
    static void Describe(eng::Fields<WateOrder>& f);

    eng::Ref<Water> _Water;

private:
    [[maybe_unused]] int m_Order = 0;
};
