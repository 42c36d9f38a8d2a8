/*
 * Turns a car crossing a narrow trigger, in or out, into a splash on the parent's water.
 */
#include "game/levels/WaterDetector.h"

#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/levels/Water.h"

void WaterDetector::Awake() {
    eng::Object* parent = GetObject().Parent();
    m_Water = parent ? parent->GetComponent<Water>() : nullptr;
}

void WaterDetector::Cross(eng::Collider2D& other) {
    if (!m_Water) return;
    eng::Object& party = other.GetObject();
    auto* body = party.GetComponent<eng::Rigidbody2D>();
    if (!body || !party.Tag().ends_with("Car")) return;
    // The water is the direct parent, so the local x is already a position along its surface.
    m_Water->Splash(GetTransform().LocalPosition().x, body->Velocity());
}
