// Contact hooks: enter/exit pairing, stays, ignored pairs, and who receives what.
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "tests/engine/physics/PhysicsFixture.h"

#include <functional>

namespace physics_test {
namespace {

using eng::Object;
using eng::Vector2;

// A ball coasting (no gravity) through a static trigger zone.
class TriggerPairingTest : public PhysicsTest {
protected:
    // The zone covers x -1 to 1 and the ball starts at -3, moving 0.1 per step. With a radius of
    // 0.25 it touches the zone after about 18 steps and is clear of it again some 25 steps later.
    // Both sides carry a log, so a test can compare what each one heard.
    void SetUp() override {
        zone = Box("Zone", {0, 0}, {2, 2}, eng::RigidbodyType2D::Static, false);
        zone->GetComponent<eng::Collider2D>()->SetIsTrigger(true);
        zoneLog = zone->AddComponent<ContactLog>();
        ball = Ball("Ball", {-3, 0});
        Body(ball).SetGravityScale(0);
        Body(ball).SetVelocity({5, 0});
        ballLog = ball->AddComponent<ContactLog>();
    }
    /// Steps until the ball's centre is inside the zone.
    void RunIntoZone() {
        for (int i = 0; i < 100 && ball->GetTransform().Position().x < 0; ++i)
            Steps(1);
        // A failed ASSERT here leaves only this helper, not the test that called it.
        ASSERT_EQ(zoneLog->Count("TriggerEnter"), 1);
        ASSERT_EQ(zoneLog->Count("TriggerExit"), 0);
    }
    Object* zone = nullptr;
    Object* ball = nullptr;
    ContactLog* zoneLog = nullptr;
    // A plain pointer to a component on the ball: a test that may destroy the ball has to ask a
    // Ref before reading it.
    ContactLog* ballLog = nullptr;
};

TEST_F(TriggerPairingTest, PassingThroughGivesOneEnterStaysAndOneExitOnBothSides) {
    // Enough to carry the ball from -3 to 7, well past the far side.
    Steps(100);
    for (ContactLog* log : {zoneLog, ballLog}) {
        EXPECT_EQ(log->Count("TriggerEnter"), 1);
        EXPECT_EQ(log->Count("TriggerExit"), 1);
        EXPECT_GT(log->Count("TriggerStay"), 5);
        EXPECT_EQ(log->Count("CollisionEnter"), 0) << "a trigger never collides";
        // rfind with position 0 tests for a prefix: the result is 0 only when the text starts with
        // the word.
        EXPECT_EQ(log->events.front().rfind("TriggerEnter", 0), 0u);
        EXPECT_EQ(log->events.back().rfind("TriggerExit", 0), 0u);
    }
    EXPECT_EQ(zoneLog->events.front(), "TriggerEnter Ball");
    EXPECT_GT(ball->GetTransform().Position().x, 2) << "a trigger does not stop the ball";
}

// One way to end a contact while the ball is still inside the zone.
struct EndCase {
    const char* name;
    std::function<void(Object* zone, Object* ball)> end;
    bool ballSideHears; // the ball's own components still get the exit
    // With 0 the exit must have arrived by the time the change returns; with 1 it may take one
    // more step.
    int framesUntilExit;
};

class TriggerEndsInsideTest : public TriggerPairingTest, public ::testing::WithParamInterface<EndCase> {};

// The zone's side must always get exactly one exit. After that, 20 more steps must bring neither a
// second exit nor a late stay.
TEST_P(TriggerEndsInsideTest, EveryEnterGetsItsExitWhenTheContactIsCutShort) {
    RunIntoZone();
    int ballEntersBefore = ballLog->Count("TriggerEnter");
    // Some cases destroy the ball and its log with it; the Ref then tests false, which keeps
    // ballLog from being read.
    eng::Ref<ContactLog> ballLogAlive(ballLog);
    GetParam().end(zone, ball);
    if (GetParam().framesUntilExit > 0) Steps(GetParam().framesUntilExit);
    EXPECT_EQ(zoneLog->Count("TriggerExit"), 1) << GetParam().name;
    // A case marked false only skips this check; it does not demand that the ball's side stays
    // silent.
    if (GetParam().ballSideHears && ballLogAlive) {
        // Compared with the enters counted before the change, so each enter is matched by one
        // exit.
        EXPECT_EQ(ballLog->Count("TriggerExit"), ballEntersBefore) << GetParam().name;
    }
    int eventsAfter = int(zoneLog->events.size());
    Steps(20);
    EXPECT_EQ(zoneLog->Count("TriggerExit"), 1) << "no second exit";
    EXPECT_EQ(int(zoneLog->events.size()), eventsAfter) << "no stays after the exit";
}

// Used by the table's lambdas, which have no fixture to ask. The object must have a body.
eng::Rigidbody2D& BodyOf(Object* o) {
    return *o->GetComponent<eng::Rigidbody2D>();
}

const EndCase kEndCases[] = {
    {"ball collider disabled",
     [](Object*, Object* ball) { ball->GetComponent<eng::Collider2D>()->SetEnabled(false); }, true, 0},
    {"zone collider disabled",
     [](Object* zone, Object*) { zone->GetComponent<eng::Collider2D>()->SetEnabled(false); }, true, 0},
    {"ball deactivated", [](Object*, Object* ball) { ball->SetActive(false); }, false, 0},
    {"ball collider destroyed at once",
     [](Object*, Object* ball) { eng::DestroyImmediate(ball->GetComponent<eng::Collider2D>()); }, true, 0},
    {"ball destroyed at the end of the frame", [](Object*, Object* ball) { eng::Destroy(ball); }, false, 1},
    // Its collider turns static and static colliders do not meet.
    {"ball's body destroyed", [](Object*, Object* ball) { eng::DestroyImmediate(&BodyOf(ball)); }, true, 0},
    {"ball no longer simulated", [](Object*, Object* ball) { BodyOf(ball).SetSimulated(false); }, true, 0},
    {"ball moved to a layer the zone ignores",
     [](Object*, Object* ball) {
         ball->SetLayer(9);
         // Takes effect for the whole layer pair, not just this ball; the exit is due with the
         // next step.
         eng::Physics2D::IgnoreLayerCollision(0, 9);
     },
     true, 1},
};

std::string CaseName(const ::testing::TestParamInfo<EndCase>& param) {
    // The case names contain spaces, which GoogleTest does not accept in a test name, so the index
    // is used and the checks print the real name.
    return "Case" + std::to_string(param.index);
}

INSTANTIATE_TEST_SUITE_P(Cases, TriggerEndsInsideTest, ::testing::ValuesIn(kEndCases), CaseName);

// Re-enabling a collider inside the zone starts a fresh pair.
TEST_F(TriggerPairingTest, ReenablingInsideTheZoneEntersAgain) {
    RunIntoZone();
    auto* col = ball->GetComponent<eng::Collider2D>();
    // Switching off ends the old pair at once. Switching on again without a step in between must
    // still count as a new pair, whose enter comes with the next step.
    col->SetEnabled(false);
    col->SetEnabled(true);
    Steps(1);
    EXPECT_EQ(zoneLog->Count("TriggerExit"), 1);
    EXPECT_EQ(zoneLog->Count("TriggerEnter"), 2);
}

class CollisionTest : public PhysicsTest {};

TEST_F(CollisionTest, StayFiresOnEveryStepWhileTouchingAsleepOrNot) {
    Ground();
    // The box starts 0.1 above the ground, so the first steps pass without contact and the enter
    // comes from a real landing.
    Object* box = Box("Box", {0, 0.6f}, {1, 1});
    auto* log = box->AddComponent<ContactLog>();
    int enterStep = -1;
    std::vector<int> staysPerStep;
    for (int step = 0; step < 80; ++step) {
        int before = log->Count("CollisionStay");
        Steps(1);
        // The step that brings the enter is not recorded; from the next one on, each step must add
        // exactly one stay.
        if (enterStep < 0 && log->Count("CollisionEnter") == 1)
            enterStep = step;
        else if (enterStep >= 0)
            staysPerStep.push_back(log->Count("CollisionStay") - before);
    }
    ASSERT_GE(enterStep, 0);
    // Makes sure the loop below has enough steps to judge; on an empty list it would pass without
    // checking anything.
    ASSERT_GT(staysPerStep.size(), 50u);
    for (size_t i = 0; i < staysPerStep.size(); ++i)
        EXPECT_EQ(staysPerStep[i], 1) << "step " << i;
    EXPECT_FALSE(Body(box).IsAwake()) << "the resting box fell asleep on the way, and still stays";
    EXPECT_EQ(log->Count("CollisionExit"), 0);
    // The contact normal points from the other collider (the ground) towards this one.
    ASSERT_FALSE(log->normals.empty());
    EXPECT_NEAR(log->normals.back().y, 1.0f, 1e-3f);
    Body(box).SetVelocity({0, 5});
    // At 5 units/s the box is in the air for about one second, or 51 steps, so after 30 it has
    // left the ground and not yet landed again.
    Steps(30);
    EXPECT_EQ(log->Count("CollisionExit"), 1) << "thrown up, it leaves the ground";
}

TEST_F(CollisionTest, TurningIntoATriggerSwapsTheCollisionForATriggerContact) {
    Ground();
    Object* box = Box("Box", {0, 0.6f}, {1, 1});
    auto* log = box->AddComponent<ContactLog>();
    Steps(80);
    ASSERT_EQ(log->Count("CollisionEnter"), 1);
    // The contact is at rest and asleep here, so the change has to end it without any movement to
    // trigger that.
    ASSERT_FALSE(Body(box).IsAwake());
    box->GetComponent<eng::Collider2D>()->SetIsTrigger(true);
    EXPECT_EQ(log->Count("CollisionExit"), 1) << "at once";
    // The exit came without a step, but the new trigger contact is only found by one.
    Steps(1);
    EXPECT_EQ(log->Count("TriggerEnter"), 1);
    Steps(60);
    EXPECT_LT(box->GetTransform().Position().y, -1.5f) << "falls through the ground";
    // Falling out of the ground ends the trigger contact as well, so both kinds of contact are
    // paired.
    EXPECT_EQ(log->Count("TriggerExit"), 1);
    EXPECT_EQ(log->Count("CollisionEnter"), 1);
}

TEST_F(CollisionTest, EnterReportsTheVelocityBeforeTheImpact) {
    Ground();
    Object* ball = Ball("Ball", {0, 3});
    auto* log = ball->AddComponent<ContactLog>();
    Object* ground = engine.Engine().FindObject("Ground");
    auto* groundLog = ground->AddComponent<ContactLog>();
    // Stops at the first impact, so the velocity in the log is from that one and not from a later
    // bounce.
    for (int i = 0; i < 100 && log->Count("CollisionEnter") == 0; ++i)
        Steps(1);
    ASSERT_EQ(log->Count("CollisionEnter"), 1);
    // Fallen about 2.75 units: around 7.3 units/s downwards when it met the ground.
    EXPECT_GT(log->lastRelativeVelocity.y, 5.0f) << "the ground rises towards the ball, seen from the ball";
    // The same impact seen from the ground has the opposite sign. A velocity read after the
    // collision was solved would be far smaller on both sides.
    EXPECT_LT(groundLog->lastRelativeVelocity.y, -5.0f);
    EXPECT_EQ(groundLog->events.front(), "CollisionEnter Ball");
}

TEST_F(CollisionTest, IgnoredPairsPassThroughAndMeetAgainWhenRestored) {
    Object* shelf = Box("Shelf", {0, 0}, {4, 0.5f}, eng::RigidbodyType2D::Static, false);
    Object* ball = Ball("Ball", {0, 2});
    auto* log = ball->AddComponent<ContactLog>();
    auto* shelfCol = shelf->GetComponent<eng::Collider2D>();
    auto* ballCol = ball->GetComponent<eng::Collider2D>();
    eng::Physics2D::IgnoreCollision(*ballCol, *shelfCol);
    // Asked with the two colliders swapped: the pair has no order.
    EXPECT_TRUE(eng::Physics2D::GetIgnoreCollision(*shelfCol, *ballCol));
    Steps(60);
    EXPECT_LT(ball->GetTransform().Position().y, -1.0f) << "fell through the shelf";
    EXPECT_TRUE(log->events.empty());

    eng::Physics2D::IgnoreCollision(*ballCol, *shelfCol, false);
    // After 1.2 s of falling the ball moves at almost 12 units/s, and a teleport keeps the
    // velocity, so it is stopped before being put back.
    Body(ball).SetVelocity({});
    ball->GetTransform().SetPosition(Vector2{0, 2});
    Steps(60);
    // Half the shelf's height plus the ball's radius.
    EXPECT_NEAR(ball->GetTransform().Position().y, 0.25f + 0.25f, 0.05f) << "rests on the shelf";
    EXPECT_EQ(log->Count("CollisionEnter"), 1);

    // Ignoring a pair that touches ends the contact and lets the ball drop.
    eng::Physics2D::IgnoreCollision(*shelfCol, *ballCol);
    // Here the contact already exists, so ignoring the pair has to end it, not just prevent a new
    // one.
    Steps(2);
    EXPECT_EQ(log->Count("CollisionExit"), 1);
    Steps(40);
    EXPECT_LT(ball->GetTransform().Position().y, -1.0f);
}

TEST_F(CollisionTest, AChildColliderReportsToItsObjectAndToTheBodysObject) {
    Ground();
    Object* car = eng::Object::Create("Car");
    car->GetTransform().SetPosition(Vector2{0, 2});
    // The body sits on the parent and the only collider on the child, so one contact has two
    // objects to tell: the collider's and the body's.
    car->AddComponent<eng::Rigidbody2D>();
    auto* carLog = car->AddComponent<ContactLog>();
    Object* shell = eng::Object::Create("Shell", car);
    shell->AddComponent<eng::BoxCollider2D>()->SetSize({2, 0.5f});
    auto* shellLog = shell->AddComponent<ContactLog>();
    Object* ground = engine.Engine().FindObject("Ground");
    auto* groundLog = ground->AddComponent<ContactLog>();
    Steps(80);
    EXPECT_EQ(carLog->Count("CollisionEnter"), 1);
    EXPECT_EQ(shellLog->Count("CollisionEnter"), 1);
    // The other party of a body is the body's object, not the child that carries the collider.
    EXPECT_EQ(groundLog->events.front(), "CollisionEnter Car");
    EXPECT_EQ(shell->GetComponent<eng::Collider2D>()->AttachedRigidbody(), &Body(car));
}

TEST_F(CollisionTest, AHookMayDestroyWhatItTouches) {
    Ground();
    struct Breaker : eng::Component {
        void OnCollisionEnter2D(const eng::Collision2D& c) override {
            // Runs while the contact that led to it is still being reported, so the rest of the
            // step has to cope with the other object being gone.
            eng::DestroyImmediate(c.OtherObject());
        }
    };
    Object* a = Ball("A", {0, 1});
    Object* b = Ball("B", {2, 1});
    a->AddComponent<Breaker>();
    // Turns false when the object is destroyed, so the check needs no pointer to a dead object.
    eng::Ref<Object> bAlive(b);
    Body(b).SetVelocity({-10, 0});
    // Without gravity both balls stay at y 1 and meet head on: the gap of 1.5 closes by 0.2 per
    // step, in about 8 of the 20 steps.
    Body(a).SetGravityScale(0);
    Body(b).SetGravityScale(0);
    Steps(20);
    EXPECT_FALSE(bAlive);
    EXPECT_NE(engine.Engine().FindObject("A"), nullptr);
}

TEST_F(CollisionTest, EdgesAreSolidFromBothSides) {
    Object* rail = eng::Object::Create("Rail");
    // An open line without thickness or inside. At x 0 it runs at a height of 0.1, in the middle
    // of the slope from 0.2 down to 0.
    rail->AddComponent<eng::EdgeCollider2D>()->SetPoints({{-3, 0}, {-1, 0.2f}, {1, 0}, {3, 0.3f}});
    Object* above = Ball("Above", {0, 2});
    Object* below = Ball("Below", {0.5f, -1});
    Body(below).SetGravityScale(0);
    // Shot upwards without gravity, so that it reaches the line from below within a few steps.
    Body(below).SetVelocity({0, 6});
    auto* aboveLog = above->AddComponent<ContactLog>();
    auto* belowLog = below->AddComponent<ContactLog>();
    Steps(60);
    EXPECT_EQ(aboveLog->Count("CollisionEnter"), 1);
    EXPECT_GT(above->GetTransform().Position().y, 0.2f);
    EXPECT_EQ(belowLog->Count("CollisionEnter"), 1);
    // Still under the line after 60 steps; unhindered it would be at about 6.
    EXPECT_LT(below->GetTransform().Position().y, 0);
}

} // namespace
} // namespace physics_test
