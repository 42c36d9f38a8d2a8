/*
 * Magnetizes the car on entry and releases it at either of two exit triggers, borrowing both steps
 * from CiTie. Leaving the section's own trigger is not listened for, so gravity returns only
 * through an exit.
 */
#include "game/levels/CiTie1.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "game/car/Car.h"
#include "game/levels/CiTie.h"
#include "game/levels/Collider2DEvent.h"
#include "game/levels/MS_Exp.h"

void CiTie1::Describe(eng::Fields<CiTie1>& f) {
    f.Add("_ExitTri", &CiTie1::_ExitTri).Add("_ExitTri2", &CiTie1::_ExitTri2);
}

void CiTie1::Start() {
    Collider2DEvent::Attach(GetObject())
        ->Event_TriggerEnter2D.Add(*this,
                                   [this](eng::Object& o, eng::Collider2D& other) { OnEnter(o, other); });
    // Both exits share one handler, and a missing one is skipped without affecting the other.
    for (eng::Object* exit : {_ExitTri.Get(), _ExitTri2.Get()})
        if (exit)
            Collider2DEvent::Attach(exit)->Event_TriggerEnter2D.Add(
                *this, [this](eng::Object& o, eng::Collider2D& other) { OnExit(o, other); });
}

void CiTie1::OnEnter(eng::Object&, eng::Collider2D& other) {
    if (MS_Exp::IsLevelCarBody(other)) CiTie::Magnetize(*MS_Exp::LevelCar());
}

void CiTie1::OnExit(eng::Object&, eng::Collider2D& other) {
    if (!MS_Exp::IsLevelCarBody(other)) return;
    Car* car = MS_Exp::LevelCar();
    CiTie::Release(*car);
    // Comes after Release, so the car is back on normal gravity and suspension when the fingers
    // take over.
    car->ResumeFromFingers();
}
