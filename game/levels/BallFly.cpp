/*
 * Lets a knocked object float up, stop meeting the car and vanish once out of view, with the
 * body's gravity scale as the only record of a knock that the visibility handler reads.
 */
#include "game/levels/BallFly.h"

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/car/Car.h"
#include "game/core/App.h"
#include "game/core/MgrAudio.h"
#include "game/levels/Collider2DEvent.h"
#include "game/levels/MS_Exp.h"
#include "game/levels/VisibleEvent.h"

void BallFly::Preloads(std::vector<std::string>& names) {
    names.insert(names.end(), {"balloon_fly"});
}

void BallFly::Start() {
    Collider2DEvent::Attach(GetObject())
        ->Event_ColliderEnter2D.Add(*this,
                                    [this](eng::Object& self, const eng::Collision2D& c) { OnHit(self, c); });
    VisibleEvent::Attach(GetObject())->Event_BecameInvisible.Add(*this, [this] { OnInvisible(); });
}

void BallFly::OnHit(eng::Object&, const eng::Collision2D&) {
    if (auto* body = GetObject().GetComponent<eng::Rigidbody2D>()) body->SetGravityScale(-1);
    StartRoutine(LetThrough());
    // A draw of 0.95 plays the sound and one of 0.5 stays silent, so many knocks make no noise.
    if (eng::Random::Value() > 0.9f)
        if (MgrAudio* audio = App::Audio()) audio->PlayOneShot("balloon_fly", 0.5f, 1);
}

eng::Routine BallFly::LetThrough() {
    co_await eng::WaitSeconds(1);
    // The car is looked up after the wait, so no pointer to it is held across the second in
    // between.
    if (Car* car = MS_Exp::LevelCar())
        car->IgnoreCollision(GetObject().GetComponent<eng::Collider2D>(), true);
}

void BallFly::OnInvisible() {
    auto* body = GetObject().GetComponent<eng::Rigidbody2D>();
    if (body && body->GravityScale() != 0) eng::Destroy(&GetObject());
}
