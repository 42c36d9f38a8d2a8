#pragma once
// A hanging chain that exists only while its marker is on screen, so chains far from the car cost
// nothing. The marker is taken out of the chain at start (it must stay to be seen) and the chain
// waits switched off until the marker comes into view.
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace eng {
class Object;
}

class LianZi : public eng::Component {
public:
    using Base = eng::Component;
    static constexpr const char* TypeName = "LianZi";
    static void Describe(eng::Fields<LianZi>& f);

    /// The marker whose visibility decides whether the chain exists (it needs a renderer).
    eng::Ref<eng::Object> _Alpha;

    void Show();
    void Hide();

    void Start() override;
};
