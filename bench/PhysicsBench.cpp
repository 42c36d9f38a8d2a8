// The engine's physics step (components in step with Box2D, poses written back, contact hooks)
// against a plain Box2D loop over the same world: piles of boxes and balls, rope chains on hinges and
// two cars driving on wheel joints over bumpy two-sided terrain. Prints our time over Box2D's.
#include "engine/backend/box2d/Box2DWorld.h"
#include "engine/core/HeapCounter.h"
#include "engine/core/Object.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/WheelJoint2D.h"
#include "tests/support/TestEngine.h"

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

namespace {

constexpr float Dt = 0.02f;
constexpr int StepsPerRun = 300; // six seconds: the piles fall, tumble and mostly settle
constexpr float Friction = 0.4f, AngularDrag = 0.05f;

// ---- The world, described once and built twice ----

struct BodyPlan {
    enum Shape { Box, Circle } shape;
    float x, y, w, h; // h unused for circles (w is the radius)
};
struct RopePlan {
    float x, top;
    int links;
};
struct CarPlan {
    float x, y;
};
struct WorldPlan {
    std::vector<eng::Vector2> terrain;
    std::vector<BodyPlan> bodies;
    std::vector<RopePlan> ropes;
    std::vector<CarPlan> cars;
};

const WorldPlan& Plan() {
    static const WorldPlan plan = [] {
        WorldPlan s;
        for (float x = -60; x <= 60.01f; x += 1)
            s.terrain.push_back({x, 0.3f * std::sin(x * 0.7f)});
        for (int col = 0; col < 12; ++col)
            for (int row = 0; row < 20; ++row)
                s.bodies.push_back({BodyPlan::Box, -30 + col * 5.0f, 3 + row * 1.0f, 0.8f, 0.8f});
        for (int col = 0; col < 10; ++col)
            for (int row = 0; row < 12; ++row)
                s.bodies.push_back(
                    {BodyPlan::Circle, -27 + col * 5.0f + 0.3f * (row % 2), 30 + row * 1.0f, 0.4f, 0});
        for (int i = 0; i < 3; ++i)
            s.ropes.push_back({-45.0f + i * 4, 14, 16});
        s.cars.push_back({35, 2});
        s.cars.push_back({45, 2});
        return s;
    }();
    return plan;
}

constexpr float LinkW = 0.15f, LinkH = 0.5f;
constexpr float ChassisW = 3, ChassisH = 0.8f, WheelR = 0.45f, WheelX = 1.1f, WheelY = -0.8f;
constexpr float SuspensionHz = 4, SuspensionRatio = 0.7f, MotorDegPerSec = -720, MotorTorque = 50;

// Masses as Box2D works them out from a density of 1, so that both worlds carry the very same bodies.
/// A box from its corners, the way the engine gives it to Box2D.
b2PolygonShape BoxShape(float w, float h) {
    b2Vec2 corners[4] = {{-w / 2, -h / 2}, {w / 2, -h / 2}, {w / 2, h / 2}, {-w / 2, h / 2}};
    b2PolygonShape box;
    box.Set(corners, 4);
    return box;
}
float BoxMass(float w, float h) {
    b2PolygonShape box = BoxShape(w, h);
    b2MassData md;
    box.ComputeMass(&md, 1);
    return md.mass;
}
float CircleMass(float r) {
    b2CircleShape circle;
    circle.m_radius = r;
    b2MassData md;
    circle.ComputeMass(&md, 1);
    return md.mass;
}
float MassOf(const BodyPlan& b) {
    return b.shape == BodyPlan::Box ? BoxMass(b.w, b.h) : CircleMass(b.w);
}

// ---- Built through the engine's components ----

struct OurWorld {
    std::unique_ptr<TestEngine> engine;
    eng::PhysicsSystem* physics = nullptr;
};

eng::Rigidbody2D* OurBody(eng::Object* o, float mass) {
    auto* rb = o->AddComponent<eng::Rigidbody2D>();
    rb->SetMass(mass);
    rb->SetAngularDrag(AngularDrag);
    return rb;
}

/// A new object that stays inactive until its components are filled in, as when content is read.
eng::Object* Inactive(const char* name, eng::Vector2 position) {
    eng::Object* o = eng::Object::Create(name);
    o->SetActive(false);
    o->GetTransform().SetPosition(position);
    return o;
}

OurWorld BuildOurs() {
    OurWorld w;
    w.engine = std::make_unique<TestEngine>();
    w.physics = w.engine->Engine().GetSystem<eng::PhysicsSystem>();
    const WorldPlan& s = Plan();
    eng::Object* terrain = Inactive("Terrain", {0, 0});
    terrain->AddComponent<eng::EdgeCollider2D>()->SetPoints(s.terrain);
    terrain->SetActive(true);
    for (const BodyPlan& b : s.bodies) {
        eng::Object* o = Inactive("Prop", {b.x, b.y});
        OurBody(o, MassOf(b));
        if (b.shape == BodyPlan::Box)
            o->AddComponent<eng::BoxCollider2D>()->SetSize({b.w, b.h});
        else
            o->AddComponent<eng::CircleCollider2D>()->SetRadius(b.w);
        o->SetActive(true);
    }
    for (const RopePlan& r : s.ropes) {
        eng::Rigidbody2D* prev = nullptr;
        for (int i = 0; i < r.links; ++i) {
            eng::Object* o = Inactive("Link", {r.x, r.top - LinkH * (i + 0.5f)});
            eng::Rigidbody2D* rb = OurBody(o, BoxMass(LinkW, LinkH));
            o->AddComponent<eng::BoxCollider2D>()->SetSize({LinkW, LinkH});
            auto* hinge = o->AddComponent<eng::HingeJoint2D>();
            hinge->SetAnchor({0, LinkH / 2});
            hinge->SetConnectedBody(prev);
            o->SetActive(true);
            prev = rb;
        }
    }
    for (const CarPlan& c : s.cars) {
        eng::Object* chassis = Inactive("Car", {c.x, c.y});
        OurBody(chassis, BoxMass(ChassisW, ChassisH));
        chassis->AddComponent<eng::BoxCollider2D>()->SetSize({ChassisW, ChassisH});
        std::vector<eng::Object*> wheels;
        for (float side : {-1.0f, 1.0f}) {
            eng::Object* wheel = Inactive("Wheel", {c.x + side * WheelX, c.y + WheelY});
            eng::Rigidbody2D* wb = OurBody(wheel, CircleMass(WheelR));
            wheel->AddComponent<eng::CircleCollider2D>()->SetRadius(WheelR);
            wheels.push_back(wheel);
            auto* joint = chassis->AddComponent<eng::WheelJoint2D>();
            joint->SetConnectedBody(wb);
            joint->SetAnchor({side * WheelX, WheelY});
            joint->SetAutoConfigureConnectedAnchor(false);
            joint->SetSuspension({SuspensionRatio, SuspensionHz, 90});
            joint->SetUseMotor(true);
            joint->SetMotor({MotorDegPerSec, MotorTorque});
        }
        chassis->SetActive(true);
        for (eng::Object* wheel : wheels)
            wheel->SetActive(true);
    }
    w.engine->Engine().Step(1, 0); // wakes and starts everything without a physics step
    return w;
}

// ---- Built with Box2D directly ----

b2Body* RawBody(b2World& world, b2BodyType type, float x, float y) {
    b2BodyDef def;
    def.type = type;
    def.position.Set(x, y);
    def.angularDamping = type == b2_dynamicBody ? AngularDrag : 0;
    return world.CreateBody(&def);
}

void RawFixture(b2Body* body, const b2Shape& shape) {
    b2FixtureDef def;
    def.shape = &shape;
    def.density = 1;
    def.friction = Friction;
    body->CreateFixture(&def);
}

/// The least a game needs from Box2D's contacts: to hear them begin and end. With a listener set,
/// Box2D also reports every contact's impulses after solving, which costs it some time.
struct CountingListener : b2ContactListener {
    int begins = 0, ends = 0;
    void BeginContact(b2Contact*) override { ++begins; }
    void EndContact(b2Contact*) override { ++ends; }
};

struct RawWorld {
    std::unique_ptr<CountingListener> listener;
    std::unique_ptr<b2World> world;
    b2World* operator->() { return world.get(); }
};

// Bodies and joints are made in the engine's order (its world body first, joints once every body
// exists), since the order changes how Box2D walks them.
RawWorld BuildRaw(bool listen) {
    RawWorld raw{std::make_unique<CountingListener>(), std::make_unique<b2World>(b2Vec2(0, -9.81f))};
    if (listen) raw.world->SetContactListener(raw.listener.get());
    b2World* world = raw.world.get();
    const WorldPlan& s = Plan();
    b2Body* ground = RawBody(*world, b2_staticBody, 0, 0);
    // The same two-sided terrain the engine makes: a chain each way.
    b2Body* terrain = RawBody(*world, b2_staticBody, 0, 0);
    for (int pass = 0; pass < 2; ++pass) {
        std::vector<b2Vec2> v;
        for (size_t i = 0; i < s.terrain.size(); ++i) {
            eng::Vector2 p = s.terrain[pass == 0 ? i : s.terrain.size() - 1 - i];
            v.push_back({p.x, p.y});
        }
        b2ChainShape chain;
        chain.CreateChain(v.data(), int32(v.size()), v[0] + (v[0] - v[1]),
                          v.back() + (v.back() - v[v.size() - 2]));
        RawFixture(terrain, chain);
    }
    for (const BodyPlan& b : s.bodies) {
        b2Body* body = RawBody(*world, b2_dynamicBody, b.x, b.y);
        if (b.shape == BodyPlan::Box) {
            RawFixture(body, BoxShape(b.w, b.h));
        } else {
            b2CircleShape circle;
            circle.m_radius = b.w;
            RawFixture(body, circle);
        }
    }
    std::vector<b2RevoluteJointDef> hinges;
    for (const RopePlan& r : s.ropes) {
        b2Body* prev = nullptr;
        for (int i = 0; i < r.links; ++i) {
            b2Body* link = RawBody(*world, b2_dynamicBody, r.x, r.top - LinkH * (i + 0.5f));
            RawFixture(link, BoxShape(LinkW, LinkH));
            b2RevoluteJointDef def;
            b2Body* other = prev ? prev : ground;
            b2Vec2 pin = link->GetWorldPoint({0, LinkH / 2});
            def.bodyA = other;
            def.bodyB = link;
            def.localAnchorA = other->GetLocalPoint(pin);
            def.localAnchorB.Set(0, LinkH / 2);
            hinges.push_back(def);
            prev = link;
        }
    }
    std::vector<b2WheelJointDef> axles;
    for (const CarPlan& c : s.cars) {
        b2Body* chassis = RawBody(*world, b2_dynamicBody, c.x, c.y);
        RawFixture(chassis, BoxShape(ChassisW, ChassisH));
        for (float side : {-1.0f, 1.0f}) {
            b2Body* wheel = RawBody(*world, b2_dynamicBody, c.x + side * WheelX, c.y + WheelY);
            b2CircleShape circle;
            circle.m_radius = WheelR;
            RawFixture(wheel, circle);
            b2WheelJointDef def;
            def.bodyA = chassis;
            def.bodyB = wheel;
            def.localAnchorA.Set(side * WheelX, WheelY);
            def.localAxisA.Set(0, 1);
            def.enableMotor = true;
            def.motorSpeed = MotorDegPerSec * eng::Deg2Rad;
            def.maxMotorTorque = MotorTorque;
            b2LinearStiffness(def.stiffness, def.damping, SuspensionHz, SuspensionRatio, chassis, wheel);
            axles.push_back(def);
        }
    }
    for (auto& def : hinges)
        world->CreateJoint(&def);
    for (auto& def : axles)
        world->CreateJoint(&def);
    return raw;
}

// ---- Benchmarks ----

void BM_EngineStep(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        OurWorld w = BuildOurs();
        state.ResumeTiming();
        for (int i = 0; i < StepsPerRun; ++i)
            w.physics->FixedStep(Dt);
        state.PauseTiming();
        w.engine.reset();
        state.ResumeTiming();
    }
    state.counters["bodies"] = double(Plan().bodies.size());
}
BENCHMARK(BM_EngineStep)->Unit(benchmark::kMillisecond);

