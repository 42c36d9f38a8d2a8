/*
 * Moves a fish between random points around the place where it started. A repeating timer and the
 * visibility relay both lead to Swim, which does nothing while the sprite is out of view, and
 * otherwise turns the fish, replaces its running tween and passes the move on to the young.
 */
#include "game/levels/Fish.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/PropertyTween.h"
#include "engine/tween/Tween.h"
#include "game/core/App.h"
#include "game/core/MgrTool.h"
#include "game/levels/ChildFish.h"
#include "game/levels/VisibleEvent.h"

#include <vector>

void Fish::Describe(eng::Fields<Fish>& f) {
    f.Add("_MaxRange", &Fish::_MaxRange)
        .Add("_MinRange", &Fish::_MinRange)
        .Add("_Children", &Fish::_Children)
        .Add("_TargetPos", &Fish::_TargetPos)
        .Add("_IsMother", &Fish::_IsMother);
}

void Fish::Start() {
    m_Scale = _IsMother ? eng::Random::Range(1.1f, 1.4f) : eng::Random::Range(0.5f, 1.0f);
    if (!_IsMother)
        if (auto* sprite = GetObject().GetComponent<eng::SpriteRenderer>())
            sprite->_SortingOrder = eng::Random::Value() < 0.5f ? 28 : 92;
    // Every target is measured from this point, so it has to be stored before the first Swim.
    m_Home = GetTransform().Position();
    if (MgrTool* tool = App::Tool())
        tool->RepeatRandomly(
            &GetObject(), [this] { Swim(); }, 3, 3);
    VisibleEvent::Attach(GetObject())->Event_BecameVisible.Add(*this, [this] { Swim(); });
}

void Fish::Swim() {
    auto* sprite = GetObject().GetComponent<eng::SpriteRenderer>();
    if (!sprite || !sprite->IsVisible()) return;
    const eng::Vector3 here = GetTransform().Position();
    // Offsets are taken from home and not from the present position, so the swims never add up to
    // a drift. With the default ranges and a scale of 0.5, dx lies between -3.75 and 3.75.
    float dx = eng::Random::Range(_MinRange.x * 0.5f * m_Scale, _MaxRange.x * 0.5f * m_Scale);
    // The sign of the x scale mirrors the sprite: positive when the target lies to the right of
    // the fish, negative otherwise.
    float facing = here.x < m_Home.x + dx ? m_Scale : -m_Scale;
    GetTransform().SetLocalScale({facing, m_Scale, m_Scale});
    float dy = eng::Random::Range(_MinRange.y, _MaxRange.y);
    _TargetPos = {m_Home.x + dx, m_Home.y + dy, here.z};
    // A new swim replaces the one under way.
    eng::Tween::Stop(GetObject(), eng::TweenKind::MoveTo);
    eng::Tween::MoveTo(GetObject(),
                       {{"position", _TargetPos}, {"time", SwimSeconds}, {"easetype", "linear"}});
    // _TargetPos is already set at this point, so the young are told to follow the new swim and
    // not the last one.
    if (!_Children) return;
    std::vector<ChildFish*> young;
    _Children->GetComponentsInChildren(young);
    for (ChildFish* child : young)
        child->Follow(*this);
}
