#include "game/levels/Fire.h"

#include "engine/core/Object.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/car/Car.h"
#include "game/levels/MS_Exp.h"

#include <algorithm>
#include <cmath>

void Fire::OnEnable() {
    TakeBody();
}

bool Fire::TakeBody() {
    // The rocket is mounted while the level makes its car, before the level knows it: ask again later.
    Car* car = MS_Exp::LevelCar();
    m_Body = car ? car->Chassis() : nullptr;
    return bool(m_Body);
}

void Fire::Update() {
    if (!m_Body && !TakeBody()) return;
    float speed = m_Body->Velocity().Length();
    float s = std::clamp(std::abs(speed * 0.03f) + 0.2f, 0.0f, 1.0f);
    GetTransform().SetLocalScale({2 * s, 1, 1});
}