void BM_Box2DStep(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        RawWorld world = BuildRaw(state.range(0) != 0);
        state.ResumeTiming();
        for (int i = 0; i < StepsPerRun; ++i)
            world->Step(Dt, 8, 3);
        state.PauseTiming();
        world.world.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Box2DStep)->ArgName("listener")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Once everything but the cars sleeps, what is left of a step is mostly our bookkeeping.
void BM_EngineStepSettled(benchmark::State& state) {
    OurWorld w = BuildOurs();
    for (int i = 0; i < 1500; ++i)
        w.physics->FixedStep(Dt);
    for (auto _ : state)
        w.physics->FixedStep(Dt);
}
BENCHMARK(BM_EngineStepSettled)->Unit(benchmark::kMicrosecond);

void BM_Box2DStepSettled(benchmark::State& state) {
    RawWorld world = BuildRaw(true);
    for (int i = 0; i < 1500; ++i)
        world->Step(Dt, 8, 3);
    for (auto _ : state)
        world->Step(Dt, 8, 3);
}
BENCHMARK(BM_Box2DStepSettled)->Unit(benchmark::kMicrosecond);

struct WorldCounts {
    int awake = 0, touching = 0;
};
WorldCounts Count(b2World& world) {
    WorldCounts c;
    for (b2Body* b = world.GetBodyList(); b; b = b->GetNext())
        c.awake += b->IsAwake();
    for (b2Contact* k = world.GetContactList(); k; k = k->GetNext())
        c.touching += k->IsTouching();
    return c;
}

