// The contact and visibility relays: one relay per object, handlers in subscription order with the
// same arguments, a failing handler stopping the rest, and handlers of destroyed owners skipped.
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/Collider2DEvent.h"
#include "game/levels/VisibleEvent.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using eng::Object;

// Drives the two relays through real physics steps and rendered pictures and compares what their
// handlers record with the expected calls. A test builds its objects, attaches a relay, subscribes
// lambdas that write to local variables, then advances the engine and checks those variables. The
// lambdas hold references to locals of the test body while the engine is a fixture member that
// outlives them, so no handler may be left to fire after the body returns.
class RelayTest : public ::testing::Test {
protected:
    // The fixed timestep is passed as the frame length, so n counts frames of exactly one physics
    // interval.
    void Steps(int n) { engine.Step(n, eng::Time::FixedDeltaTime); }
    /// A static trigger zone at the origin and a ball coasting through it without gravity.
    void MakeZoneAndBall() {
        zone = Object::Create("Zone");
        zone->AddComponent<eng::BoxCollider2D>()->SetSize({2, 2});
        zone->GetComponent<eng::BoxCollider2D>()->SetIsTrigger(true);
        ball = Object::Create("Ball");
        // The zone spans x from -1 to 1 and the ball has radius 0.25, so at speed 5 it touches
        // after about 0.35 s, at x = -1.25, and is clear after about 0.85 s, at x = 1.25. One run
        // therefore gives one enter, a series of stays and one exit.
        ball->GetTransform().SetPosition(eng::Vector2{-3, 0});
        auto* body = ball->AddComponent<eng::Rigidbody2D>();
        body->SetGravityScale(0);
        body->SetVelocity({5, 0});
        ball->AddComponent<eng::CircleCollider2D>()->SetRadius(0.25f);
    }
    TestEngine engine;
    Object* zone = nullptr;
    Object* ball = nullptr;
};

// Has no behaviour of its own; it serves as the owner a handler can be tied to.
class Subscriber : public eng::Component {};

TEST_F(RelayTest, AttachGivesTheOneRelayOfAnObject) {
    Object* o = Object::Create("Thing");
    Collider2DEvent* first = Collider2DEvent::Attach(o);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Collider2DEvent::Attach(o), first);
    EXPECT_EQ(o->GetComponent<Collider2DEvent>(), first);
    VisibleEvent* vis = VisibleEvent::Attach(o);
    // The overload taking a reference must find the relay that the pointer overload made.
    EXPECT_EQ(VisibleEvent::Attach(*o), vis);
    EXPECT_EQ(Collider2DEvent::Attach(nullptr), nullptr);
}

TEST_F(RelayTest, TriggerHandlersRunInSubscriptionOrderWithTheSameArguments) {
    MakeZoneAndBall();
    std::vector<std::string> calls;
    Collider2DEvent* relay = Collider2DEvent::Attach(zone);
    relay->Event_TriggerEnter2D.Add([&](Object& self, eng::Collider2D& other) {
        calls.push_back("first " + self.Name() + " " + other.GetObject().Name());
    });
    relay->Event_TriggerEnter2D.Add([&](Object& self, eng::Collider2D& other) {
        calls.push_back("second " + self.Name() + " " + other.GetObject().Name());
    });
    int exits = 0, stays = 0;
    relay->Event_TriggerExit2D.Add([&](Object&, eng::Collider2D&) { ++exits; });
    relay->Event_TriggerStay2D.Add([&](Object&, eng::Collider2D&) { ++stays; });
    // Must run long enough for the ball to leave the zone again, or the exit count stays 0.
    Steps(100);
    EXPECT_EQ(calls, (std::vector<std::string>{"first Zone Ball", "second Zone Ball"}));
    EXPECT_EQ(exits, 1);
    EXPECT_GT(stays, 5);
}

