/*
 * Start subscribes to the coin's trigger, OnCoinTouched reacts to the level car's first contact,
 * and the RemoveCoin message destroys the holder. Sound and animation concern the object in
 * _Money, while RemoveCoin destroys the object this component sits on. m_Eaten is set once and
 * never cleared.
 */
#include "game/levels/Money.h"

#include "engine/anim/Animator.h"
#include "engine/core/FieldCodecs.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "game/car/Car.h"
#include "game/core/App.h"
#include "game/core/MgrAudio.h"
#include "game/levels/Collider2DEvent.h"
#include "game/levels/MS_Exp.h"

void Money::Preloads(std::vector<std::string>& names) {
    names.insert(names.end(), {"coin_magic"});
}

void Money::Describe(eng::Fields<Money>& f) {
    f.Add("_Money", &Money::_Money);
}

void Money::Messages(eng::MessageTable<Money>& m) {
    m.Add("RemoveCoin", &Money::RemoveCoin);
}

void Money::Start() {
    if (!_Money) {
        eng::Log::Warning("Money: no coin on " + GetObject().Name());
        return;
    }
    Collider2DEvent::Attach(_Money.Get())
        ->Event_TriggerEnter2D.Add(
            *this, [this](eng::Object& coin, eng::Collider2D& other) { OnCoinTouched(coin, other); });
}

void Money::OnCoinTouched(eng::Object& coin, eng::Collider2D& other) {
    if (!MS_Exp::IsLevelCar(other)) return;
    auto* trigger = coin.GetComponent<eng::Collider2D>();
    // Contacts reported in the same step as the first one find the coin already eaten.
    if (m_Eaten || (trigger && !trigger->Enabled())) return;
    m_Eaten = true;
    if (MgrAudio* audio = App::Audio()) audio->PlayOneShot("coin_magic", 1, 1);
    // No null check is needed: IsLevelCar has already matched the collider to the level's car.
    MS_Exp::LevelCar()->PlayHappy();
    if (auto* animator = coin.GetComponent<eng::Animator>()) {
        // The animator may be switched off while the coin waits, so it is enabled before the state
        // is played.
        animator->SetEnabled(true);
        animator->Play("BeEat");
    }
    if (trigger) trigger->SetEnabled(false);
}

void Money::RemoveCoin() {
    eng::Destroy(&GetObject());
}