double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// The machine may be busy with other work, so the two worlds run side by side: each step of the
// engine right after the same step of plain Box2D, timed one by one. The median round is reported.
void PrintSideBySideRatio(int rounds, bool listen, int warmUpSteps, int timedSteps, const char* world) {
    std::vector<double> ratios;
    double engineMs = 0, box2dMs = 0;
    // Box2D's own time inside each world's step (its profile), to tell our bookkeeping from Box2D
    // working on a world laid out differently in memory.
    double insideMs[2] = {0, 0};
    WorldCounts counts[2];
    long long allocations = 0, lateAllocations = 0;
    for (int round = 0; round < rounds; ++round) {
        RawWorld raw = BuildRaw(listen);
        OurWorld ours = BuildOurs();
        for (int i = 0; i < warmUpSteps; ++i) {
            raw->Step(Dt, 8, 3);
            ours.physics->FixedStep(Dt);
        }
        double t[2] = {0, 0};
        for (int i = 0; i < timedSteps; ++i) {
            auto start = std::chrono::steady_clock::now();
            raw->Step(Dt, 8, 3);
            long long before = eng::HeapCounter::ThisThread();
            auto middle = std::chrono::steady_clock::now();
            ours.physics->FixedStep(Dt);
            t[0] += Seconds(middle);
            t[1] += std::chrono::duration<double>(middle - start).count();
            allocations += eng::HeapCounter::ThisThread() - before;
            insideMs[0] += ours.physics->World().Native().GetProfile().step / rounds;
            insideMs[1] += raw->GetProfile().step / rounds;
            if (i >= timedSteps / 2) lateAllocations += eng::HeapCounter::ThisThread() - before;
        }
        ratios.push_back(t[0] / t[1]);
        engineMs += t[0] * 1e3 / rounds;
        box2dMs += t[1] * 1e3 / rounds;
        counts[0] = Count(ours.physics->World().Native());
        counts[1] = Count(*raw.world);
    }
    std::sort(ratios.begin(), ratios.end());
    const char* against = listen ? "Box2D with a contact listener" : "bare Box2D";
    std::printf("%d steps, %d rounds: engine %.1f ms, %s %.1f ms (mean of rounds)\n", timedSteps, rounds,
                engineMs, against, box2dMs);
    std::printf("of which inside b2World::Step: engine world %.1f ms, plain world %.1f ms; the engine's own "
                "work %.2f us a step, its step / the Box2D step inside it = %.3f\n",
                insideMs[0], insideMs[1], (engineMs - insideMs[0]) * 1e3 / timedSteps,
                engineMs / insideMs[0]);
    std::printf("awake bodies / touching contacts after them: engine %d / %d, Box2D %d / %d\n",
                counts[0].awake, counts[0].touching, counts[1].awake, counts[1].touching);
    std::printf("physics step, %s: engine / %s = %.3f (median round; range %.3f-%.3f)\n", world, against,
                ratios[ratios.size() / 2], ratios.front(), ratios.back());
    // The contact lists are sized as colliders come, before the first step.
    std::printf("engine allocations: %lld in %d steps (%.2f a step), %lld in their second halves\n",
                allocations, rounds * timedSteps, double(allocations) / (rounds * timedSteps),
                lateAllocations);
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    PrintSideBySideRatio(7, true, 0, StepsPerRun, "falling and driving world");
    PrintSideBySideRatio(7, false, 0, StepsPerRun, "falling and driving world");
    // A settled step is ten times shorter: time five times as many, so a round is not one hiccup long.
    PrintSideBySideRatio(5, true, 1500, 5 * StepsPerRun, "settled world (only the cars awake)");
    return 0;
}
