#pragma once
// ...to this one, where the car's body leaving the trigger makes the water react again.
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

class Water;

class ExitGuanDao : public eng::Component {
public:
    using Base = eng::Component;
    static constexpr const char* TypeName = "ExitGuanDao";
    static void Describe(eng::Fields<ExitGuanDao>& f);

    eng::Ref<Water> _Water;

    void OnTriggerExit2D(eng::Collider2D& other) override;
};
