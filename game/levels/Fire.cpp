#include "game/levels/Fire.h"

#include "engine/core/Object.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/car/Car.h"

#include <algorithm>
#include <cmath>

void Fire::OnEnable() {
    Car* car = GetObject().GetComponentInParent<Car>();
    m_Body = car ? car->Chassis() : nullptr;
    if (!m_Body && car) m_Body = car->GetObject().GetComponent<eng::Rigidbody2D>();
}

void Fire::Update() {
    float speed = m_Body ? m_Body->Velocity().Length() : 0.0f;
    float s = std::clamp(std::abs(speed * 0.03f) + 0.2f, 0.0f, 1.0f);
    GetTransform().SetLocalScale({2 * s, 1, 1});
}
