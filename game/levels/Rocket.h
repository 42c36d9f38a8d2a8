#pragma once
// A rocket pickup bobbing over the road: touched by the car going its way, it fires the car's
// rocket boost, then hides for 3 s and comes back.
#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace eng {
class Collider2D;
class Object;
} // namespace eng

class Rocket : public eng::Component {
public:
    using Base = eng::Component;
    static constexpr const char* TypeName = "Rocket";
    static void Describe(eng::Fields<Rocket>& f);
    static constexpr float BobHeight = 0.5f;
    static constexpr float FadeSeconds = 0.15f;
    static constexpr float RearmSeconds = 3;
    /// Horizontal speed below which a car touching a double pickup counts as standing.
    static constexpr float RestSpeed = 0.05f;

    /// A one-way pickup boosts cars going right (true) or left (false).
    bool _Right = true;
    /// Boosts a car going either way, in its direction.
    bool _DoubleDir = true;
    float _Rate = 1;

    /// What a touch by a car moving at horizontal speed `vx` does.
    struct Touch {
        bool used = false; // the pickup fades and rearms later
        float boost = 0;   // passed to the car's rocket boost; 0 for none
    };
    Touch TouchBy(float vx) const;
    bool Armed() const { return m_RearmIn <= 0; }

    /// Starts the bobbing and listens to its own trigger.
    void Start() override;
    void Update() override;
    void OnCarEnter(eng::Object& self, eng::Collider2D& other);

private:
    void SetArmed(bool armed);
    float m_RearmIn = 0;
};
