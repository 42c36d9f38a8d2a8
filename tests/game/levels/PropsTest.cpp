// The reactive and ambient props from their content templates, around the real car in a small level
// built in code.
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SpringJoint2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/TweenAlpha.h"
#include "game/core/MgrAudio.h"
#include "game/levels/BallFuck.h"
#include "game/levels/ChildFish.h"
#include "game/levels/Collider2DEvent.h"
#include "game/levels/Drag.h"
#include "game/levels/Fire.h"
#include "game/levels/Firework.h"
#include "game/levels/Fish.h"
#include "game/levels/Fuck.h"
#include "game/levels/LianZi.h"
#include "game/levels/MoGu.h"
#include "game/levels/Paopao.h"
#include "game/levels/PuGongYing.h"
#include "tests/game/levels/LevelFixture.h"

#include <cmath>
#include <string>
#include <vector>

using eng::Object;
using eng::Vector2;
using eng::Vector3;

namespace {

// Common ground for the prop tests. They place props inside the BuildLevel callback, then either
// drive the real car into them or raise the trigger event by hand, and judge the outcome by traced
// sounds, collision pairs and component state.
class Props : public LevelFixture {
protected:
    /// A copy of the level template `name` made at (x, y), as a level's scene makes it.
    static Object* Place(const std::string& name, float x, float y) {
        // A missing template is reported with its name through EXPECT, since a gtest ASSERT cannot
        // be used in a function that returns a value. The nullptr then goes back to the caller, so
        // a test that chains a lookup onto the result needs the template to exist.
        auto tmpl = eng::Resources::Load<eng::Template>("Prefabs/Levels/" + name);
        EXPECT_NE(tmpl, nullptr) << name;
        return tmpl ? eng::Instantiate(tmpl.get(), {x, y, 0}, eng::Quaternion::Identity()) : nullptr;
    }
    eng::Collider2D* BodyCollider() const { return car->_BodyCollider->GetComponent<eng::Collider2D>(); }
    // The collider is looked up on the object itself, not among its children, and dereferenced at
    // once, so this suits props whose root carries a Collider2D.
    bool Ignored(Object* o) const {
        return eng::Physics2D::GetIgnoreCollision(*BodyCollider(), *o->GetComponent<eng::Collider2D>());
    }
    /// The live sound object playing `clip` (the last one made), if any.
    static eng::AudioSource* Sound(const std::string& clip) {
        // The sound root may not exist, in which case nothing has a matching sound and the answer
        // is nullptr.
        Object* root = MgrAudio::AudioRoot();
        eng::AudioSource* found = nullptr;
        if (!root) return nullptr;
        // The loop runs on after a match, so with several objects of the same clip the last child
        // wins. Objects already marked for destruction are passed over, because a finished sound
        // must not be mistaken for a live one.
        for (eng::Transform* t : root->GetTransform().Children())
            if (t->GetObject().Name() == "Audio:" + clip && !t->GetObject().IsDestroying())
                found = t->GetObject().GetComponent<eng::AudioSource>();
        return found;
    }
    /// The car's body entering the trigger of `trigger`, as the physics reports it.
    void BodyEnters(Object* trigger) {
        // Raising the event directly needs no physics step and no real overlap, so a test can
        // repeat an entry at an exact moment, even while the car is already inside or far away.
        Collider2DEvent::Attach(trigger)->Event_TriggerEnter2D.Raise(*trigger, *BodyCollider());
    }
};

// ---- Boxes and bones ----

TEST_F(Props, AKnockedBoxLetsTheCarThroughAndIsSolidAgainOnceOffScreen) {
    Object* box = nullptr;
    BuildLevel([&] { box = Place("Box", 7, 0.5f); });
    car->SetDriveState(DriveState::Forward);
    // The sound marks the moment of the knock. The expectation after it runs before the engine
    // steps again, and so sees the box while the delay to passable is still running.
    ASSERT_TRUE(RunUntil([&] { return engine.Traced("sound", "hit_box"); }, 4));
    EXPECT_FALSE(Ignored(box)) << "solid for the knock itself";
    // The wait is half as long again as the 0.1 s delay, so frame rounding cannot leave the check
    // on the wrong side of it.
    engine.RunFor(0.15f, Frame);
    EXPECT_TRUE(Ignored(box)) << "passable 0.1 s after the knock";
    // The goal is measured from the box's current position, as the knock may have pushed it. Four
    // units beyond it means the car really passed and did not just shove it along.
    ASSERT_TRUE(RunUntil([&] { return CarX() > box->GetTransform().Position().x + 4; }, 6))
        << "the car drove through";
    // The box is carried far out of view instead of driving the car away, and a few steps let it
    // notice. Its height is kept on the road.
    box->GetTransform().SetPosition({box->GetTransform().Position().x + 300, 0.5f, 0});
    engine.Step(3, Frame);
    EXPECT_FALSE(Ignored(box)) << "off screen it is solid again";
}

// The car drives right into the bone while a ball deals with a box on the left. The absence of
// hit_box at the end therefore shows two things: the bone does not borrow the box's sound, and a
// ball's knock on the box is silent.
TEST_F(Props, ABoneClattersWithItsOwnSoundAndOnlyForTheCar) {
    Object* bone = nullptr;
    BuildLevel([&] {
        bone = Place("Bone", 7, 0.3f);
        Place("Box", -7, 0.5f);
        Ball(-12, 8);
    });
    car->SetDriveState(DriveState::Forward);
    ASSERT_TRUE(RunUntil([&] { return engine.Traced("sound", "bone_touch"); }, 4));
    engine.RunFor(0.5f, Frame);
    EXPECT_TRUE(Ignored(bone));
    EXPECT_FALSE(engine.Traced("sound", "hit_box")) << "a ball knocking the box is not the car";
}

// ---- Balloons ----

TEST_F(Props, AKnockedBalloonRisesLetsTheCarPassAndIsGoneOffScreen) {
    // Two balloons are needed: one is launched and one stays untouched at x 30, so that removal
    // off screen can be tied to the launch and not to being out of view alone.
    Object *balloon = nullptr, *still = nullptr;
    BuildLevel([&] {
        balloon = Place("Balloon", 6, 1.4f);
        still = Place("Balloon", 30, 1.4f);
    });
    // The raw pointers cannot tell whether their objects still exist. These references turn false
    // once the object is destroyed, which is what the last expectations read.
    eng::Ref<Object> flying(balloon), resting(still);
    Ball(4, 2); // anything knocks it off
    auto* body = balloon->GetComponent<eng::Rigidbody2D>();
    // An untouched balloon has gravity scale 0, so any other value is the sign of the knock. The
    // scale of -1 turns gravity upside down, which makes it rise.
    ASSERT_TRUE(RunUntil([&] { return body->GravityScale() != 0; }, 4));
    EXPECT_EQ(body->GravityScale(), -1);
    EXPECT_FALSE(Ignored(balloon));
    engine.RunFor(1.1f, Frame);
    ASSERT_TRUE(flying);
    EXPECT_GT(balloon->GetTransform().Position().y, 2) << "it rises";
    EXPECT_TRUE(Ignored(balloon)) << "a second after the knock the car passes it";
    // Both balloons leave the view together, on opposite sides, so they face the same condition
    // and differ just in having been launched.
    balloon->GetTransform().SetPosition({300, 40, 0});
    still->GetTransform().SetPosition({-300, 1.4f, 0});
    engine.Step(3, Frame);
    EXPECT_FALSE(flying) << "a launched balloon off screen is removed";
    EXPECT_TRUE(resting) << "a balloon that never moved stays";
}

// ---- Bubbles ----

class Bubbles : public Props {
protected:
    /// A bubble waiting on the road 8 ahead of the car, its animation held back for `delay` seconds.
    void BuildWithBubble(float delay = 1000) {
        // The delay is set inside the build callback, straight after the bubble is placed. The
        // default of 1000 outlasts these tests by far, so the animation does not move the bubble
        // and a test can position it by hand.
        BuildLevel([&] {
            Object* root = Place("Bubble", 8, 1.6f);
            bubble = root->FindChild("Paopao")->GetComponent<Paopao>();
            bubble->_Delay = delay;
        });
    }
    // Null until BuildWithBubble has run, so each bubble test calls that first.
    Paopao* bubble = nullptr;
};

// Walks one bubble through its whole cycle: catch, carry, burst, a refused catch while spent, then
// Arm and a new catch. The order matters, because the refused entry proves something only between
// End and Arm.
TEST_F(Bubbles, ABubbleCatchesTheCarAtItsSpotAndAlwaysGivesItBack) {
    BuildWithBubble();
    car->SetDriveState(DriveState::Forward);
    ASSERT_TRUE(RunUntil([&] { return bubble->CaughtCar() != nullptr; }, 4));
    EXPECT_TRUE(engine.Traced("sound", "bubble_click2"));
    EXPECT_EQ(car->GetControlMode(), ControlMode::SystemControl);
    EXPECT_EQ(car->GetTransform().Parent(), &bubble->GetTransform());
    // Carried: the bubble rises and the car goes with it.
    bubble->GetTransform().SetPosition(bubble->StartPosition() + Vector3{0, 3, 0});
    engine.RunFor(1.0f, Frame);
    // The bubble was placed at height 1.6 and then lifted by 3, so a car above 3.5 must have been
    // taken along.
    EXPECT_GT(car->GetTransform().Position().y, 3.5f);

    // End is called by hand, as the animation is held back. It must undo both halves of the catch:
    // the control mode and the parent.
    bubble->End();
    EXPECT_EQ(car->GetControlMode(), ControlMode::PlayerControl);
    EXPECT_EQ(car->GetTransform().Parent(), nullptr);
    eng::AudioSource* pop = Sound("big_bubble_pop");
    ASSERT_NE(pop, nullptr) << "a pop on screen";
    EXPECT_FLOAT_EQ(pop->Volume(), 1);

    // Burst and back at its spot around the falling car: no second catch until a fresh bubble.
    bubble->GetTransform().SetPosition(bubble->StartPosition());
    engine.Step(1, Frame);
    // The bubble is back at its start position, so its place alone would allow a catch. What
    // refuses it here is that it has burst and not been armed again.
    BodyEnters(&bubble->GetObject());
    EXPECT_EQ(bubble->CaughtCar(), nullptr);
    EXPECT_EQ(car->GetControlMode(), ControlMode::PlayerControl);
    bubble->Arm();
    BodyEnters(&bubble->GetObject());
    EXPECT_EQ(bubble->CaughtCar(), car) << "a fresh bubble catches again";
    // A second entry while the car is held must leave the car parented to the bubble, as physics
    // may report the same body more than once.
    BodyEnters(&bubble->GetObject());
    EXPECT_EQ(car->GetTransform().Parent(), &bubble->GetTransform()) << "caught once";
}

// Half a unit to the side is enough to count as away from the spot. The car is driven to x 12,
// well past the bubble near 8, so the lack of a catch does not come from the car stopping short.
TEST_F(Bubbles, ABubbleThatDriftedFromItsSpotDoesNotCatchTheCar) {
    BuildWithBubble();
    bubble->GetTransform().SetPosition(bubble->StartPosition() + Vector3{0.5f, 0, 0});
    car->SetDriveState(DriveState::Forward);
    ASSERT_TRUE(RunUntil([&] { return CarX() > 12; }, 5));
    EXPECT_EQ(bubble->CaughtCar(), nullptr);
    EXPECT_FALSE(engine.Traced("sound", "bubble_click2"));
    EXPECT_EQ(car->GetControlMode(), ControlMode::PlayerControl);
}

// Compares with the full volume of 1 heard when the bubble bursts with a car inside.
TEST_F(Bubbles, AnEmptyBubblePopsAtHalfVolumeAndOnlyOnScreen) {
    BuildWithBubble();
    engine.Step(2, Frame);
    bubble->End();
    eng::AudioSource* pop = Sound("big_bubble_pop");
    ASSERT_NE(pop, nullptr);
    EXPECT_FLOAT_EQ(pop->Volume(), Paopao::EmptyPopVolume);
    // The first pop is already in the trace. Without clearing it the last expectation would find
    // that old entry and fail.
    engine.ClearTrace();
    bubble->GetTransform().SetPosition({300, 1.6f, 0});
    engine.Step(3, Frame);
    bubble->End();
    EXPECT_FALSE(engine.Traced("sound", "big_bubble_pop")) << "off screen it bursts unheard";
}

// Switching the bubble off takes the place of End here. If the catch were not undone, the car
// would stay a child of a dead bubble and the player could not drive it.
TEST_F(Bubbles, ABubbleSwitchedOffWhileHoldingTheCarGivesItBack) {
    BuildWithBubble();
    car->SetDriveState(DriveState::Forward);
    ASSERT_TRUE(RunUntil([&] { return bubble->CaughtCar() != nullptr; }, 4));
    bubble->SetEnabled(false);
    EXPECT_EQ(car->GetControlMode(), ControlMode::PlayerControl);
    EXPECT_EQ(car->GetTransform().Parent(), nullptr);
}

TEST_F(Bubbles, ItsAnimationCarriesTheCarUpBurstsAndTheHeldFingerDrivesOn) {
    BuildWithBubble(0.5f);
    // This touch is never lifted in the test. It drives the car into the bubble, stays down
    // through the ride, and has to take effect again after the drop without a new press.
    engine.TouchDown(0.92f, 0.55f);
    ASSERT_TRUE(RunUntil([&] { return bubble->CaughtCar() != nullptr; }, 4));
    float highest = 0;
    ASSERT_TRUE(RunUntil(
        [&] {
            // The peak is recorded inside the condition because the car falls once released, so
            // its height after the wait would say nothing. It is updated before the release is
            // tested, so the final frame counts too.
            highest = std::max(highest, car->GetTransform().Position().y);
            return bubble->CaughtCar() == nullptr;
        },
        14));
    EXPECT_GT(highest, 5) << "carried up";
    EXPECT_TRUE(engine.Traced("sound", "big_bubble_pop"));
    // The car must gain 8 units from where it was let go, which shows it is being driven and is
    // not merely rolling out of the fall.
    float dropped = CarX();
    ASSERT_TRUE(RunUntil([&] { return CarX() > dropped + 8; }, 8)) << "it drives on after the drop";
    EXPECT_EQ(bubble->CaughtCar(), nullptr);
}

// ---- Mushrooms ----

TEST_F(Props, AMushroomThrowsItsPadAndItemsAndClosesAgain) {
    MoGu* mushroom = nullptr;
    BuildLevel([&] { mushroom = Place("Mushroom", 6, 0)->GetComponent<MoGu>(); });
    engine.Step(2, Frame);
    auto* land = mushroom->_Land->GetComponent<eng::Rigidbody2D>();
    // Both start positions are read after the first steps and before opening, as they are the
    // places the pad and the item must return to.
    Vector3 landStart = mushroom->_Land->GetTransform().Position();
    eng::Rigidbody2D* item = mushroom->_Items[0].Get();
    Vector3 itemStart = item->GetTransform().Position();
    mushroom->OpenNow();
    EXPECT_TRUE(mushroom->IsOpen());
    EXPECT_TRUE(engine.Traced("sound", "cartoon_pop_"));
    // Opening and bursting are separate moments: IsOpen is true at once, while the pad stays
    // kinematic until the animation reaches the burst. A kinematic body would not be thrown.
    ASSERT_TRUE(RunUntil([&] { return !land->IsKinematic(); }, 1)) << "the animation bursts it";
    engine.Step(3, Frame);
    EXPECT_GT(land->Velocity().y, 3);
    EXPECT_GT(item->Velocity().y, 5);
    // Opening again while open must not restart the cycle. The waits that follow show the pad home
    // after 0.4 s and the items a further second later, and only then does the mushroom close.
    mushroom->OpenNow();
    engine.RunFor(0.4f, Frame);
    EXPECT_TRUE(land->IsKinematic());
    EXPECT_NEAR(mushroom->_Land->GetTransform().Position().y, landStart.y, 1e-3);
    EXPECT_TRUE(mushroom->IsOpen()) << "open until the items are back";
    engine.RunFor(1.0f, Frame);
    EXPECT_FALSE(mushroom->IsOpen());
    EXPECT_TRUE(item->IsKinematic());
    EXPECT_NEAR(item->GetTransform().Position().y, itemStart.y, 1e-3);
}

TEST_F(Props, AMushroomWithoutItemsOpensAgainAndNoneOpensOffScreen) {
    MoGu *bare = nullptr, *far = nullptr;
    BuildLevel([&] {
        bare = Place("Mushroom", 6, 0)->GetComponent<MoGu>();
        // The items are cleared during the build, before the engine steps the mushroom. Closing
        // normally waits for items to return, so an empty list is the case where it could stay
        // open for good.
        bare->_Items.clear();
        far = Place("Mushroom", 90, 0)->GetComponent<MoGu>();
    });
    engine.Step(2, Frame);
    bare->OpenNow();
    engine.RunFor(1.5f, Frame);
    EXPECT_FALSE(bare->IsOpen()) << "re-armed without any item";
    // No expectation follows for this call: the point is that a burst with nothing to throw runs
    // through.
    bare->Burst();
    // At x 90 this mushroom is out of view, so the request to open is dropped and not kept for
    // later.
    far->OpenNow();
    EXPECT_FALSE(far->IsOpen());
    engine.RunFor(6, Frame);
    EXPECT_TRUE(engine.Traced("sound", "cartoon_pop_")) << "it pops by itself now and then";
}

// ---- Dandelions ----

TEST_F(Props, ADandelionBlowsOnceAndIsReadyAgainAfterGrowingBack) {
    PuGongYing* flower = nullptr;
    Object* trigger = nullptr;
    BuildLevel([&] {
        Object* root = Place("Dandelion", 6, 0);
        flower = root->FindChild("Flower")->GetComponent<PuGongYing>();
        trigger = root->FindChild("Enter");
    });
    auto* animator = flower->GetObject().GetComponent<eng::Animator>();
    EXPECT_FALSE(animator->Enabled()) << "held until blown";
    car->SetDriveState(DriveState::Forward);
    ASSERT_TRUE(RunUntil([&] { return !flower->Ready(); }, 4));
    EXPECT_TRUE(animator->Enabled());
    // One of five flights is chosen at the moment of blowing, and the state is named after the
    // number: 3 plays Fly3. The test reads the number back because it cannot know it beforehand.
    int way = animator->GetInteger("FlyType");
    EXPECT_GE(way, 1);
    EXPECT_LE(way, 5);
    engine.RunFor(0.5f, Frame);
    EXPECT_EQ(animator->CurrentStateName(), "Fly" + std::to_string(way));
    BodyEnters(trigger);
    EXPECT_EQ(animator->CurrentStateName(), "Fly" + std::to_string(way))
        << "a touch while flying does nothing";
    // The flower counts as not ready through flight, fade and regrowth. A touch is tried both in
    // flight and once nearly invisible, since either could wrongly start a new flight.
    ASSERT_TRUE(RunUntil([&] { return eng::TweenAlpha::AlphaOf(flower->GetObject()) < 0.05f; }, 3))
        << "End fades it";
    BodyEnters(trigger);
    EXPECT_FALSE(flower->Ready()) << "nor while it is gone";
    ASSERT_TRUE(RunUntil([&] { return flower->Ready(); }, 4));
    engine.RunFor(0.2f, Frame);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    // Grown back means the full starting condition: Idle state, animator held again and the flower
    // visible. The last touch then proves the cycle can repeat.
    EXPECT_FALSE(animator->Enabled());
    EXPECT_GT(eng::TweenAlpha::AlphaOf(flower->GetObject()), 0.2f);
    BodyEnters(trigger);
    EXPECT_FALSE(flower->Ready()) << "grown back, it blows again";
}

// ---- Creaking wheel and fireworks ----

TEST_F(Props, TheWheelCreaksAndTheFireworksGoOffForTheCar) {
    Object* fireworks = nullptr;
    BuildLevel([&] {
        Place("IronWheel", 8, 0);
        fireworks = Place("Fireworks", 16, 0);
    });
    std::vector<eng::ParticleSystem*> bursts;
    fireworks->GetComponentsInChildren(bursts);
    // With no particle systems the loop at the end would pass without checking anything, so an
    // empty list stops the test here.
    ASSERT_FALSE(bursts.empty());
    EXPECT_EQ(fireworks->GetComponent<Firework>()->EffectCount(), int(bursts.size()));
    car->SetDriveState(DriveState::Forward);
    ASSERT_TRUE(RunUntil([&] { return CarX() > 18; }, 6));
    EXPECT_TRUE(engine.Traced("sound", "iron_wheel_rotate_"));
    EXPECT_TRUE(engine.Traced("sound", "fireworks_"));
    for (eng::ParticleSystem* p : bursts) {
        // Looping off together with live particles means a single burst was fired, not a steady
        // effect that was running anyway.
        EXPECT_FALSE(p->_Looping);
        EXPECT_GT(p->ParticleCount(), 0);
    }
}

// The car is given no drive state, so the ball is the one thing sent towards the props. The
// silence of both sounds then shows that another moving body does not count as the car.
TEST_F(Props, OnlyTheCarSetsOffFireworksOrCreaksTheWheel) {
    BuildLevel([&] {
        Place("IronWheel", 14, 0);
        Place("Fireworks", 10, 0);
    });
    Object* ball = Ball(4, 10);
    ball->GetTransform().SetPosition({4, 2.3f, 0});
    engine.RunFor(2, Frame);
    EXPECT_FALSE(engine.Traced("sound", "fireworks_"));
    EXPECT_FALSE(engine.Traced("sound", "iron_wheel_rotate_"));
}

// ---- Leashes ----

struct LeashCase {
    // The text "Fuck" selects the Fuck component; any other text selects BallFuck.
    const char* kind;
    // Distances from the owner along the test direction: where the part starts, and where it
    // should be after one step.
    float from, expected;
};

class Leashes : public Props, public ::testing::WithParamInterface<LeashCase> {};

TEST_P(Leashes, APartThatStraysIsPutBackAlongItsDirection) {
    const LeashCase& c = GetParam();
    BuildLevel();
    Object* owner = Object::Create("Owner");
    owner->GetTransform().SetPosition({3, 4, 0});
    Object* part = Object::Create("Part", owner);
    // The factor makes this a unit vector, (0.6, 0.8), so the case values are plain distances. A
    // part at 0.95 starts at (0.57, 0.76) and, put back to 0.7, ends at (0.42, 0.56): shorter, but
    // in the same direction.
    Vector3 dir = Vector3{3, 4, 0} * 0.2f;
    part->GetTransform().SetLocalPosition(dir * c.from);
    // A second part at distance 0.5 is inside the reach of both kinds, and shows that correcting
    // one part does not disturb another in the same list.
    Object* near = Object::Create("Near", owner);
    near->GetTransform().SetLocalPosition({0.5f, 0, 0});
    std::vector<eng::Ref<Object>> parts{part, near};
    // The conversion to std::string compares the text; comparing the two pointers would not.
    if (std::string(c.kind) == "Fuck")
        owner->AddComponent<Fuck>()->_Fucks = parts;
    else
        owner->AddComponent<BallFuck>()->_Fucks = parts;
    engine.Step(1, Frame);
    Vector3 local = part->GetTransform().LocalPosition();
    EXPECT_NEAR(local.x, dir.x * c.expected, 1e-4);
    EXPECT_NEAR(local.y, dir.y * c.expected, 1e-4);
    EXPECT_NEAR(near->GetTransform().LocalPosition().x, 0.5f, 1e-6) << "a part within reach stays";
}

// Each kind has one case beyond its limit and one just inside. The limit and the distance restored
// are different: 0.85 is already past 0.7 and still stays, while 0.95 is brought back to 0.7. For
// BallFuck, 2.1 stays and 2.3 returns to 1.8.
INSTANTIATE_TEST_SUITE_P(Props, Leashes,
                         ::testing::Values(LeashCase{"Fuck", 0.95f, 0.7f}, LeashCase{"Fuck", 0.85f, 0.85f},
                                           LeashCase{"BallFuck", 2.3f, 1.8f},
                                           LeashCase{"BallFuck", 2.1f, 2.1f}));

TEST_F(Props, NeighbouringBalloonBunchesPassThroughEachOtherButNotThemselves) {
    Object *a = nullptr, *b = nullptr;
    BuildLevel([&] {
        a = Place("BalloonBunch", 10, 3);
        b = Place("BalloonBunch", 11, 3);
    });
    auto first = eng::Physics2D::CollidersInChildren(*a, true);
    auto second = eng::Physics2D::CollidersInChildren(*b, true);
    // Two colliders of the first bunch are needed for the check within a bunch, and one of the
    // second for the check between bunches.
    ASSERT_GE(first.size(), 2u);
    ASSERT_FALSE(second.empty());
    EXPECT_TRUE(eng::Physics2D::GetIgnoreCollision(*first[0], *second[0]));
    EXPECT_FALSE(eng::Physics2D::GetIgnoreCollision(*first[0], *first[1]));
}

// ---- Fish ----

TEST_F(Props, AFishRestsOffScreenAndSwimsTheMomentItIsSeen) {
    Fish* fish = nullptr;
    BuildLevel([&] { fish = Place("Fish", 200, 3)->GetComponent<Fish>(); });
    engine.RunFor(4, Frame);
    EXPECT_EQ(fish->GetTransform().Position().x, 200) << "off screen it does not move";
    // Moving the fish into view does not move its home, which stays at x 200 where it was placed.
    // That is why the target is compared with 200 and not with 2.
    fish->GetTransform().SetPosition({2, 3, 0});
    engine.Step(3, Frame);
    Vector3 target = fish->_TargetPos;
    EXPECT_NE(target.x, 0) << "a new target as it comes into view";
    // The target may lie up to 3 times the fish's size to either side of home, so a fish of size 1
    // would aim between 197 and 203.
    EXPECT_LE(std::abs(target.x - 200), 6 * 0.5f * fish->Size() + 1e-3) << "about its home";
    engine.RunFor(Fish::SwimSeconds, Frame);
    EXPECT_NEAR(fish->GetTransform().Position().x, fish->_TargetPos.x, 2.5f);
}

TEST_F(Props, TheYoungKeepTheirPlaceBesideTheirMother) {
    Object* school = nullptr;
    BuildLevel([&] { school = Place("FishSchool", 4, 3); });
    Fish* mother = school->FindChild("Mother")->GetComponent<Fish>();
    ChildFish* young = school->FindChild("Young/Young 0")->GetComponent<ChildFish>();
    Vector3 offset0;
    for (int swim = 0; swim < 3; ++swim) {
        // A zero offset means it has not been taken yet. Once set it must keep its value, so from
        // the second round on this condition holds at once and the comparison with offset0 does
        // the work.
        ASSERT_TRUE(RunUntil([&] { return young->Offset() != Vector3{}; }, 4));
        if (swim == 0) offset0 = young->Offset();
        EXPECT_EQ(young->Offset(), offset0) << "taken once, at the first swim";
        // The small extra time carries the check just past the end of a swim, when the young
        // should have arrived.
        engine.RunFor(Fish::SwimSeconds + 0.01f, Frame);
        // What is left after removing the mother's target and the fixed offset is the young's own
        // deviation. The bounds are lopsided: it may end over a unit right of or above its place,
        // but hardly left of or below it.
        Vector3 drift = young->GetTransform().Position() - mother->_TargetPos - offset0;
        EXPECT_GE(drift.x, -0.35f) << "swim " << swim;
        EXPECT_LE(drift.x, 1.35f);
        EXPECT_GE(drift.y, -0.35f);
        EXPECT_LE(drift.y, 1.35f);
        // The absolute value is used because the check is about size, whatever the sign of the
        // scale.
        EXPECT_GE(std::abs(young->GetTransform().LocalScale().y), 0.3f);
    }
}

// ---- Chains near the screen ----

TEST_F(Props, AChainExistsOnlyWhileItsMarkerIsInView) {
    Object* chain = nullptr;
    BuildLevel([&] { chain = Place("HangingChain", 60, 9); });
    engine.Step(3, Frame);
    // The marker is searched for in the whole engine because it no longer hangs under the chain.
    // Were it a child, it would go inactive with the chain.
    Object* marker = engine.Engine().FindObject("Marker");
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->Parent(), nullptr) << "the marker stays in the scene on its own";
    EXPECT_FALSE(chain->ActiveSelf());
    // Chain and marker are separate objects by now, so both have to be moved into view.
    chain->GetTransform().SetPosition({4, 9, 0});
    marker->GetTransform().SetPosition({4, 7.4f, 0});
    engine.Step(3, Frame);
    EXPECT_TRUE(chain->ActiveSelf());
    engine.RunFor(1, Frame);
    Object* sweet = chain->FindChild("Sweet");
    EXPECT_LT(sweet->GetTransform().Position().y, 9 - 2.5f) << "it hangs";
    // Only the marker leaves. The chain itself is still at x 4, so its going inactive shows that
    // the marker's place decides.
    marker->GetTransform().SetPosition({200, 7.4f, 0});
    engine.Step(3, Frame);
    EXPECT_FALSE(chain->ActiveSelf());
}

