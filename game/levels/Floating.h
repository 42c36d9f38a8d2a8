#pragma once
// A levitation zone: while the level's car is inside, it is pushed up with 15 times its mass and
// "alalolo" plays.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace eng {
class Collider2D;
class Object;
class Rigidbody2D;
} // namespace eng
class MS_Exp;

class Floating : public eng::Component {
public:
    using Base = eng::Component;
    static constexpr const char* TypeName = "Floating";
    /// The sounds its code plays by name, decoded with every scene that holds one.
    static void Preloads(std::vector<std::string>& names);
    static constexpr float LiftPerMass = 15;

    /// Takes the level controller and listens to its own trigger.
    void Start() override;
    void FixedUpdate() override;
    void OnDisable() override;

    void OnZoneEnter(eng::Object& zone, eng::Collider2D& other);
    void OnZoneExit(eng::Object& zone, eng::Collider2D& other);
    /// The car's body while the car is inside, else none.
    eng::Rigidbody2D* Body() const { return m_Body.Get(); }

private:
    eng::Ref<eng::Rigidbody2D> m_Body;
    eng::Ref<MS_Exp> m_Scene;
    // The car's body and wheels enter and leave one by one: it is inside until the last one left.
    int m_CarContacts = 0;
};
