/*
 * Moves a young fish after its mother: Follow waits a random moment, then SwimAfter aims at her
 * current target plus a fixed offset.
 */
#include "game/levels/ChildFish.h"

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/tween/PropertyTween.h"
#include "engine/tween/Tween.h"
#include "game/core/App.h"
#include "game/core/MgrTool.h"
#include "game/levels/Fish.h"

void ChildFish::Start() {
    m_Scale = eng::Random::Range(0.3f, 0.5f);
}

void ChildFish::Follow(Fish& mother) {
    MgrTool* tool = App::Tool();
    if (!tool) return;
    // Either fish may be gone when the delay ends, so both are held as references and checked
    // before use.
    eng::Ref<ChildFish> self(this);
    eng::Ref<Fish> lead(&mother);
    tool->DelayCall(eng::Random::Range(0.3f, 1.0f), [self, lead] {
        if (self && lead) self->SwimAfter(*lead);
    });
}

void ChildFish::SwimAfter(const Fish& mother) {
    const eng::Vector3 here = GetTransform().Position();
    // Taken once: the place it keeps in the school.
    if (m_Offset == eng::Vector3{}) m_Offset = here - mother.GetTransform().Position();
    // Takes over the sign of the mother's x scale, so both face the same way.
    float side = mother.GetTransform().LocalScale().x < 0 ? -1.0f : 1.0f;
    GetTransform().SetLocalScale({m_Scale * side, m_Scale, m_Scale});
    // With an offset of (2, 1) and her target at (10, 4), it heads for (12, 5) plus the random
    // drift.
    eng::Vector3 target =
        m_Offset + mother._TargetPos + eng::Vector3{eng::Random::Value(), eng::Random::Value(), 0};
    // A new swim replaces the one under way.
    eng::Tween::Stop(GetObject(), eng::TweenKind::MoveTo);
    eng::Tween::MoveTo(GetObject(),
                       {{"position", target}, {"time", Fish::SwimSeconds}, {"easetype", "linear"}});
}
