/*
 * Switches the car between magnetic and normal driving as its body crosses triggers. Entering the
 * section calls Magnetize; leaving it or reaching the exit trigger calls Release and then picks
 * how the car rolls on. Magnetize and Release are static and keep no state here, so another kind
 * of section can use the same pair.
 */
#include "game/levels/CiTie.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "game/car/Car.h"
#include "game/core/App.h"
#include "game/core/MgrAudio.h"
#include "game/levels/Collider2DEvent.h"
#include "game/levels/MS_Exp.h"
#include "game/levels/Suspension.h"

void CiTie::Preloads(std::vector<std::string>& names) {
    names.insert(names.end(), {"track_loop"});
}

void CiTie::Describe(eng::Fields<CiTie>& f) {
    f.Add("_ExitTri", &CiTie::_ExitTri);
}

void CiTie::Magnetize(Car& car) {
    if (MgrAudio* audio = App::Audio()) audio->PlayKeyed("track_loop", true, 1, 1);
    car.SetGravityMode(GravityMode::Agravic);
    Suspension::Set(car, Suspension::Stiff);
}

// Mirrors Magnetize step by step; a change to one needs its counterpart in the other, or the car
// keeps part of the magnet's settings.
void CiTie::Release(Car& car) {
    if (MgrAudio* audio = App::Audio()) audio->StopKeyed("track_loop");
    car.SetGravityMode(GravityMode::Default);
    Suspension::Set(car, Suspension::Road);
}

void CiTie::Start() {
    Collider2DEvent* relay = Collider2DEvent::Attach(GetObject());
    relay->Event_TriggerEnter2D.Add(*this,
                                    [this](eng::Object& o, eng::Collider2D& other) { OnEnter(o, other); });
    relay->Event_TriggerExit2D.Add(*this,
                                   [this](eng::Object& o, eng::Collider2D& other) { OnLeave(o, other); });
    // The far trigger is optional; without it the car still gets its gravity back on leaving the
    // section.
    if (_ExitTri)
        Collider2DEvent::Attach(_ExitTri.Get())
            ->Event_TriggerEnter2D.Add(*this,
                                       [this](eng::Object& o, eng::Collider2D& other) { OnExit(o, other); });
}

void CiTie::OnEnter(eng::Object&, eng::Collider2D& other) {
    // The body check comes first because the car pointer is used without a test of its own.
    if (MS_Exp::IsLevelCarBody(other)) Magnetize(*MS_Exp::LevelCar());
}

void CiTie::OnLeave(eng::Object&, eng::Collider2D& other) {
    if (!MS_Exp::IsLevelCarBody(other)) return;
    Car* car = MS_Exp::LevelCar();
    Release(*car);
    car->SetDriveState(DriveState::Inertia);
}

void CiTie::OnExit(eng::Object&, eng::Collider2D& other) {
    if (!MS_Exp::IsLevelCarBody(other)) return;
    Car* car = MS_Exp::LevelCar();
    Release(*car);
    // Set after Release, and in place of the coasting that OnLeave chooses.
    car->SetDriveState(DriveState::Brake);
}
