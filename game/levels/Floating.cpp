/*
 * Holds the level car up while it is in the zone. The trigger relay feeds OnZoneEnter and
 * OnZoneExit, which count the car's colliders: the first one in stores the body and starts the
 * sound, the last one out clears the body and stops it. FixedUpdate pushes whatever body is
 * stored.
 */
#include "game/levels/Floating.h"

#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/car/Car.h"
#include "game/core/App.h"
#include "game/core/MgrAudio.h"
#include "game/levels/Collider2DEvent.h"
#include "game/levels/MS_Exp.h"

namespace {
constexpr const char* ZoneSound = "alalolo";

eng::Rigidbody2D* CarBody(Car& car) {
    // The chassis is preferred; the body on the car's own object stands in when there is none.
    if (eng::Rigidbody2D* chassis = car.Chassis()) return chassis;
    return car.GetObject().GetComponent<eng::Rigidbody2D>();
}
} // namespace

void Floating::Preloads(std::vector<std::string>& names) {
    names.insert(names.end(), {ZoneSound});
}

void Floating::Start() {
    m_Scene = MS_Exp::Current();
    auto* relay = Collider2DEvent::Attach(GetObject());
    relay->Event_TriggerEnter2D.Add(
        *this, [this](eng::Object& zone, eng::Collider2D& other) { OnZoneEnter(zone, other); });
    relay->Event_TriggerExit2D.Add(
        *this, [this](eng::Object& zone, eng::Collider2D& other) { OnZoneExit(zone, other); });
}

void Floating::OnZoneEnter(eng::Object&, eng::Collider2D& other) {
    if (!m_Scene || !MS_Exp::IsLevelCar(other)) return;
    Car* car = MS_Exp::LevelCar();
    // With a chassis and two wheels the count goes 1, 2, 3, and only the first step gets past this
    // line.
    if (!car || ++m_CarContacts > 1) return;
    m_Body = CarBody(*car);
    if (MgrAudio* audio = App::Audio()) audio->PlayKeyed(ZoneSound, true, 1, 1);
}

void Floating::OnZoneExit(eng::Object&, eng::Collider2D& other) {
    // The zero check keeps the count from going negative when an exit arrives after OnDisable has
    // reset it.
    if (!m_Scene || !MS_Exp::IsLevelCar(other) || m_CarContacts == 0) return;
    if (--m_CarContacts > 0) return;
    m_Body = nullptr;
    if (MgrAudio* audio = App::Audio()) audio->StopKeyed(ZoneSound);
}

void Floating::OnDisable() {
    // Ends the lift and the sound at once, without waiting for the remaining exits.
    if (m_CarContacts == 0) return;
    m_CarContacts = 0;
    m_Body = nullptr;
    if (MgrAudio* audio = App::Audio()) audio->StopKeyed(ZoneSound);
}

void Floating::FixedUpdate() {
    // Scaling by mass gives the body the same upward acceleration, 15, whatever it weighs.
    if (eng::Rigidbody2D* body = m_Body.Get()) body->AddForce({0, LiftPerMass * body->Mass()});
}
