#include "game/levels/Rocket.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenPosition.h"
#include "game/car/Car.h"
#include "game/levels/Collider2DEvent.h"
#include "game/levels/MS_Exp.h"

void Rocket::Describe(eng::Fields<Rocket>& f) {
    f.Add("_Right", &Rocket::_Right).Add("_DoubleDir", &Rocket::_DoubleDir).Add("_Rate", &Rocket::_Rate);
}

Rocket::Touch Rocket::TouchBy(float vx) const {
    if (_DoubleDir) {
        // A car at rest still uses the pickup up, without a boost. A standing car's body never
        // reads exactly 0, so a crawl below RestSpeed counts as rest.
        float boost = vx > RestSpeed ? _Rate : vx < -RestSpeed ? -_Rate : 0;
        return {true, boost};
    }
    if (_Right) return vx < 0 ? Touch{} : Touch{true, _Rate};
    return vx > 0 ? Touch{} : Touch{true, -_Rate};
}

void Rocket::Start() {
    eng::Vector3 p = GetTransform().LocalPosition();
    if (auto* bob = eng::TweenPosition::Begin(GetObject(), 1, {p.x, p.y + BobHeight, 0}))
        bob->_Loop = eng::TweenLoop::PingPong;
    Collider2DEvent::Attach(GetObject())
        ->Event_TriggerEnter2D.Add(
            *this, [this](eng::Object& self, eng::Collider2D& other) { OnCarEnter(self, other); });
}

void Rocket::OnCarEnter(eng::Object&, eng::Collider2D& other) {
    // The car's parts enter one by one: only the first touch of an armed pickup counts.
    if (!Armed() || !MS_Exp::IsLevelCar(other)) return;
    Car* car = MS_Exp::LevelCar();
    eng::Rigidbody2D* body = car ? car->Chassis() : nullptr;
    if (!body) return;
    Touch touch = TouchBy(body->Velocity().x);
    if (!touch.used) return;
    if (touch.boost != 0) car->RocketBoost(touch.boost);
    SetArmed(false);
}

void Rocket::SetArmed(bool armed) {
    m_RearmIn = armed ? 0 : RearmSeconds;
    eng::TweenAlpha::Begin(GetObject(), FadeSeconds, armed ? 1.0f : 0.0f);
    if (auto* trigger = GetObject().GetComponent<eng::Collider2D>()) trigger->SetEnabled(armed);
}

void Rocket::Update() {
    if (m_RearmIn <= 0) return;
    m_RearmIn -= eng::Time::DeltaTime();
    if (m_RearmIn <= 0) SetArmed(true);
}
