#pragma once
// The controller of a driving level: it makes the chosen car at the start point, points the camera
// at it, brings the level's animations to life as they come into view and plays the level music.
// Mechanisms find the level's one car through it (`MS_Exp::LevelCar()`).
#include "engine/core/Asset.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "game/core/MgrScene.h"

#include <map>
#include <string>
#include <vector>

namespace eng {
class AudioSource;
class Collider2D;
class Object;
} // namespace eng
class Car;

class MS_Exp : public MgrScene {
public:
    using Base = MgrScene;
    static constexpr const char* TypeName = "MS_Exp";
    /// The sounds its code plays by name, decoded with every scene that holds one.
    static void Preloads(std::vector<std::string>& names);
    /// Of the car templates only the current record's body is made, so only it is read ahead.
    static void PreloadPicks(std::map<std::string, std::vector<int>>& picks);
    static void Describe(eng::Fields<MS_Exp>& f);

    /// Volume of the level music once it runs.
    static constexpr float MusicVolume = 0.2f;

    /// The level's car, set when the controller is first enabled.
    eng::Ref<Car> _Car;
    /// Car templates indexed by the body id of the current car record.
    std::vector<eng::Asset<eng::Template>> _CarPrefabs;
    /// The start point; a stuck car is put back here.
    eng::Ref<eng::Object> _CarPos;

    /// The current scene's level controller; nullptr outside a driving level.
    static MS_Exp* Current();
    /// The car of the current level; nullptr outside a driving level or before it exists.
    static Car* LevelCar();
    /// Whether `collider` is part of the level's car (the car's object or one of its parts).
    static bool IsLevelCar(const eng::Collider2D& collider);
    /// Whether `collider` is a solid collider of the level car's own body (its root), not a wheel or a
    /// sensor.
    static bool IsLevelCarBody(const eng::Collider2D& collider);

    /// Stops the level music and plays the closing jingle "scene_end".
    void PlayLevelEnd();
    eng::AudioSource* Music() const { return m_Music.Get(); }

    /// Makes the car (once) and hands it to the camera.
    void OnEnable() override;
    /// Lets the level's animations run only in view, and starts the music.
    void Start() override;

private:
    void CreateCar();
    eng::Ref<eng::AudioSource> m_Music;
};