// ---- Pins and sweets ----

class Dragging : public Props {
protected:
    // The base SetUp must run first, as BuildLevel relies on the fixture it prepares. The scene
    // holds a pin and a sweet joined by a rope, a pin without a rope, and the hand that drags
    // them.
    void SetUp() override {
        Props::SetUp();
        BuildLevel([&] {
            Object* rope = Place("PinAndSweet", 2, 6);
            pin = rope->FindChild("Pin");
            sweet = rope->FindChild("Sweet");
            loose = Place("Pin", -2, 6);
            drag = Place("DragHand", 0, 0)->GetComponent<Drag>();
        });
        // A few steps let the objects start up and the rope settle before a test reads positions
        // or touches anything.
        engine.Step(5, Frame);
    }
    /// Where `o` is on the screen, 0..1 with y down.
    static Vector2 OnScreen(Object* o) {
        // Touches are given in normalized screen coordinates, so the world position goes through
        // the camera first. The result fits the camera's present place, so take it just before the
        // touch.
        Vector3 s = eng::Camera::Main()->WorldToScreenPoint(o->GetTransform().Position());
        return eng::Input::ScreenToNormalized({s.x, s.y});
    }
    static Vector2 OnScreen(Vector2 world) {
        Vector3 s = eng::Camera::Main()->WorldToScreenPoint({world.x, world.y, 0});
        return eng::Input::ScreenToNormalized({s.x, s.y});
    }
    eng::Rigidbody2D* Body(Object* o) const { return o->GetComponent<eng::Rigidbody2D>(); }
    Object *pin = nullptr, *sweet = nullptr, *loose = nullptr;
    Drag* drag = nullptr;
};

