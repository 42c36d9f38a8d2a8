/*
 * Steers the car through a loop by way of triggers, all wired up in Start to small handlers
 * without arguments. Enter and Exit switch gravity and suspension, while the flap triggers go
 * through SetPoleSide, which remembers the side and turns the flap only on a change. Start also
 * sets the car body to ignore the loop's colliders, so the level car has to exist by then.
 */
#include "game/levels/CircleRoad.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/tween/Tween.h"
#include "game/car/Car.h"
#include "game/core/App.h"
#include "game/core/MgrAudio.h"
#include "game/levels/Collider2DEvent.h"
#include "game/levels/MS_Exp.h"
#include "game/levels/Suspension.h"

#include <vector>

const eng::EnumTable& EnumNames(PoleSide) {
    static const eng::EnumTable t{{0, "Left"}, {1, "Right"}};
    return t;
}

void CircleRoad::Preloads(std::vector<std::string>& names) {
    names.insert(names.end(), {"big_circle"});
}

void CircleRoad::Describe(eng::Fields<CircleRoad>& f) {
    f.Add("_Pole", &CircleRoad::_Pole)
        .Add("_PoleModeTriLeft", &CircleRoad::_PoleModeTriLeft)
        .Add("_PoleModeTriRight", &CircleRoad::_PoleModeTriRight)
        .Add("_EnterTrigger", &CircleRoad::_EnterTrigger)
        .Add("_ExitTriLeft", &CircleRoad::_ExitTriLeft)
        .Add("_ExitTriRight", &CircleRoad::_ExitTriRight)
        .Add("_PreEnterTriLeft", &CircleRoad::_PreEnterTriLeft)
        .Add("_PreEnterTriRight", &CircleRoad::_PreEnterTriRight)
        .Add("_Road", &CircleRoad::_Road);
}

void CircleRoad::Start() {
    Subscribe(_EnterTrigger.Get(), &CircleRoad::Enter);
    Subscribe(_PoleModeTriLeft.Get(), &CircleRoad::PoleLeft);
    Subscribe(_PoleModeTriRight.Get(), &CircleRoad::PoleRight);
    // The approach triggers are wired crosswise: the left one turns the flap right and the right
    // one turns it left, unlike the two flap triggers above.
    Subscribe(_PreEnterTriLeft.Get(), &CircleRoad::PoleRight);
    Subscribe(_PreEnterTriRight.Get(), &CircleRoad::PoleLeft);
    Subscribe(_ExitTriLeft.Get(), &CircleRoad::Exit);
    Subscribe(_ExitTriRight.Get(), &CircleRoad::Exit);
    IgnoreBodyContacts();
}

// A missing trigger costs only its own handler and a warning; the others still work.
void CircleRoad::Subscribe(eng::Object* trigger, void (CircleRoad::*handler)()) {
    if (!trigger) {
        eng::Log::Warning("CircleRoad: a trigger is missing on " + GetObject().Name());
        return;
    }
    Collider2DEvent::Attach(trigger)->Event_TriggerEnter2D.Add(
        *this, [this, handler](eng::Object&, eng::Collider2D& other) {
            // Handlers run only for the level car's body, which is why Enter and Exit use the car
            // without testing it.
            if (MS_Exp::IsLevelCarBody(other)) (this->*handler)();
        });
}

void CircleRoad::IgnoreBodyContacts() {
    Car* car = MS_Exp::LevelCar();
    eng::Collider2D* body =
        car && car->_BodyCollider ? car->_BodyCollider->GetComponent<eng::Collider2D>() : nullptr;
    if (!body) {
        eng::Log::Warning("CircleRoad: no car body collider to let through " + GetObject().Name());
        return;
    }
    // Road and flap parts go into one list, and each is paired with the single body collider; the
    // wheels are not touched, so they keep their contacts.
    std::vector<eng::Collider2D*> colliders;
    if (_Road) _Road->GetComponentsInChildren(colliders, true);
    if (_Pole) _Pole->GetComponentsInChildren(colliders, true);
    for (eng::Collider2D* part : colliders)
        eng::Physics2D::IgnoreCollision(*body, *part);
}

void CircleRoad::SetPoleSide(PoleSide p) {
    // The side starts as Right, so a first call for Right turns nothing and the flap has to be
    // placed at that angle in the level.
    if (p == m_PoleSide) return;
    if (_Pole)
        eng::Tween::RotateTo(
            *_Pole,
            {{"rotation", p == PoleSide::Right ? RightAngle : LeftAngle}, {"time", 0.3f}, {"islocal", true}});
    m_PoleSide = p;
}

void CircleRoad::Enter() {
    Car* car = MS_Exp::LevelCar();
    // Tested before gravity is switched off below: a car that crosses this trigger again while
    // still in the loop does not start the sound a second time.
    if (car->GetGravityMode() == GravityMode::Default)
        if (MgrAudio* audio = App::Audio()) audio->PlayKeyed("big_circle", false, 1, 1);
    car->SetGravityMode(GravityMode::Agravic);
    Suspension::Set(*car, Suspension::Stiff);
}

void CircleRoad::Exit() {
    Car* car = MS_Exp::LevelCar();
    car->SetGravityMode(GravityMode::Default);
    car->ResumeFromFingers();
    Suspension::Set(*car, Suspension::Road);
}
