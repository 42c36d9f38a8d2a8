#pragma once
// The mouth of a pipe: while the car's body goes through the pipe its water only ripples by
// itself (no splashes, no lift), from this end...
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

class Water;

class EnterGuanDao : public eng::Component {
public:
    using Base = eng::Component;
    static constexpr const char* TypeName = "EnterGuanDao";
    static void Describe(eng::Fields<EnterGuanDao>& f);

    eng::Ref<Water> _Water;

    void OnTriggerEnter2D(eng::Collider2D& other) override;
};
