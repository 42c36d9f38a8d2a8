#pragma once
// The lift bridge: bumping into its right gate while it is down carries the car up to the upper
// track, bumping into its left gate while it is up carries it down. During a trip (4.5 s) the car is
// braked, out of the child's control and rides on the platform; bumps into the gates are ignored.
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/levels/LiftState.h"

#include <string>
#include <vector>

namespace eng {
class Object;
struct Collision2D;
} // namespace eng

class Bridge3 : public eng::Component {
public:
    using Base = eng::Component;
    static constexpr const char* TypeName = "Bridge3";
    /// The sounds its code plays by name, decoded with every scene that holds one.
    static void Preloads(std::vector<std::string>& names);
    static void Describe(eng::Fields<Bridge3>& f);

    /// Seconds of each stage of a trip: gate, ride, gate, and back under the child's control.
    static constexpr float GateSeconds = 0.5f;
    static constexpr float RideSeconds = 3.0f;

    /// The platform the car rides on.
    eng::Ref<eng::Object> _Move;
    /// The gates; bumping into one starts a trip.
    eng::Ref<eng::Object> _Left;
    eng::Ref<eng::Object> _Right;
    /// The platform's stops, as local positions of `_Move`.
    eng::Vector3 _UpPos;
    eng::Vector3 _DownPos;
    /// Pulley wheels spun during a trip.
    std::vector<eng::Ref<eng::Object>> _Wheels;

    /// Starts a trip (MoveUp, MoveDown) or ends one (Up, Down); nothing when `s` is the state now.
    void SetState(LiftState s);
    LiftState GetState() const { return m_State; }

    void Start() override;

private:
    void OnRightHit(eng::Object& self, const eng::Collision2D& c);
    void OnLeftHit(eng::Object& self, const eng::Collision2D& c);
    void BeginTrip(eng::Object* closingGate, eng::Vector3 stop, eng::Object* openingGate, float openAngle,
                   LiftState arrival);
    void Ride(eng::Vector3 stop, eng::Object* openingGate, float openAngle, LiftState arrival);

    LiftState m_State = LiftState::Down;
};
