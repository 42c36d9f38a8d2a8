#pragma once
// Base of every scene controller: registers itself with App as the current one when created.
#include "engine/core/Component.h"

class MgrScene : public eng::Component {
public:
    using Base = eng::Component;
    static constexpr const char* TypeName = "MgrScene";

    /// Derived controllers that wake up themselves call this first.
    void Awake() override { Register(); }

protected:
    void Register();
};