TEST_F(RelayTest, CollisionHandlersSeeTheOtherPartyOnEnterStayAndExit) {
    Object* floor = Object::Create("Floor");
    floor->GetTransform().SetPosition(eng::Vector2{0, -0.5f});
    floor->AddComponent<eng::BoxCollider2D>()->SetSize({20, 1});
    Object* box = Object::Create("Box");
    // The floor's top is at y = 0 and the box's underside starts at 0.5, so the box falls half a
    // unit before the enter.
    box->GetTransform().SetPosition(eng::Vector2{0, 1});
    box->AddComponent<eng::Rigidbody2D>();
    box->AddComponent<eng::BoxCollider2D>()->SetSize({1, 1});
    Collider2DEvent* relay = Collider2DEvent::Attach(box);
    std::vector<std::string> seen;
    relay->Event_ColliderEnter2D.Add([&](Object& self, const eng::Collision2D& c) {
        seen.push_back("enter " + self.Name() + " " + c.OtherObject()->Name());
    });
    int stays = 0;
    relay->Event_ColliderStay2D.Add([&](Object&, const eng::Collision2D&) { ++stays; });
    relay->Event_ColliderExit2D.Add(
        [&](Object&, const eng::Collision2D& c) { seen.push_back("exit " + c.OtherObject()->Name()); });
    Steps(60);
    // A single entry also shows that the box neither bounces nor loses contact while it rests.
    EXPECT_EQ(seen, (std::vector<std::string>{"enter Box Floor"}));
    EXPECT_GT(stays, 10);
    // Lifting the body well clear of the floor ends the contact without a second object being
    // involved.
    box->GetComponent<eng::Rigidbody2D>()->SetPosition({0, 5});
    Steps(2);
    EXPECT_EQ(seen.back(), "exit Floor");
}

TEST_F(RelayTest, AFailingHandlerStopsTheOnesAfterItAndIsLogged) {
    MakeZoneAndBall();
    std::vector<int> calls;
    Collider2DEvent* relay = Collider2DEvent::Attach(zone);
    relay->Event_TriggerEnter2D.Add([&](Object&, eng::Collider2D&) { calls.push_back(1); });
    relay->Event_TriggerEnter2D.Add(
        [&](Object&, eng::Collider2D&) -> void { throw std::runtime_error("boom"); });
    relay->Event_TriggerEnter2D.Add([&](Object&, eng::Collider2D&) { calls.push_back(3); });
    Steps(100);
    // The ball enters once, so a lone 1 means the third handler was not reached. The exception
    // must also stay inside the relay, since escaping from Steps would fail the test.
    EXPECT_EQ(calls, std::vector<int>{1});
    EXPECT_TRUE(engine.Traced("log", "Event_TriggerEnter2D handler failed: boom"));
}

TEST_F(RelayTest, HandlersOfADestroyedOwnerAreSkippedAndAddingWhileRunningWaits) {
    MakeZoneAndBall();
    Object* owner = Object::Create("Owner");
    auto* sub = owner->AddComponent<Subscriber>();
    std::vector<std::string> calls;
    Collider2DEvent* relay = Collider2DEvent::Attach(zone);
    // Subscribed to the stay event, which is raised repeatedly during the run, so a handler that
    // survived its owner would show up as "owned".
    relay->Event_TriggerStay2D.Add(*sub, [&](Object&, eng::Collider2D&) { calls.push_back("owned"); });
    relay->Event_TriggerEnter2D.Add([&, relay](Object&, eng::Collider2D&) {
        calls.push_back("enter");
        // Adds to the very list being run. The new handler must not be called in the same round,
        // and as the ball enters once there is no later round to call it.
        relay->Event_TriggerEnter2D.Add([&](Object&, eng::Collider2D&) { calls.push_back("late"); });
    });
    eng::DestroyImmediate(owner);
    Steps(100);
    EXPECT_EQ(calls, std::vector<std::string>{"enter"});
    // The enter handler and the one it added make 2; the destroyed owner's handler belonged to the
    // stay event and plays no part here.
    EXPECT_EQ(relay->Event_TriggerEnter2D.Count(), 2u);
}

TEST_F(RelayTest, VisibilityHandlersFollowTheCameraView) {
    Object* cam = Object::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->GetTransform().SetPosition(eng::Vector3{0, 0, -10});
    cam->AddComponent<eng::Camera>();
    Object* thing = Object::Create("Thing");
    thing->AddComponent<eng::SpriteRenderer>()->SetSprite("Textures/Props/Toys#Balloon0");
    std::vector<std::string> calls;
    VisibleEvent* relay = VisibleEvent::Attach(thing);
    relay->Event_BecameVisible.Add([&] { calls.push_back("visible 1"); });
    relay->Event_BecameVisible.Add([&] { calls.push_back("visible 2"); });
    relay->Event_BecameInvisible.Add([&] { calls.push_back("invisible"); });
    // Visibility is settled by drawing, so a picture is needed before each check.
    engine.RenderPicture();
    EXPECT_EQ(calls, (std::vector<std::string>{"visible 1", "visible 2"}));
    // Far to the side of a camera that stays at x = 0, so the next picture no longer contains the
    // sprite.
    thing->GetTransform().SetPosition(eng::Vector3{100, 0, 0});
    engine.RenderPicture();
    EXPECT_EQ(calls.back(), "invisible");
}

} // namespace
