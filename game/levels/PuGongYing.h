#pragma once
// A dandelion by the road: the car passing its trigger blows its seeds away (the "ReFly" animation,
// one of five ways chosen by "FlyType"); the animation's End fades it out, and 3 s later it grows
// back (Reset) and is ready for the next car. Touches while it flies or is gone do nothing.
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Message.h"
#include "engine/core/Ref.h"

namespace eng {
class Animator;
class Collider2D;
class Object;
} // namespace eng

class PuGongYing : public eng::Component {
public:
    using Base = eng::Component;
    static constexpr const char* TypeName = "PuGongYing";
    static void Describe(eng::Fields<PuGongYing>& f);
    static void Messages(eng::MessageTable<PuGongYing>& m);

    static constexpr float HiddenSeconds = 3;

    /// The car entering this object's trigger blows the seeds.
    eng::Ref<eng::Object> _EnterTri;

    /// The seeds have flown (its animation calls it): fade out, and grow back later.
    void End();
    /// Back and ready again.
    void Reset();
    bool Ready() const { return m_Ready; }

    /// Adds the sound helper for its animation, holds the animation and subscribes to the trigger.
    void Start() override;

private:
    void OnTouch(eng::Object& self, eng::Collider2D& other);

    eng::Ref<eng::Animator> m_Animator;
    bool m_Ready = true;
};
