#pragma once
// A long leash for a bunch of balloons: one that strays more than 2.2 from the owner is put back
// 1.8 from it. Neighbouring bunches pass through each other.
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

#include <vector>

namespace eng {
class Object;
}

class BallFuck : public eng::Component {
public:
    using Base = eng::Component;
    static constexpr const char* TypeName = "BallFuck";
    static void Describe(eng::Fields<BallFuck>& f);

    static constexpr float Limit = 2.2f;
    static constexpr float Back = 1.8f;

    /// The parts kept near this object (its children).
    std::vector<eng::Ref<eng::Object>> _Fucks;

    /// Stops its colliders meeting those of every other bunch in the scene.
    void Start() override;
    void Update() override;
};
