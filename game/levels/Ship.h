#pragma once
// A boat that carries the car across water. The car boards it at a dock (its boarding trigger on the
// side the car comes from), is braked and rides along; while it is on board any finger on the screen
// pushes the boat towards the finger's side, and lifting it lets the boat drift. At the far dock (or
// leaving the water's landing-stage marker, tagged "ShipPos") the boat ties up and the child drives
// off.
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/levels/ShipKinds.h"

#include <vector>

namespace eng {
class Collider2D;
class Object;
class Rigidbody2D;
struct FingerEvent;
} // namespace eng

class Ship : public eng::Component {
public:
    using Base = eng::Component;
    static constexpr const char* TypeName = "Ship";
    static void Describe(eng::Fields<Ship>& f);
    /// The push, per unit of the boat's mass (world units per second squared before the water's drag).
    static constexpr float PushPerMass = 10;
    /// Above this speed a car at a landing stage is held back, with this force per unit of speed.
    static constexpr float LandingSpeed = 8;
    static constexpr float LandingBrake = 8000;
    static constexpr float IgnoreAfterSeconds = 1;
    /// A car in a boarding trigger boards when it drives towards the far dock at least this fast.
    static constexpr float BoardingSpeed = 0.5f;

    /// Objects whose colliders the boat passes through (the banks it tucks under).
    std::vector<eng::Ref<eng::Object>> _Ignores;
    /// The boat's trigger that meets the landing-stage markers.
    eng::Ref<eng::Object> _ExitTri;
    /// Boarding triggers: `_Right` is armed at the left dock (the car will be carried right),
    /// `_Left` at the right dock.
    eng::Ref<eng::Object> _Left;
    eng::Ref<eng::Object> _Right;
    /// x of the two docks.
    float _MinX = 0;
    float _MaxX = 0;

    /// Casts off (`Move`) or ties up (`Wait`); nothing when `s` is the state now.
    void SetState(ShipState s);
    ShipState GetState() const { return m_ShipState; }
    void SetDirection(ShipDirection d) { m_Direction = d; }
    ShipDirection GetDirection() const { return m_Direction; }

    void Start() override;
    /// Docks at a limit, then pushes.
    void FixedUpdate() override;
    void OnFingerDown(const eng::FingerEvent& e);
    void OnFingerUp(const eng::FingerEvent& e);

    void OnBoard(eng::Object& trigger, eng::Collider2D& other);
    void OnExitStage(eng::Object& trigger, eng::Collider2D& other);
    void OnStayStage(eng::Object& trigger, eng::Collider2D& other);

private:
    eng::Routine StartUp();
    void IgnoreColliders();
    void Dock(float x, bool atRight);
    void ArmBoarding(bool atRight);
    eng::Rigidbody2D* Body() const;
    float X() const;

    ShipDirection m_Direction = ShipDirection::Inertia;
    ShipState m_ShipState = ShipState::Wait;
    eng::Ref<eng::Rigidbody2D> m_CarBody;
};
