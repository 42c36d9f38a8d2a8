/*
 * Catches the level car on contact and gives it back when the bubble bursts or is disabled. A
 * catch clears m_Armed and sets m_Car; Release empties m_Car, but only the Arm message allows
 * another catch. While a car is held, FixedUpdate steers its chassis upright.
 */
#include "game/levels/Paopao.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/FieldCodecs.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Renderer.h"
#include "game/car/Car.h"
#include "game/core/App.h"
#include "game/core/MgrAudio.h"
#include "game/core/MgrTool.h"
#include "game/levels/Collider2DEvent.h"
#include "game/levels/MS_Exp.h"

#include <cmath>

void Paopao::Preloads(std::vector<std::string>& names) {
    names.insert(names.end(), {"bubble_click2", "big_bubble_pop"});
}

void Paopao::Describe(eng::Fields<Paopao>& f) {
    f.Add("_Delay", &Paopao::_Delay);
}

void Paopao::Messages(eng::MessageTable<Paopao>& m) {
    m.Add("End", &Paopao::End).Add("Arm", &Paopao::Arm);
}

void Paopao::Awake() {
    // Taken in Awake, before Start lets the animation run, so it is the resting spot that OnTouch
    // compares against.
    m_StartPos = GetTransform().Position();
}

void Paopao::Start() {
    GetTransform().SetPosition(m_StartPos);
    if (auto* animator = GetObject().GetComponent<eng::Animator>()) {
        // Held off so that bubbles with different _Delay values float out of step; the Ref covers
        // an animator destroyed during the wait.
        animator->SetEnabled(false);
        eng::Ref<eng::Animator> handle(animator);
        if (MgrTool* tool = App::Tool())
            tool->DelayCall(_Delay, [handle] {
                if (handle) handle->SetEnabled(true);
            });
    }
    Collider2DEvent::Attach(GetObject())
        ->Event_TriggerEnter2D.Add(
            *this, [this](eng::Object& self, eng::Collider2D& other) { OnTouch(self, other); });
}

void Paopao::OnTouch(eng::Object&, eng::Collider2D& other) {
    Car* car = MS_Exp::LevelCar();
    // Only the object holding the car's body collider counts, so a wheel touching the bubble does
    // not get the car caught.
    if (!m_Armed || m_Car || !car || &other.GetObject() != car->_BodyCollider.Get()) return;
    // One that has drifted off its spot is on its way up: too late to get in.
    if (std::abs(GetTransform().Position().x - m_StartPos.x) > SpotTolerance) return;
    m_Armed = false;
    m_Car = car;
    if (MgrAudio* audio = App::Audio()) audio->PlayKeyed("bubble_click2", false, 1, 1);
    car->AttachToBubble(&GetObject());
}

void Paopao::End() {
    // Cleared for an empty bubble too, so one that has burst cannot catch the car before Arm.
    m_Armed = false;
    bool visible = Visible();
    MgrAudio* audio = App::Audio();
    if (m_Car) {
        if (visible && audio) audio->PlayOneShot("big_bubble_pop", 1, 1);
        // Outside the sound condition, so the car is let go off screen as well.
        Release();
    } else if (visible && audio) {
        if (eng::AudioSource* pop = audio->PlayOneShot("big_bubble_pop", 1, 1))
            pop->SetVolume(EmptyPopVolume);
    }
}

void Paopao::FixedUpdate() {
    Car* car = m_Car.Get();
    eng::Rigidbody2D* body = car ? car->Chassis() : nullptr;
    if (!body) return;
    // The remainder brings the angle into -180 to 180, so the car turns the shorter way. A
    // rotation of 350 becomes a tilt of -10 and a turn rate of +15 degrees a second, which shrinks
    // as the car nears upright.
    float tilt = std::remainder(body->Rotation(), 360.0f);
    body->SetAngularVelocity(-tilt * UprightRate);
}

void Paopao::OnDisable() {
    Release();
}

void Paopao::Release() {
    Car* car = m_Car.Get();
    // Emptied before the car is told, so a later Release, such as OnDisable after End, finds
    // nothing to do.
    m_Car.Reset();
    if (!car || car->GetObject().IsDestroying()) return;
    car->DetachFromBubble(&GetObject());
    // Once it has dropped back onto the road, a finger still held drives it on.
    eng::Ref<Car> handle(car);
    if (MgrTool* tool = App::Tool())
        tool->DelayCall(ResumeAfter, [handle] {
            // Checked when the delay ends, not when it starts: if something else controls the car
            // by then, held fingers are ignored.
            if (Car* c = handle.Get(); c && c->GetControlMode() == ControlMode::PlayerControl)
                c->ResumeFromFingers();
        });
}

bool Paopao::Visible() const {
    // The bubble's picture may sit on a child (so it can grow and burst on its own).
    auto* renderer = GetObject().GetComponentInChildren<eng::Renderer>();
    return renderer && renderer->IsVisible();
}
