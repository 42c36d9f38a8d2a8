/*
 * Runs a driving level. OnEnable builds the car selected in the game data, stores it in _Car and
 * points the main camera at it; the static queries then let other components fetch that car or
 * test a collider against it. Start limits the animators and starts the music, and PlayLevelEnd
 * replaces the music with the end sound.
 */
#include "game/levels/MS_Exp.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/FieldCodecs.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "game/car/CameraFollow.h"
#include "game/car/Car.h"
#include "game/core/App.h"
#include "game/core/MgrAudio.h"
#include "game/data/CarData.h"
#include "game/data/MgrData.h"
#include "game/data/TemplateIndex.h"
#include "game/levels/AutoAnimatorEnable.h"

#include <string>
#include <vector>

void MS_Exp::Preloads(std::vector<std::string>& names) {
    names.insert(names.end(), {"kids_good_time_1loop.mp3", "kids_good_time_2loop", "kids_good_time_3loop.mp3",
                               "kids_good_time_4loop.mp3", "scene_end"});
}

void MS_Exp::PreloadPicks(std::map<std::string, std::vector<int>>& picks) {
    MgrData* data = App::Data();
    // Follows the same rule as CreateCar, ID 0 when no car is selected, so that the preloaded pick
    // matches the car that is created; change both together.
    picks["_CarPrefabs"] = {data && data->_Car ? data->_Car->_ID : 0};
}

void MS_Exp::Describe(eng::Fields<MS_Exp>& f) {
    f.Add("_Car", &MS_Exp::_Car).Add("_CarPrefabs", &MS_Exp::_CarPrefabs).Add("_CarPos", &MS_Exp::_CarPos);
}

MS_Exp* MS_Exp::Current() {
    // Null when the current scene is not of this type; LevelCar then returns null and both
    // collider tests answer false.
    return dynamic_cast<MS_Exp*>(App::CurrentScene());
}

Car* MS_Exp::LevelCar() {
    MS_Exp* level = Current();
    return level ? level->_Car.Get() : nullptr;
}

bool MS_Exp::IsLevelCar(const eng::Collider2D& collider) {
    Car* car = LevelCar();
    if (!car) return false;
    const eng::Transform& carRoot = car->GetTransform();
    const eng::Transform& part = collider.GetTransform();
    // Accepts any collider on the car's root or below it, triggers included; IsLevelCarBody is the
    // narrower test.
    return &part == &carRoot || part.IsChildOf(&carRoot);
}

bool MS_Exp::IsLevelCarBody(const eng::Collider2D& collider) {
    Car* car = LevelCar();
    // The car's terrain sensor is a trigger on the same body: it is not the car arriving.
    return car && car->Chassis() && !collider.IsTrigger() && collider.AttachedRigidbody() == car->Chassis();
}

void MS_Exp::OnEnable() {
    // A car that is already set is kept, so enabling the level again does not make a second one.
    if (!_Car) CreateCar();
}

void MS_Exp::CreateCar() {
    MgrData* data = App::Data();
    const int id = data && data->_Car ? data->_Car->_ID : 0;
    const eng::Asset<eng::Template>* tmpl = TemplateAt(_CarPrefabs, id, "level car");
    if (!tmpl || !tmpl->Get()) {
        eng::Log::Error("MS_Exp: no car template for body " + std::to_string(id));
        return;
    }
    // Without a _CarPos marker the car starts at the level object's own position.
    const eng::Vector3 start = _CarPos ? _CarPos->GetTransform().Position() : GetTransform().Position();
    eng::Object* carObject = eng::Instantiate(tmpl->Get().get(), start, eng::Quaternion::Identity());
    Car* car = carObject ? carObject->GetComponent<Car>() : nullptr;
    if (!car) {
        eng::Log::Error("MS_Exp: the car template " + tmpl->Path() + " has no Car");
        return;
    }
    // Set only after Instantiate has returned, so a part that is enabled while the car is being
    // made still gets null from LevelCar and has to ask again later.
    _Car = car;
    car->SetStartPosition(start);
    if (eng::Camera* cam = eng::Camera::Main())
        if (auto* follow = cam->GetObject().GetComponent<CameraFollow>()) follow->SetTarget(carObject);
}

void MS_Exp::Start() {
    // Animations run only while they are seen; these two drive themselves.
    std::vector<eng::Animator*> animated;
    eng::Scene* scene = GetObject().GetScene();
    eng::Engine::Get().ForEachObject([&](eng::Object& o) {
        if (o.GetScene() != scene || o.Name() == "Paopao" || o.Name() == "Flower") return;
        if (auto* animator = o.GetComponent<eng::Animator>()) animated.push_back(animator);
    });
    // The animators were collected first so that no component is added while the engine is walking
    // its objects. One that already has AutoAnimatorEnable does not get a second.
    for (eng::Animator* animator : animated)
        if (!animator->GetObject().GetComponent<AutoAnimatorEnable>())
            animator->GetObject().AddComponent<AutoAnimatorEnable>();

    MgrAudio* audio = App::Audio();
    // The animators are dealt with before this return, so they are set up even when there is no
    // audio.
    if (!audio) return;
    // The reference is kept so that PlayLevelEnd can stop whichever track was picked.
    m_Music = audio->PlayRandom({"kids_good_time_1loop.mp3", "kids_good_time_2loop",
                                 "kids_good_time_3loop.mp3", "kids_good_time_4loop.mp3"},
                                true);
    if (eng::AudioSource* music = m_Music.Get()) {
        music->SetLoop(true);
        music->SetVolume(MusicVolume);
    }
}

void MS_Exp::PlayLevelEnd() {
    // If no track was started, or it is already gone, there is nothing to stop and the end sound
    // is still requested.
    if (eng::AudioSource* music = m_Music.Get()) music->Stop();
    if (MgrAudio* audio = App::Audio()) audio->PlayKeyed("scene_end", false, 0.5f, 1);
}
