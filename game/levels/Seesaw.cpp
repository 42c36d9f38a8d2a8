/*
 * Drops a rock onto a beam when the level's car passes a trigger at speed, then clears it away on
 * timers. Start remembers the rock's place and subscribes to the trigger and the beam; OnEnter
 * leads to DropBall, whose two chained delays fade the rock and end in ParkBall. DropBall undoes
 * what ParkBall did to the body and collider, so the two must change together.
 */
#include "game/levels/Seesaw.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/TweenAlpha.h"
#include "game/car/Car.h"
#include "game/core/App.h"
#include "game/core/MgrAudio.h"
#include "game/core/MgrTool.h"
#include "game/levels/Collider2DEvent.h"
#include "game/levels/MS_Exp.h"

void Seesaw::Preloads(std::vector<std::string>& names) {
    names.insert(names.end(), {"rock_impact", "spring_hit"});
}

void Seesaw::Describe(eng::Fields<Seesaw>& f) {
    f.Add("_EnterTri", &Seesaw::_EnterTri).Add("_Ball", &Seesaw::_Ball).Add("_Body", &Seesaw::_Body);
}

void Seesaw::Start() {
    // All three references are needed: with one missing nothing is subscribed and the car cannot
    // set the seesaw off.
    if (!_Ball || !_Body || !_EnterTri) {
        eng::Log::Warning("Seesaw: rock, beam or trigger missing on " + GetObject().Name());
        return;
    }
    m_BallStart = _Ball->GetTransform().Position();
    Collider2DEvent::Attach(_Body.Get())
        ->Event_ColliderEnter2D.Add(*this,
                                    [this](eng::Object& o, const eng::Collision2D& c) { OnBallHit(o, c); });
    Collider2DEvent::Attach(_EnterTri.Get())
        ->Event_TriggerEnter2D.Add(*this,
                                   [this](eng::Object& o, eng::Collider2D& other) { OnEnter(o, other); });
}

void Seesaw::OnBallHit(eng::Object&, const eng::Collision2D& c) {
    if (c.OtherObject() != _Ball.Get()) return;
    MgrAudio* audio = App::Audio();
    if (!audio) return;
    audio->PlayKeyed("rock_impact", false, 1, 1);
    // The spring sound follows the impact by 0.2 s; its callback captures nothing, so it may
    // outlive the seesaw.
    if (MgrTool* tool = App::Tool())
        tool->DelayCall(0.2f, [] {
            if (MgrAudio* a = App::Audio()) a->PlayOneShot("spring_hit", 1, 1);
        });
}

void Seesaw::OnEnter(eng::Object&, eng::Collider2D& other) {
    if (!MS_Exp::IsLevelCarBody(other)) return;
    // The speed is signed: 3 drops the rock, while 2 or -3 does not.
    if (MS_Exp::LevelCar()->Chassis()->Velocity().x > 2) DropBall();
}

void Seesaw::DropBall() {
    if (!_Ball) return;
    eng::TweenAlpha::Begin(*_Ball, 0.1f, 1);
    _Ball->GetTransform().SetPosition(m_BallStart);
    if (auto* body = _Ball->GetComponent<eng::Rigidbody2D>()) {
        // Speed and spin left from the last fall are cleared before the body turns dynamic, so the
        // rock starts from rest.
        body->SetVelocity({});
        body->SetAngularVelocity(0);
        body->SetPosition(m_BallStart.XY());
        body->SetRotation(0);
        body->SetIsKinematic(false);
    }
    if (auto* collider = _Ball->GetComponent<eng::Collider2D>()) collider->SetEnabled(true);
    MgrTool* tool = App::Tool();
    if (!tool) return;
    eng::Ref<Seesaw> self(this);
    tool->DelayCall(FallSeconds, [self] {
        // Tested when the delay ends, as the seesaw or the rock may be gone by then.
        if (!self || !self->_Ball) return;
        eng::TweenAlpha::Begin(*self->_Ball, FadeSeconds, 0);
        if (MgrTool* t = App::Tool())
            t->DelayCall(FadeSeconds, [self] {
                if (self) self->ParkBall();
            });
    });
}

// Leaves the alpha to the fade that DropBall ran just before.
void Seesaw::ParkBall() {
    if (!_Ball) return;
    if (auto* body = _Ball->GetComponent<eng::Rigidbody2D>()) {
        body->SetIsKinematic(true);
        body->SetVelocity({});
        body->SetAngularVelocity(0);
    }
    if (auto* collider = _Ball->GetComponent<eng::Collider2D>()) collider->SetEnabled(false);
}
