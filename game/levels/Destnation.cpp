/*
 * Ends a level when the car arrives. Start subscribes OnArrive to this object's own trigger and
 * OnPreEnd to the optional one before it, then collects the celebration's particle systems. Both
 * handlers ignore anything but the level car and set its drive state. The first arrival also logs
 * the completion, asks for a review and celebrates, while the return to the next scene is
 * requested on each arrival.
 */
#include "game/levels/Destnation.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/platform/Analytics.h"
#include "engine/render/ParticleSystem.h"
#include "game/car/Car.h"
#include "game/core/App.h"
#include "game/core/MgrAudio.h"
#include "game/core/MgrLevel.h"
#include "game/core/MgrPrefab.h"
#include "game/levels/Collider2DEvent.h"
#include "game/levels/MS_Exp.h"

#include <algorithm>

void Destnation::Preloads(std::vector<std::string>& names) {
    names.insert(names.end(), CelebrationSounds.begin(), CelebrationSounds.end());
}

void Destnation::Describe(eng::Fields<Destnation>& f) {
    f.Add("_PreEndTri", &Destnation::_PreEndTri)
        .Add("_SceneName", &Destnation::_SceneName)
        .Add("_Celebration", &Destnation::_Celebration);
}

void Destnation::Start() {
    Collider2DEvent::Attach(GetObject())
        ->Event_TriggerEnter2D.Add(
            *this, [this](eng::Object& self, eng::Collider2D& other) { OnArrive(self, other); });
    if (_PreEndTri)
        Collider2DEvent::Attach(_PreEndTri.Get())
            ->Event_TriggerEnter2D.Add(
                *this, [this](eng::Object& self, eng::Collider2D& other) { OnPreEnd(self, other); });
    else
        eng::Log::Warning("Destnation: no pre-end trigger on " + GetObject().Name());
    // The celebration is optional: without it m_Bursts stays empty and Celebrate just plays a
    // sound.
    if (!_Celebration) return;
    std::vector<eng::ParticleSystem*> bursts;
    _Celebration->GetComponentsInChildren(bursts, true);
    for (eng::ParticleSystem* burst : bursts) {
        // Reserves one burst, capped by what the system may hold: a burst of 200 with a maximum of
        // 150 reserves 150.
        burst->Reserve(std::min(burst->_Burst, burst->_MaxParticles));
        m_Bursts.emplace_back(burst);
    }
}

void Destnation::OnPreEnd(eng::Object&, eng::Collider2D& other) {
    // This check has to come first, because LevelCar() is dereferenced below without a test of its
    // own.
    if (!MS_Exp::IsLevelCar(other)) return;
    MS_Exp::LevelCar()->SetDriveState(DriveState::PreArrived);
}

void Destnation::OnArrive(eng::Object&, eng::Collider2D& other) {
    if (!MS_Exp::IsLevelCar(other)) return;
    MS_Exp::LevelCar()->SetDriveState(DriveState::Arrived);
    // Every part of the car (body, wheels) enters on its own, and a car bouncing back enters again:
    // the level is reported completed and the review asked for once.
    if (!m_Reported) {
        m_Reported = true;
        eng::Analytics::LogEvent(_SceneName);
        if (MgrPrefab* prefab = App::Prefab()) prefab->RequestReview();
        Celebrate();
    }
    if (MgrLevel* level = App::Level())
        level->LoadScene(ReturnScene, ReturnDelay, LoadMode::LoadingCacheStreamFadeInAsync);
    if (MS_Exp* exp = MS_Exp::Current()) exp->PlayLevelEnd();
}

void Destnation::Celebrate() {
    if (MgrAudio* audio = App::Audio()) audio->PlayRandom(CelebrationSounds, false);
    // The references were taken at start, so each is tested again in case its system has gone
    // since.
    for (const eng::Ref<eng::ParticleSystem>& burst : m_Bursts)
        if (burst) burst->Play();
}
