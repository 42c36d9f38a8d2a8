/*
 * Update counts up to the interval and then starts a step to the right, while Move starts one on
 * demand. Both set isMove before the Step coroutine begins, and Step clears it on each way out, so
 * steps do not overlap. Step glides the posters and then has Wrap carry the end one round.
 */
#include "game/ads/PosterMove.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/ui/TweenPosition.h"

void PosterMove::Describe(eng::Fields<PosterMove>& f) {
    f.Add("_AniCurve", &PosterMove::_AniCurve)
        .Add("_PosterLists", &PosterMove::_PosterLists)
        .Add("MoveDis", &PosterMove::MoveDis)
        .Add("MoveTime", &PosterMove::MoveTime);
}

void PosterMove::Update() {
    if (m_Timer <= m_Interval) {
        m_Timer += eng::Time::DeltaTime();
        return;
    }
    m_Timer = 0;
    // The count is already back at zero, so an automatic step that falls due during a running one
    // is skipped, not queued.
    if (!isMove) {
        isMove = true;
        StartRoutine(Step(-1));
    }
}

void PosterMove::Move(int direction) {
    m_Timer = 0;
    if (isMove) return;
    isMove = true;
    StartRoutine(Step(direction));
}

eng::Routine PosterMove::Step(int direction) {
    std::vector<eng::Object*> posters;
    for (const eng::Ref<eng::Object>& poster : _PosterLists)
        if (poster) posters.push_back(poster.Get());
    if (int(posters.size()) < MinPosters) {
        isMove = false; // idle again, or the carousel would stay frozen once it had few posters
        co_return;
    }
    m_Targets.clear();
    for (eng::Object* poster : posters) {
        const eng::Vector3 at = poster->GetTransform().LocalPosition();
        m_Targets.push_back({at.x - float(MoveDis * direction), at.y, 0});
    }
    for (size_t i = 0; i < posters.size(); ++i)
        if (eng::TweenPosition* tween = eng::TweenPosition::Begin(*posters[i], MoveTime, m_Targets[i]))
            tween->_Curve = _AniCurve;
    // The extra 0.2 seconds lets the tweens finish, because Wrap reads the positions the posters
    // really have.
    co_await eng::WaitSeconds(MoveTime + 0.2f);
    Wrap(direction);
    isMove = false;
}

void PosterMove::Wrap(int direction) {
    eng::Object* lowest = nullptr;
    eng::Object* highest = nullptr;
    for (const eng::Ref<eng::Object>& ref : _PosterLists) {
        eng::Object* poster = ref.Get();
        if (!poster) continue;
        const float x = poster->GetTransform().LocalPosition().x;
        if (!lowest || x < lowest->GetTransform().LocalPosition().x) lowest = poster;
        if (!highest || x > highest->GetTransform().LocalPosition().x) highest = poster;
    }
    if (!lowest || !highest || lowest == highest) return;
    const eng::Vector3 low = lowest->GetTransform().LocalPosition();
    const eng::Vector3 high = highest->GetTransform().LocalPosition();
    // Posters at -532, 0 and 532 stepped right stand at 0, 532 and 1064; the last then goes to 0 -
    // 532 = -532.
    if (direction > 0)
        lowest->GetTransform().SetLocalPosition({high.x + float(MoveDis), high.y, high.z});
    else
        highest->GetTransform().SetLocalPosition({low.x - float(MoveDis), low.y, low.z});
}
