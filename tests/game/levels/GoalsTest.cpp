// The level's goals with a real car on real physics: the controller making the car, coins counting
// once and only for the car, the pre-end trigger taking the wheel, and the arrival ending the level.
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Template.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/MgrAudio.h"
#include "game/data/CarData.h"
#include "game/data/MgrData.h"
#include "game/levels/AutoAnimatorEnable.h"
#include "game/levels/Destnation.h"
#include "game/levels/Money.h"
#include "tests/game/levels/LevelFixture.h"

namespace {

using eng::Object;

using LevelGoals = LevelFixture;

TEST_F(LevelGoals, TheControllerMakesTheChosenCarAtTheStartAndStartsTheMusic) {
    // Must be set before BuildLevel, because the controller reads the choice when it makes the
    // car. The 2 comes back in the object's name, Car2.
    App::Data()->_Car->_ID = 2;
    Object* flower = nullptr;
    Object* bird = nullptr;
    // The objects are made inside the callback so that they are there when the controller starts.
    // It gives the bird an AutoAnimatorEnable and passes over the flower, though both carry an
    // Animator.
    BuildLevel([&] {
        flower = Object::Create("Flower");
        flower->AddComponent<eng::Animator>();
        bird = Object::Create("Bird");
        bird->AddComponent<eng::Animator>();
    });
    EXPECT_EQ(car->GetObject().Name(), "Car2");
    EXPECT_EQ(level->_Car.Get(), car);
    EXPECT_NEAR(car->StartPosition().x, 0, 1e-4f);
    EXPECT_NEAR(car->StartPosition().y, 1.4f, 1e-4f);
    EXPECT_EQ(follow->_Target.Get(), &car->GetObject());
    EXPECT_NE(bird->GetComponent<AutoAnimatorEnable>(), nullptr);
    EXPECT_EQ(flower->GetComponent<AutoAnimatorEnable>(), nullptr) << "flowers run their own animator";
    eng::AudioSource* music = level->Music();
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_FLOAT_EQ(music->Volume(), MS_Exp::MusicVolume);
    EXPECT_TRUE(music->Loop());
    const std::string name = music->GetObject().Name();
    // Only the common part of the name is compared, so any track of that family will do.
    EXPECT_TRUE(name.find("kids_good_time_") != std::string::npos) << name;
    // Ending the level does two things at once: the music stops and the closing sound plays at
    // half volume.
    level->PlayLevelEnd();
    EXPECT_FALSE(music->IsPlaying());
    EXPECT_TRUE(engine.Traced("sound", "scene_end volume=0.5"));
}

// Two coins keep the two questions apart. The spare lies at -14, behind the car's start at 0, for
// the ball to roll through, and the other at 9, on the car's way forward.
TEST_F(LevelGoals, ACoinCountsOnceAndOnlyForTheCar) {
    Object* coin = nullptr;
    Object* spare = nullptr;
    BuildLevel([&] {
        coin = eng::Instantiate("Prefabs/Levels/Coin");
        coin->GetTransform().SetPosition({9, 1.6f, 0});
        spare = eng::Instantiate("Prefabs/Levels/Coin");
        spare->GetTransform().SetPosition({-14, 1.5f, 0});
    });
    // Tells later whether the coin still exists. `trigger` is a plain pointer into the same coin,
    // so it may only be read before the coin removes itself.
    eng::Ref<Object> coinRef(coin);
    auto* trigger = coin->GetComponent<eng::Collider2D>();

    // Something else rolling through a coin leaves it be.
    Ball(-18, 8);
    // The car has had no order to drive yet, so a coin sound during this time could only come from
    // the ball.
    engine.RunFor(1.2f, Frame);
    EXPECT_FALSE(engine.Traced("sound", "coin_magic"));
    EXPECT_FALSE(spare->GetComponent<Money>()->Eaten());

    car->SetDriveState(DriveState::Forward);
    ASSERT_TRUE(RunUntil([&] { return engine.Traced("sound", "coin_magic"); }, 4));
    EXPECT_EQ(engine.CountTraced("sound", "coin_magic"), 1);
    EXPECT_EQ(car->DriverAnimator()->CurrentStateName(), "Happy");
    EXPECT_EQ(coin->GetComponent<eng::Animator>()->CurrentStateName(), "BeEat");
    // The collider goes off as soon as the coin is eaten, while its animation still plays. That
    // keeps another part of the car from counting the same coin again.
    EXPECT_FALSE(trigger->Enabled());

    // Back through where the coin was: nothing more.
    ASSERT_TRUE(RunUntil([&] { return CarX() > 16; }, 4));
    car->SetDriveState(DriveState::Back); // brakes first while it rolls forward
    ASSERT_TRUE(RunUntil(
        [&] {
            // Given again at each check, so that the order to go back still stands once the
            // braking is over. From beyond 16 to below 2 the car crosses the coin's place at 9 a
            // second time.
            car->SetDriveState(DriveState::Back);
            return CarX() < 2;
        },
        8));
    // The trace was not cleared in between, so this 1 covers the way there and the way back.
    EXPECT_EQ(engine.CountTraced("sound", "coin_magic"), 1);
    EXPECT_FALSE(coinRef) << "the eaten coin removed itself when its animation ended";
}

TEST_F(LevelGoals, PreEndTakesTheWheelAndArrivalEndsTheLevelOnce) {
    Destnation* goal = nullptr;
    eng::ParticleSystem* burst = nullptr;
    // The pre-end strip stands at 20 and the destination at 34, so the car meets them in that
    // order. The goal is given both its trigger and its scene name before the level starts.
    BuildLevel([&] {
        Object* pre = Strip("PreEnd", 20);
        Object* end = Strip("Destination", 34);
        goal = end->AddComponent<Destnation>();
        goal->_PreEndTri = pre;
        goal->_SceneName = "minilevel";
        Object* confetti = eng::Object::Create("Confetti");
        confetti->GetTransform().SetParent(&end->GetTransform(), false);
        burst = confetti->AddComponent<eng::ParticleSystem>();
        // Without this the burst could be playing from the start, and finding it playing at the
        // end would say nothing about the arrival.
        burst->_PlayOnAwake = false;
        goal->_Celebration = confetti;
    });
    // A ball through both triggers first: neither cares.
    Ball(15, 20);
    engine.RunFor(1.5f, Frame);
    // The ball has been through, and the car is still in the state it waits in, with no completion
    // event sent.
    EXPECT_EQ(car->GetDriveState(), DriveState::Inertia);
    EXPECT_EQ(engine.CountTracedExactly("analytics", "minilevel"), 0);

    car->SetDriveState(DriveState::Forward);
    ASSERT_TRUE(RunUntil([&] { return car->GetDriveState() == DriveState::PreArrived; }, 5));
    // The strip at 20 is touched by whichever part of the car gets there first, so the car's own x
    // may still be short of 20. The range allows for that, and for a few frames of rolling on.
    EXPECT_GT(CarX(), 15);
    EXPECT_LT(CarX(), 22);
    // The child no longer steers: a finger left of the car and a lift change nothing.
    engine.TouchDown(0.05f, 0.5f);
    // The press and the lift each get frames of their own, so that both are seen as input. Either
    // one could otherwise have changed the drive state.
    engine.Step(2, Frame);
    engine.TouchUp(0.05f, 0.5f);
    engine.Step(2, Frame);
    EXPECT_EQ(car->GetDriveState(), DriveState::PreArrived);

    // The test gives no further drive order after PreArrived, so the car covers the stretch from
    // the strip to the destination by itself.
    ASSERT_TRUE(RunUntil([&] { return car->GetDriveState() == DriveState::Arrived; }, 5));
    // Several colliders of one car enter the trigger one after another. The extra frames let them
    // all pass, so the counts of 1 below show that only the first entry ended the level.
    engine.Step(30, Frame); // the wheels and the body all pass the destination
    EXPECT_EQ(engine.CountTracedExactly("analytics", "minilevel"), 1) << "one completion event per level";
    EXPECT_EQ(engine.CountTraced("review"), 1);
    // The garage is asked for on arrival, but the Loading scene must not appear yet. The request
    // and the change of scene are two separate steps with ReturnDelay between them.
    EXPECT_TRUE(engine.Traced("load-requested", "newcar"));
    EXPECT_TRUE(engine.Traced("sound", "scene_end"));
    EXPECT_TRUE(engine.Traced("sound", "engine_stop"));
    EXPECT_TRUE(goal->Arrived());
    EXPECT_TRUE(burst->IsPlaying()) << "the confetti bursts at the gate";
    int bangs = 0;
    // Adds up the plays of every sound in the list, because the test does not know which one was
    // picked. A total of 1 means that one was picked and played once.
    for (const std::string& bang : Destnation::CelebrationSounds)
        bangs += engine.CountTraced("sound", bang);
    EXPECT_EQ(bangs, 1) << "one firework's bang for the finish";
    // The garage comes 4 s after the arrival.
    EXPECT_FALSE(engine.Traced("scene-loaded", "Loading"));
    // The 1.5 s on top of the delay leave room for the Loading scene to come up after the wait is
    // over.
    engine.RunFor(Destnation::ReturnDelay + 1.5f, Frame);
    EXPECT_TRUE(engine.Traced("scene-loaded", "Loading"));
    EXPECT_TRUE(engine.Traced("sound", "driver_laugh")) << "the driver laughs out loud at the finish";
}

} // namespace