TEST_F(Dragging, ASweetIsPulledOnTheSpringAndStaysLooseWhenLetGo) {
    Vector2 at = OnScreen(sweet);
    engine.TouchDown(at.x, at.y);
    engine.Step(2, Frame);
    ASSERT_TRUE(drag->Holding());
    EXPECT_EQ(drag->Grabbed(), Body(sweet));
    EXPECT_EQ(drag->Spring()->ConnectedBody(), Body(sweet));
    // The sweet hangs as a kinematic body until it is first grabbed; the spring can pull it only
    // once it is dynamic.
    EXPECT_FALSE(Body(sweet)->IsKinematic());
    Vector2 to = OnScreen(Vector2{5, 4});
    engine.TouchMove(to.x, to.y);
    engine.RunFor(1, Frame);
    // The sweet hung near x 2 and the finger went to 5, so 3.5 is half the way. The spring may lag
    // or swing, hence no exact position.
    EXPECT_GT(sweet->GetTransform().Position().x, 3.5f) << "pulled along";
    engine.TouchUp(to.x, to.y);
    engine.Step(2, Frame);
    EXPECT_FALSE(drag->Holding());
    EXPECT_EQ(drag->Spring()->ConnectedBody(), nullptr);
    EXPECT_FALSE(drag->Spring()->Enabled()) << "an idle spring holds nothing, not even the world";
    EXPECT_FALSE(Body(sweet)->IsKinematic()) << "a sweet falls when let go";
}

