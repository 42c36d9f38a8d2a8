/*
 * Drifts an object along its own right axis each frame and, once its local x passes half the band,
 * puts it back at the left edge with a newly drawn speed.
 */
#include "game/levels/CloudMove.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

void CloudMove::Describe(eng::Fields<CloudMove>& f) {
    f.Add("_MoveWidth", &CloudMove::_MoveWidth)
        .Add("_MinSpeed", &CloudMove::_MinSpeed)
        .Add("_MaxSpeed", &CloudMove::_MaxSpeed);
}

void CloudMove::Start() {
    m_Transform = &GetTransform();
    m_DriftSpeed = eng::Random::Range(_MinSpeed, _MaxSpeed);
}

void CloudMove::Update() {
    if (!m_Transform) Start();
    m_Transform->Translate(m_Transform->TransformDirection({m_DriftSpeed * eng::Time::DeltaTime(), 0, 0}));
    const float half = float(_MoveWidth) * 0.5f;
    eng::Vector3 p = m_Transform->LocalPosition();
    // With the width at 4096 the wrap comes past 2048 and lands at -2048.
    if (p.x > half) {
        m_Transform->SetLocalPosition({-half, p.y, 0});
        m_DriftSpeed = eng::Random::Range(_MinSpeed, _MaxSpeed);
    }
}
