#pragma once
// The car on the test strip "cartest" (real content, real Box2D): the car settled on flat ground.
#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "game/car/Car.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

class CarTest : public ::testing::Test {
protected:
    void SetUp() override {
        PrepareRecord();
        engine.LoadScene("cartest");
        carObject = engine.Engine().FindObject("Car");
        ASSERT_NE(carObject, nullptr);
        car = carObject->GetComponent<Car>();
        ASSERT_NE(car, nullptr);
        // Nothing here looks at pictures: the camera draws no layer, which keeps the many steps
        // quick; touches still go through it.
        eng::Camera::Main()->_CullingMask = 0;
        // Let it drop onto the ground and come to rest.
        engine.RunFor(1.0f);
        ASSERT_TRUE(car->IsGrounded());
        ASSERT_EQ(car->GetDriveState(), DriveState::Inertia);
    }
    /// Runs before the scene loads: a test may set up the current car record here.
    virtual void PrepareRecord() {}
    eng::Rigidbody2D& Body() { return *car->Chassis(); }
    float CarX() const { return carObject->GetTransform().Position().x; }
    /// Screen point (0..1, y down) of a world point, as touches and scripts give them.
    eng::Vector2 ScreenOf(eng::Vector3 world) const {
        eng::Vector3 px = eng::Camera::Main()->WorldToScreenPoint(world);
        return eng::Input::ScreenToNormalized({px.x, px.y});
    }
    /// Physics steps without touching anything else: frames of exactly one fixed step.
    void Steps(int n) { engine.Step(n, eng::Time::FixedDeltaTime); }
    std::string Mood() const {
        return car->DriverAnimator() ? car->DriverAnimator()->CurrentStateName() : "";
    }
    /// Lifts the car well above the ground, so its wheels leave it.
    void LiftIntoTheAir() {
        Body().SetPosition(Body().Position() + eng::Vector2{0, 6});
        for (int i = 0; i < 2; ++i)
            if (auto* w = car->WheelBody(i)) w->SetPosition(w->Position() + eng::Vector2{0, 6});
        Steps(2);
    }

    /// Puts the car (body and wheels together) at `pos` turned by `degrees`.
    void PlaceCar(eng::Vector2 pos, float degrees) {
        eng::Vector2 local[2];
        for (int i = 0; i < 2; ++i)
            if (auto* w = car->WheelBody(i)) local[i] = Body().GetLocalPoint(w->Position());
        Body().SetPosition(pos);
        Body().SetRotation(degrees);
        Body().SetVelocity({});
        for (int i = 0; i < 2; ++i)
            if (auto* w = car->WheelBody(i)) {
                w->SetPosition(Body().GetWorldPoint(local[i]));
                w->SetVelocity({});
            }
    }

    TestEngine engine;
    eng::Object* carObject = nullptr;
    Car* car = nullptr;
};
