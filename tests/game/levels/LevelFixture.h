#pragma once
// A small driving level built in code on the game's content: flat terrain, the main camera following
// the car, and the level controller making the car from the real car templates.
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "game/car/CameraFollow.h"
#include "game/car/Car.h"
#include "game/core/App.h"
#include "game/levels/MS_Exp.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

class LevelFixture : public ::testing::Test {
protected:
    static constexpr float Frame = 1.0f / 60.0f;

    void SetUp() override { App::Instance(); }

    /// Ground from x -40 to 120 at height 0, a walled start, the camera, and (after `beforeLevel`,
    /// which may add objects the controller should find) the level controller with its start point.
    void BuildLevel(const std::function<void()>& beforeLevel = {}) {
        eng::Object* ground = eng::Object::Create("Ground");
        ground->SetTag("Terrain");
        ground->AddComponent<eng::EdgeCollider2D>()->SetPoints({{-40, 20}, {-40, 0}, {120, 0}, {120, 20}});
        eng::Object* cam = eng::Object::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->GetTransform().SetPosition({0, 2, -10});
        cam->AddComponent<eng::Camera>()->_OrthographicSize = 6.5f;
        follow = cam->AddComponent<CameraFollow>();
        if (beforeLevel) beforeLevel();
        eng::Object* holder = eng::Object::Create("Level");
        holder->SetActive(false);
        level = holder->AddComponent<MS_Exp>();
        for (int i = 0; i < 4; ++i)
            level->_CarPrefabs.emplace_back("Prefabs/Cars/Car" + std::to_string(i));
        eng::Object* start = eng::Object::Create("CarPos", holder);
        start->GetTransform().SetPosition({0, 1.4f, 0});
        level->_CarPos = start;
        holder->SetActive(true);
        engine.Step(10, Frame);
        car = MS_Exp::LevelCar();
        ASSERT_NE(car, nullptr);
    }
    /// A trigger strip across the road at `x`.
    static eng::Object* Strip(const std::string& name, float x) {
        eng::Object* o = eng::Object::Create(name);
        o->GetTransform().SetPosition({x, 3, 0});
        auto* box = o->AddComponent<eng::BoxCollider2D>();
        box->SetSize({1, 8});
        box->SetIsTrigger(true);
        return o;
    }
    /// A ball that is not the car, rolling right at the height of the car's body.
    static eng::Object* Ball(float x, float speed) {
        eng::Object* o = eng::Object::Create("Ball");
        o->GetTransform().SetPosition({x, 1.5f, 0});
        auto* body = o->AddComponent<eng::Rigidbody2D>();
        body->SetGravityScale(0);
        body->SetVelocity({speed, 0});
        o->AddComponent<eng::CircleCollider2D>()->SetRadius(0.3f);
        return o;
    }
    float CarX() const { return car->GetTransform().Position().x; }
    /// Runs frames until `done` or `seconds` of game time passed; whether `done` came true.
    bool RunUntil(const std::function<bool()>& done, float seconds) {
        for (float t = 0; t < seconds; t += Frame) {
            if (done()) return true;
            engine.Step(1, Frame);
        }
        return done();
    }

    TestEngine engine;
    MS_Exp* level = nullptr;
    CameraFollow* follow = nullptr;
    Car* car = nullptr;
};
