#pragma once
// A short leash: loose parts (balloons on strings, say) that stray more than 0.9 from their owner
// are put back 0.7 from it, the way they were.
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

#include <vector>

namespace eng {
class Object;
}

class Fuck : public eng::Component {
public:
    using Base = eng::Component;
    static constexpr const char* TypeName = "Fuck";
    static void Describe(eng::Fields<Fuck>& f);

    static constexpr float Limit = 0.9f;
    static constexpr float Back = 0.7f;

    /// The parts kept near this object (its children).
    std::vector<eng::Ref<eng::Object>> _Fucks;

    void Update() override;
};