TEST_F(Dragging, APinOnTheSpringFreezesWhereItIsLetGoAndALoosePinMovesStraight) {
    Vector2 at = OnScreen(pin);
    engine.TouchDown(at.x, at.y);
    engine.Step(2, Frame);
    ASSERT_EQ(drag->Grabbed(), Body(pin));
    Vector2 to = OnScreen(Vector2{4, 7});
    engine.TouchMove(to.x, to.y);
    engine.RunFor(1, Frame);
    engine.TouchUp(to.x, to.y);
    engine.Step(2, Frame);
    EXPECT_TRUE(Body(pin)->IsKinematic()) << "frozen where it was put";
    // The position is read after the release and again a second later. Equal values show that the
    // pin neither falls nor is drawn back by its rope.
    Vector3 left = pin->GetTransform().Position();
    EXPECT_GT(left.x, 3);
    engine.RunFor(1, Frame);
    EXPECT_NEAR(pin->GetTransform().Position().x, left.x, 1e-3);

    // The screen position is worked out afresh here, as the view may have moved during the first
    // drag.
    at = OnScreen(loose);
    engine.TouchDown(at.x, at.y);
    engine.Step(2, Frame);
    to = OnScreen(Vector2{-4, 7.5f});
    engine.TouchMove(to.x, to.y);
    engine.Step(2, Frame);
    // The loose pin follows the finger directly and not through the spring, so two steps suffice
    // for it to arrive, where the roped pin was given a second.
    EXPECT_TRUE(drag->MovingTack());
    // (The finger drives the car too, and the view follows it a little.)
    EXPECT_NEAR(loose->GetTransform().Position().x, -4, 0.4f);
    EXPECT_NEAR(loose->GetTransform().Position().y, 7.5f, 0.1f);
    engine.TouchUp(to.x, to.y);
    engine.Step(2, Frame);
    EXPECT_FALSE(drag->MovingTack());
}

