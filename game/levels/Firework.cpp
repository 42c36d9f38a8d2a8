/*
 * Sets off a bang and a burst of particles when the level car's chassis enters the trigger. Start
 * gathers the particle systems once, and OnTouch replays that stored list on each entry.
 */
#include "game/levels/Firework.h"

#include "engine/core/Object.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/App.h"
#include "game/core/MgrAudio.h"
#include "game/levels/Collider2DEvent.h"
#include "game/levels/MS_Exp.h"

void Firework::Preloads(std::vector<std::string>& names) {
    names.insert(names.end(), {"fireworks_1", "fireworks_2", "fireworks_3"});
}

void Firework::Start() {
    std::vector<eng::ParticleSystem*> effects;
    GetObject().GetComponentsInChildren(effects, true);
    for (eng::ParticleSystem* effect : effects) {
        // With looping off, one Play gives one burst instead of an effect that keeps running.
        effect->_Looping = false;
        m_Particles.emplace_back(effect);
    }
    Collider2DEvent::Attach(GetObject())
        ->Event_TriggerEnter2D.Add(
            *this, [this](eng::Object& self, eng::Collider2D& other) { OnTouch(self, other); });
}

void Firework::OnTouch(eng::Object&, eng::Collider2D& other) {
    // Only solid colliders attached to the chassis count, so a wheel on its own body sets off
    // nothing.
    if (!MS_Exp::IsLevelCarBody(other)) return;
    if (MgrAudio* audio = App::Audio())
        audio->PlayRandom({"fireworks_1", "fireworks_2", "fireworks_3"}, false);
    for (auto& effect : m_Particles)
        if (eng::ParticleSystem* p = effect.Get()) p->Play();
}
