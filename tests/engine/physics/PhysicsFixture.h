/*
 * Gives physics tests a running engine, helpers that build simple bodies, and a component that
 * writes down contact callbacks. A test derives from PhysicsTest, builds its objects with Box,
 * Ball or Ground, then calls Steps to move the world on and reads the results through Body.
 * ContactLog is added to an object like any other component; its hooks fill the lists while the
 * steps run, and the test reads them afterwards.
 */
#pragma once
// Shared set-up for the physics tests: an engine with physics stepping one fixed step a frame, and
// quick ways to make bodies.
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace physics_test {

/// Records every contact hook it receives as "Kind other-object".
class ContactLog : public eng::Component {
public:
    std::vector<std::string> events;
    std::vector<eng::Vector2> normals; // first contact normal of each collision enter/stay
    // Overwritten by each collision hook, exits included, so it holds the value of the latest one
    // only.
    eng::Vector2 lastRelativeVelocity;

    void OnCollisionEnter2D(const eng::Collision2D& c) override { Record("CollisionEnter", c); }
    void OnCollisionStay2D(const eng::Collision2D& c) override { Record("CollisionStay", c); }
    void OnCollisionExit2D(const eng::Collision2D& c) override { Record("CollisionExit", c); }
    void OnTriggerEnter2D(eng::Collider2D& c) override {
        events.push_back("TriggerEnter " + c.GetObject().Name());
    }
    void OnTriggerStay2D(eng::Collider2D& c) override {
        events.push_back("TriggerStay " + c.GetObject().Name());
    }
    void OnTriggerExit2D(eng::Collider2D& c) override {
        events.push_back("TriggerExit " + c.GetObject().Name());
    }

    // Matches the kind together with the space after it at the start of an entry, so a kind must
    // be given in full: "Trigger" does not count "TriggerEnter Zone".
    int Count(const std::string& kind) const {
        int n = 0;
        for (auto& e : events)
            if (e.rfind(kind + " ", 0) == 0) ++n;
        return n;
    }

private:
    void Record(const char* kind, const eng::Collision2D& c) {
        events.push_back(std::string(kind) + " " + c.OtherObject()->Name());
        // A collision without contact points adds an event but no normal, so the two lists need
        // not line up by index.
        if (c.ContactCount() > 0) normals.push_back(c.Contacts()[0].normal);
        lastRelativeVelocity = c.RelativeVelocity();
    }
};

class PhysicsTest : public ::testing::Test {
protected:
    // A fixture that needs other content passes its own directory, as PhysicsSceneTest does.
    explicit PhysicsTest(std::string contentDir = TestEngine::GameContentDir())
        : engine(std::move(contentDir)) {}

    /// Frames of exactly one fixed step each.
    void Steps(int n) { engine.Step(n, eng::Time::FixedDeltaTime); }

    eng::Object* Box(const std::string& name, eng::Vector2 pos, eng::Vector2 size,
                     eng::RigidbodyType2D type = eng::RigidbodyType2D::Dynamic, bool withBody = true) {
        eng::Object* o = eng::Object::Create(name);
        // Placed before the body is added, so the body is made where the object stands.
        o->GetTransform().SetPosition(pos);
        // Without a body the type is ignored and the object has a collider alone.
        if (withBody) o->AddComponent<eng::Rigidbody2D>()->SetBodyType(type);
        o->AddComponent<eng::BoxCollider2D>()->SetSize(size);
        return o;
    }

    eng::Object* Ball(const std::string& name, eng::Vector2 pos, float radius = 0.25f) {
        eng::Object* o = eng::Object::Create(name);
        o->GetTransform().SetPosition(pos);
        o->AddComponent<eng::Rigidbody2D>();
        o->AddComponent<eng::CircleCollider2D>()->SetRadius(radius);
        return o;
    }

    /// A static floor whose top is at y = 0.
    eng::Object* Ground(float width = 40) {
        // One unit high and centred at -0.5, which puts the top at 0. It has no Rigidbody2D.
        return Box("Ground", {0, -0.5f}, {width, 1}, eng::RigidbodyType2D::Static, false);
    }

    // The object must have a Rigidbody2D, which rules out Ground() and boxes made with withBody
    // false.
    static eng::Rigidbody2D& Body(eng::Object* o) { return *o->GetComponent<eng::Rigidbody2D>(); }

    TestEngine engine;
};

} // namespace physics_test