TEST_F(Dragging, APressOnNothingOnlyMovesTheDragger) {
    Vector2 at = OnScreen(Vector2{6, 9});
    // Kept to compare exactly at the end: a press in empty space must not shift the pin at all.
    Vector3 pinAt = pin->GetTransform().Position();
    engine.TouchDown(at.x, at.y);
    engine.Step(2, Frame);
    EXPECT_FALSE(drag->Holding());
    EXPECT_FALSE(drag->MovingTack());
    EXPECT_NEAR(drag->dragger->GetTransform().Position().x, 6, 0.05f);
    // Letting go of a press that held nothing: no spring is let go of, nothing moves.
    Vector2 over = OnScreen(Vector2{7, 9});
    engine.TouchMove(over.x, over.y);
    engine.Step(2, Frame);
    engine.TouchUp(over.x, over.y);
    engine.Step(2, Frame);
    EXPECT_EQ(pin->GetTransform().Position(), pinAt);
    EXPECT_EQ(drag->Spring()->ConnectedBody(), nullptr);
    EXPECT_TRUE(Body(sweet)->IsKinematic()) << "the sweet still hangs where the rope left it";
}

// ---- The rocket's flame ----

TEST_F(Props, TheRocketFlameStretchesWithTheLevelCarsSpeed) {
    BuildLevel();
    Object* flame = Object::Create("Flame", &car->GetObject());
    flame->AddComponent<Fire>();
    // The time lets the flame settle to its resting length before it is measured.
    engine.RunFor(1.5f, Frame);
    EXPECT_NEAR(flame->GetTransform().LocalScale().x, 0.4f, 0.02f) << "short at rest";
    // The speed is set on the chassis directly and the flame is measured one step later, so the
    // stretch must follow the speed at once.
    car->Chassis()->SetVelocity({26.7f, 0});
    engine.Step(1, Frame);
    EXPECT_GT(flame->GetTransform().LocalScale().x, 1.5f);
}

// No level is built here. The starting scale of 1.3 differs clearly from the resting 0.4, so any
// adjustment by the component would show.
TEST_F(Props, WithoutALevelControllerTheFlameIsLeftAlone) {
    Object* flame = Object::Create("Garage Flame");
    flame->GetTransform().SetLocalScale({1.3f, 1, 1});
    flame->AddComponent<Fire>();
    engine.Step(3, Frame);
    EXPECT_FLOAT_EQ(flame->GetTransform().LocalScale().x, 1.3f);
}

} // namespace
