/*
 * Sets the linked water to the interaction type when the car's body object leaves the trigger;
 * other objects, or a missing car or water, change nothing.
 */
#include "game/levels/ExitGuanDao.h"

#include "engine/core/FieldCodecs.h"
#include "engine/physics/Collider2D.h"
#include "game/car/Car.h"
#include "game/levels/MS_Exp.h"
#include "game/levels/Water.h"

void ExitGuanDao::Describe(eng::Fields<ExitGuanDao>& f) {
    f.Add("_Water", &ExitGuanDao::_Water);
}

void ExitGuanDao::OnTriggerExit2D(eng::Collider2D& other) {
    Car* car = MS_Exp::LevelCar();
    if (!_Water || !car || &other.GetObject() != car->_BodyCollider.Get()) return;
    _Water->_Type = WaterType::Interaction;
}
