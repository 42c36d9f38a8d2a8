/*
 * Opens a two-winged hinged door for a slow car and closes it on a timer. Trigger events reach
 * OnCarTouch, which calls Open when the chassis is slow enough; Open widens the hinge limits and
 * starts a countdown that Update runs down to Close. A second countdown, one second long, ends in
 * a single call that lets the wings pass through the listed colliders.
 */
#include "game/levels/DouDoor.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/car/Car.h"
#include "game/core/App.h"
#include "game/core/MgrAudio.h"
#include "game/levels/Collider2DEvent.h"
#include "game/levels/MS_Exp.h"

void DouDoor::Preloads(std::vector<std::string>& names) {
    names.insert(names.end(), {"door_open"});
}

void DouDoor::Describe(eng::Fields<DouDoor>& f) {
    f.Add("_IgnoreColliders", &DouDoor::_IgnoreColliders)
        .Add("_LeftJoint", &DouDoor::_LeftJoint)
        .Add("_RightJoint", &DouDoor::_RightJoint);
}

void DouDoor::Start() {
    auto* relay = Collider2DEvent::Attach(GetObject());
    auto touch = [this](eng::Object& self, eng::Collider2D& other) { OnCarTouch(self, other); };
    relay->Event_TriggerEnter2D.Add(*this, touch);
    // Stay events are needed as well: a car that enters at speed 12 and brakes to 7 inside the
    // trigger opens the door then.
    relay->Event_TriggerStay2D.Add(*this, touch);
}

void DouDoor::OnCarTouch(eng::Object&, eng::Collider2D& other) {
    // Contacts while the door is open do not extend the countdown. Once it has closed, a slow car
    // still inside can open it again.
    if (m_IsOpen || !MS_Exp::IsLevelCar(other)) return;
    Car* car = MS_Exp::LevelCar();
    eng::Rigidbody2D* body = car ? car->Chassis() : nullptr;
    if (body && body->Velocity().Length() < OpenBelowSpeed) Open();
}

void DouDoor::Open() {
    if (MgrAudio* audio = App::Audio()) audio->PlayOneShot("door_open", 1, 1);
    m_IsOpen = true;
    // The wings swing away from each other: the left one up to 120 degrees, the right one down to
    // -120 (limits are given lower first).
    if (_LeftJoint) _LeftJoint->SetLimits(0, SwingDegrees);
    if (_RightJoint) _RightJoint->SetLimits(-SwingDegrees, 0);
    // Calling Open on a door already open restarts the full countdown.
    m_CloseIn = OpenSeconds;
}

void DouDoor::Close() {
    if (_LeftJoint) _LeftJoint->SetLimits(0, 0);
    if (_RightJoint) _RightJoint->SetLimits(0, 0);
    m_IsOpen = false;
}

void DouDoor::Update() {
    float dt = eng::Time::DeltaTime();
    // A timer counts only while positive, so its action runs once: 0.01 left and a step of 0.02
    // give -0.01, which fires now and is skipped in later frames.
    if (m_IgnoreIn > 0 && (m_IgnoreIn -= dt) <= 0) IgnoreWingCollisions();
    if (m_CloseIn > 0 && (m_CloseIn -= dt) <= 0) Close();
}

void DouDoor::IgnoreWingCollisions() {
    for (const eng::Ref<eng::HingeJoint2D>& joint : {_LeftJoint, _RightJoint}) {
        if (!joint) continue;
        auto* wing = joint->GetObject().GetComponent<eng::Collider2D>();
        if (!wing) continue;
        for (const eng::Ref<eng::Object>& other : _IgnoreColliders) {
            if (!other) continue;
            std::vector<eng::Collider2D*> colliders;
            other->GetComponents(colliders);
            for (eng::Collider2D* c : colliders)
                eng::Physics2D::IgnoreCollision(*wing, *c);
        }
    }
}
