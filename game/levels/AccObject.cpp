/*
 * Pushes the level's car along while its wheels touch a pad, and presses it down while it touches
 * an optional strip before the pad. Start subscribes to the stay events of both colliders. Each
 * handler fetches the current car anew and ignores contacts from other objects.
 */
#include "game/levels/AccObject.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Object.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/car/Car.h"
#include "game/levels/Collider2DEvent.h"
#include "game/levels/MS_Exp.h"

const eng::EnumTable& EnumNames(AccDirection) {
    static const eng::EnumTable t{{0, "Left"}, {1, "Right"}};
    return t;
}

void AccObject::Describe(eng::Fields<AccObject>& f) {
    f.Add("_Direction", &AccObject::_Direction)
        .Add("_Force", &AccObject::_Force)
        .Add("_PreAcc", &AccObject::_PreAcc);
}

void AccObject::Start() {
    Collider2DEvent::Attach(GetObject())
        ->Event_ColliderStay2D.Add(*this, [this](eng::Object& o, const eng::Collision2D& c) { OnPad(o, c); });
    if (_PreAcc)
        Collider2DEvent::Attach(_PreAcc.Get())
            ->Event_ColliderStay2D.Add(*this,
                                       [this](eng::Object& o, const eng::Collision2D& c) { OnPreAcc(o, c); });
}

void AccObject::OnPad(eng::Object&, const eng::Collision2D& c) {
    Car* car = MS_Exp::LevelCar();
    if (!car || !car->Chassis()) return;
    eng::Object* other = c.OtherObject();
    // Only the two wheels count; a chassis touching the pad gets no push.
    if (!other || (other != car->_LeftWheel.Get() && other != car->_RightWheel.Get())) return;
    float vx = car->Chassis()->Velocity().x;
    // The pad helps a car already moving its way and never turns one round. A left pad with _Force
    // 5 needs vx below 0 and then calls Accelerate(-5); at vx 0 neither direction pushes.
    bool ourWay = _Direction == AccDirection::Right ? vx > 0 : vx < 0;
    // A left pad pushes left: the push is the car's forward push turned round.
    if (ourWay) car->Accelerate(_Direction == AccDirection::Right ? _Force : -_Force);
}

void AccObject::OnPreAcc(eng::Object&, const eng::Collision2D& c) {
    // Only the car is pressed: a rock resting on the strip must not press the car wherever it is.
    Car* car = MS_Exp::LevelCar();
    if (!car || !car->Chassis()) return;
    eng::Object* other = c.OtherObject();
    // Unlike on the pad, any part counts: the car's own object or anything beneath it in the
    // hierarchy.
    bool isCar =
        other && (other == &car->GetObject() || other->GetTransform().IsChildOf(&car->GetTransform()));
    // The force is relative to the chassis, so a tilted car is pressed along its own downward
    // axis.
    if (isCar) car->Chassis()->AddRelativeForce({0, -PressForce});
}
