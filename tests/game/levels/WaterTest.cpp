// Water bodies through the real engine: shapes built by the authoring step, the simulated window
// near the camera, idle waves, splashes, floating objects and the levitation zone's car filter.
#include "game/levels/Water.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/HeapCounter.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/levels/FloatingObject.h"
#include "game/levels/WaterDetector.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using eng::Object;

class WaterTest : public ::testing::Test {
protected:
    void Steps(int n) { engine.Step(n, eng::Time::FixedDeltaTime); }
    Water* MakeWater(WaterShape shape = WaterShape::Rectangle, int edges = 20, eng::Vector2 size = {10, 4}) {
        Object* o = Object::Create("Water");
        auto* water = o->AddComponent<Water>();
        water->_Shape = shape;
        water->_EdgeCount = edges;
        water->_Size = size;
        return water;
    }
    Object* MakeCamera(float x) {
        Object* cam = Object::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->AddComponent<eng::Camera>();
        cam->GetTransform().SetPosition({x, 0, -10});
        return cam;
    }
    /// A box resting its floating box's bottom at `bottom`, held still so the depth stays put.
    Object* MakeFloater(float bottom, int colliders = 1) {
        Object* box = Object::Create("Crate");
        box->GetTransform().SetPosition(eng::Vector2{0, bottom + 0.5f});
        auto* body = box->AddComponent<eng::Rigidbody2D>();
        body->SetGravityScale(0);
        for (int i = 0; i < colliders; ++i)
            box->AddComponent<eng::BoxCollider2D>()->SetSize({1, 1});
        auto* marker = box->AddComponent<FloatingObject>();
        marker->_Size = {1, 1};
        return box;
    }
    TestEngine engine;
};

TEST_F(WaterTest, BuildShapesEachOutline) {
    struct Case {
        WaterShape shape;
        float topLeft, topMid, bottomLeft, bottomMid, bottomRight;
    };
    // W = 10, H = 4, 20 edges: node 10 is the middle.
    const Case cases[] = {
        {WaterShape::Rectangle, 2, 2, -2, -2, -2},
        {WaterShape::BottomEllipse, 2, 2, 2, -2, 2},
        {WaterShape::RightHalfBottomEllipse, 2, 2, -2, 2 - std::sqrt(12.0f), 2},
        {WaterShape::LeftHalfBottomEllipse, 2, 2, 2, 2 - std::sqrt(12.0f), -2},
        {WaterShape::TopEllipse, -2, 2, -2, -2, -2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.shape));
        Water* w = MakeWater(c.shape);
        ASSERT_TRUE(w->Build());
        ASSERT_EQ(w->_NodeXs.size(), 21u);
        EXPECT_FLOAT_EQ(w->_NodeXs.front(), -5);
        EXPECT_FLOAT_EQ(w->_NodeXs.back(), 5);
        EXPECT_NEAR(w->_Tops[0], c.topLeft, 1e-4);
        EXPECT_NEAR(w->_Tops[10], c.topMid, 1e-4);
        EXPECT_NEAR(w->_Bottoms[0], c.bottomLeft, 1e-4);
        EXPECT_NEAR(w->_Bottoms[10], c.bottomMid, 1e-4);
        EXPECT_NEAR(w->_Bottoms[20], c.bottomRight, 1e-4);
        EXPECT_EQ(w->_Vectors.size(), 42u);
        auto* renderer = w->GetObject().GetComponent<eng::MeshRenderer>();
        ASSERT_NE(renderer, nullptr);
        EXPECT_EQ(renderer->_Triangles.size(), 120u);
        std::vector<WaterDetector*> detectors;
        w->GetObject().GetComponentsInChildren(detectors);
        EXPECT_EQ(detectors.size(), 20u);
        EXPECT_EQ(c.shape == WaterShape::TopEllipse, w->_ColliderPoints.size() == 21u);
        eng::DestroyImmediate(&w->GetObject());
    }
}

TEST_F(WaterTest, BuildRefusesBodiesItCannotSimulate) {
    for (auto [edges, size] : {std::pair{10, eng::Vector2{10, 4}}, std::pair{0, eng::Vector2{10, 4}},
                               std::pair{20, eng::Vector2{0, 4}}, std::pair{20, eng::Vector2{10, 0}}}) {
        Water* w = MakeWater(WaterShape::Rectangle, edges, size);
        EXPECT_FALSE(w->Build());
        EXPECT_FALSE(w->GeometryFault().empty());
        EXPECT_TRUE(w->_NodeXs.empty());
    }
    // A stored body whose arrays do not fit its edge count stays still instead of reading past them.
    Water* w = MakeWater();
    ASSERT_TRUE(w->Build());
    w->_Tops.resize(5);
    w->Initialize();
    EXPECT_FALSE(w->Simulating());
    Steps(3);
    w->Splash(0, {0, -50});
}

TEST_F(WaterTest, PartialWindowZeroesTheNodeJustOutsideAFullWindowNone) {
    Water* w = MakeWater(WaterShape::Rectangle, 400, {400, 4});
    w->_MaxActiveNodes = 100;
    ASSERT_TRUE(w->Build());
    MakeCamera(0);
    w->UpdateActiveRange();
    EXPECT_EQ(w->ActiveStart(), 150);
    EXPECT_EQ(w->ActiveEnd(), 250);
    for (float& v : w->_Velocities)
        v = 0.3f;
    for (size_t i = 0; i < w->_NodeYs.size(); ++i)
        w->_NodeYs[i] = w->_Tops[i] + (i % 2 ? 0.2f : -0.2f);
    w->UpdateWaves();
    EXPECT_EQ(w->_Velocities[149], 0);
    EXPECT_EQ(w->_Velocities[250], 0);
    EXPECT_NE(w->_Velocities[150], 0);
    EXPECT_NE(w->_Velocities[249], 0);
    EXPECT_FLOAT_EQ(w->_Velocities[100], 0.3f); // far outside: untouched

    Water* small = MakeWater(WaterShape::Rectangle, 40, {10, 4});
    ASSERT_TRUE(small->Build());
    small->UpdateActiveRange();
    EXPECT_EQ(small->ActiveStart(), 0);
    EXPECT_EQ(small->ActiveEnd(), 41);
    for (float& v : small->_Velocities)
        v = 0.3f;
    small->_NodeYs[0] += 0.5f;
    small->_NodeYs[40] -= 0.5f;
    small->UpdateWaves();
    EXPECT_NE(small->_Velocities[0], 0);
    EXPECT_NE(small->_Velocities[40], 0);
}

TEST_F(WaterTest, SurfaceFreezesWhileTheCameraIsOutsideItsRange) {
    Water* w = MakeWater(WaterShape::Rectangle, 40, {10, 4});
    w->_MaxActiveNodes = 20; // range: from -5 - 2.5 to 5 + 2.5
    ASSERT_TRUE(w->Build());
    Object* cam = MakeCamera(20);
    w->_Velocities[38] = 1;
    std::vector<float> heights = w->_NodeYs;
    Steps(10);
    EXPECT_EQ(w->ActiveStart(), w->ActiveEnd());
    EXPECT_EQ(w->_NodeYs, heights);
    cam->GetTransform().SetPosition({7, 0, -10}); // window: nodes 38 to the end
    Steps(2);
    EXPECT_LT(w->ActiveStart(), w->ActiveEnd());
    EXPECT_NE(w->_NodeYs, heights);
}

TEST_F(WaterTest, NoIdleWavesForZeroSourcesNoForceOrTooManySources) {
    struct Case {
        int num;
        float force;
    };
    // 21 nodes: more than 2 sources is too many.
    for (Case c : {Case{0, 1}, Case{1, 0}, Case{1, -1}, Case{3, 1}}) {
        Water* w = MakeWater();
        w->_IdleWaveNum = c.num;
        w->_IdleWaveForce = c.force;
        w->_IdleWavesSpeed = 5;
        ASSERT_TRUE(w->Build());
        for (int i = 0; i < 30; ++i) {
            w->DriveIdleWaves();
            for (float f : w->IdleForces())
                ASSERT_EQ(f, 0) << c.num << " " << c.force;
        }
        for (size_t i = 0; i < w->_NodeYs.size(); ++i)
            EXPECT_EQ(w->_NodeYs[i], w->_Tops[i]);
    }
    // Two sources with a force do kick, and the stored surface already carries the waves.
    Water* w = MakeWater();
    w->_IdleWaveNum = 2;
    w->_IdleWaveForce = 0.05f;
    w->_IdleWavesSpeed = 10;
    ASSERT_TRUE(w->Build());
    float moved = 0;
    for (size_t i = 0; i < w->_NodeYs.size(); ++i)
        moved += std::abs(w->_NodeYs[i] - w->_Tops[i]);
    EXPECT_GT(moved, 0.01f);
}

TEST_F(WaterTest, ADomeKeepsItsShapeUnderItsWavesAndASplash) {
    // Waves spread between neighbours as offsets from the rest shape: spreading the raw heights would
    // pull a dome of water flat, step by step, into stairs.
    MakeCamera(0);
    Water* w = MakeWater(WaterShape::TopEllipse, 60, {12, 4.6f});
    w->_IdleWaveNum = 2;
    w->_IdleWaveForce = 0.004f;
    w->_IdleWavesSpeed = 6;
    ASSERT_TRUE(w->Build());
    w->Splash(1.5f, {0, -20});
    Steps(50 * 10);
    float worst = 0;
    for (size_t i = 0; i < w->_NodeYs.size(); ++i)
        worst = std::max(worst, std::abs(w->_NodeYs[i] - w->_Tops[i]));
    EXPECT_LT(worst, 0.1f) << "the dome is 4.6 high in the middle and 0 at its ends";
    EXPECT_GT(worst, 0.0f) << "and still moves";
}

TEST_F(WaterTest, SplashHalfwayBetweenNodesGoesToTheEvenOne) {
    Water* w = MakeWater(); // nodes 0.5 apart from -5
    ASSERT_TRUE(w->Build());
    for (auto [x, node] : {std::pair{-4.75f, 0}, std::pair{-4.25f, 2}, std::pair{-3.75f, 2},
                           std::pair{0.25f, 10}, std::pair{0.75f, 12}}) {
        std::fill(w->_Velocities.begin(), w->_Velocities.end(), 0.0f);
        w->Splash(x, {0, -10});
        for (int i = 0; i < 21; ++i)
            EXPECT_EQ(w->_Velocities[size_t(i)] != 0, i == node) << "x " << x << " node " << i;
    }
    // vy = clamp(-1, -1.5, 1.5): the impulse is 0.8 * vy + 0.2 * |vx|.
    EXPECT_FLOAT_EQ(w->_Velocities[12], -0.8f);
    std::fill(w->_Velocities.begin(), w->_Velocities.end(), 0.0f);
    w->Splash(6, {0, -10}); // outside the nodes
    for (float v : w->_Velocities)
        EXPECT_EQ(v, 0);
    w->_Type = WaterType::Animation;
    w->Splash(0, {0, -10});
    for (float v : w->_Velocities)
        EXPECT_EQ(v, 0);
}

TEST_F(WaterTest, CarCrossingADetectorSplashesTheSameInAndOut) {
    Water* w = MakeWater();
    w->_Tension = 0;
    w->_Damping = 0;
    w->_Spread = 0;
    ASSERT_TRUE(w->Build());
    Object* car = Object::Create("Car");
    car->SetTag("PlayerCar");
    car->GetTransform().SetPosition(eng::Vector2{0.25f, 4});
    auto* body = car->AddComponent<eng::Rigidbody2D>();
    body->SetGravityScale(0);
    body->SetVelocity({0, -10});
    car->AddComponent<eng::CircleCollider2D>()->SetRadius(0.1f);
    Steps(25); // down through the detector at x 0.25: in and out
    float kicked = w->_Velocities[10];
    EXPECT_NEAR(kicked, 2 * -0.8f, 1e-3f); // entering and leaving each kick once, alike
    for (int i = 0; i < 21; ++i) {
        if (i == 10) continue;
        EXPECT_EQ(w->_Velocities[size_t(i)], 0) << i;
    }
}

TEST_F(WaterTest, AnObjectWithTwoCollidersIsAdmittedOnceAndReleasedWhenBothLeft) {
    Water* w = MakeWater();
    ASSERT_TRUE(w->Build());
    Object* crate = MakeFloater(0, 2);
    Steps(2);
    EXPECT_EQ(w->FloaterCount(), 1);
    std::vector<eng::BoxCollider2D*> boxes;
    crate->GetComponents(boxes);
    boxes[0]->SetEnabled(false); // one collider leaves: the crate still floats
    Steps(2);
    EXPECT_EQ(w->FloaterCount(), 1);
    boxes[1]->SetEnabled(false);
    Steps(2);
    EXPECT_EQ(w->FloaterCount(), 0);
}

TEST_F(WaterTest, AFloaterDestroyedInTheWaterIsDropped) {
    Water* w = MakeWater();
    ASSERT_TRUE(w->Build());
    Object* crate = MakeFloater(0);
    Steps(2);
    ASSERT_EQ(w->FloaterCount(), 1);
    eng::DestroyImmediate(crate);
    Steps(2);
    EXPECT_EQ(w->FloaterCount(), 0);
}

TEST_F(WaterTest, LiftGrowsLinearlyWithDepth) {
    Water* w = MakeWater(); // rest surface at y 2
    w->_Drag = 0;
    w->_AngularDrag = 0;
    ASSERT_TRUE(w->Build());
    // Bottom of the 1-high box at 1.8: a fifth of the full lift; at 1.75: a quarter; at 1.5: half;
    // at 0.5 (top at or below the surface): all of it.
    std::vector<std::pair<float, float>> cases{
        {1.8f, 0.2f}, {1.75f, 0.25f}, {1.5f, 0.5f}, {0.5f, 1}, {-1, 1}};
    std::vector<Object*> crates;
    for (auto [bottom, share] : cases) {
        Object* c = MakeFloater(bottom);
        c->GetComponent<eng::Rigidbody2D>()->SetGravityScale(1);
        crates.push_back(c);
    }
    // Separate them in x so they do not collide; the box trigger spans -5..5.
    for (size_t i = 0; i < crates.size(); ++i) {
        eng::Vector3 p = crates[i]->GetTransform().Position();
        crates[i]->GetTransform().SetPosition({-4 + 2 * float(i), p.y, 0});
    }
    Steps(1);
    // The bodies now fall under gravity; over one step the lift cancels the given share of it.
    for (auto* c : crates)
        c->GetComponent<eng::Rigidbody2D>()->SetVelocity({0, 0});
    Steps(1);
    for (size_t i = 0; i < crates.size(); ++i) {
        float vy = crates[i]->GetComponent<eng::Rigidbody2D>()->Velocity().y;
        float expected = -9.81f * eng::Time::FixedDeltaTime * (1 - cases[i].second);
        EXPECT_NEAR(vy, expected, 0.02f) << "bottom " << cases[i].first;
    }
    // With `_SinikDepth` the box sinks that far before the lift starts.
    crates[2]->GetComponent<FloatingObject>()->_SinikDepth = 0.5f;
    crates[2]->GetComponent<eng::Rigidbody2D>()->SetVelocity({0, 0});
    crates[2]->GetComponent<eng::Rigidbody2D>()->SetPosition({0, 2});
    Steps(1);
    EXPECT_NEAR(crates[2]->GetComponent<eng::Rigidbody2D>()->Velocity().y, -9.81f * eng::Time::FixedDeltaTime,
                0.02f);
}

// Every splash bursts from the water's one effect, made when the water starts: as many splashes as
// come, each where it falls in, gone after its lifetime, and none of it built in the contact hook.
TEST_F(WaterTest, SplashesBurstWhereTheyFallInFromOneEffectMadeAtStart) {
    Water* w = MakeWater(); // 10 x 4 at the origin: the surface at y 2, a node every 0.5
    w->_Splash = eng::Asset<eng::Template>("Prefabs/Levels/Water/Splash");
    w->_SplashRate = 1;
    ASSERT_TRUE(w->Build());
    EXPECT_EQ(w->SplashEffect(), nullptr) << "made when the water starts, never by the authoring step";
    Steps(1);
    eng::ParticleSystem* effect = w->SplashEffect();
    ASSERT_NE(effect, nullptr);
    const int burst = effect->_Burst;
    ASSERT_GT(burst, 0);
    const size_t children = w->GetTransform().Children().size();
    // Where a splash's particles are, right after it: the node's surface point half a unit down.
    auto splashAt = [&](float x) {
        w->Splash(x, {0, -10});
        return effect->WorldBounds();
    };
    auto near = [](eng::Rect r, float x, float y) {
        return std::abs(r.x + r.w / 2 - x) < 0.05f && std::abs(r.y + r.h / 2 - y) < 0.05f;
    };
    EXPECT_TRUE(near(splashAt(-3), -3, 1.5f));
    // Three more in one step, more than one effect's own cap holds: all of them show.
    splashAt(0);
    splashAt(1.5f);
    eng::Rect all = splashAt(4);
    EXPECT_EQ(effect->ParticleCount(), 4 * burst);
    EXPECT_NEAR(all.x + all.w / 2, 0.5f, 0.05f); // from x -3 to 4
    EXPECT_EQ(w->GetTransform().Children().size(), children);

    // A splash (vertical speed 1 after scaling) lives 0.5 + 4 s; then the next one comes from the
    // same effect, at its own place, and allocates nothing.
    engine.RunFor(4.6f, eng::Time::FixedDeltaTime);
    EXPECT_EQ(effect->ParticleCount(), 0);
    const long long before = eng::HeapCounter::ThisThread();
    eng::Rect again = splashAt(2);
    const long long made = eng::HeapCounter::ThisThread() - before;
    EXPECT_TRUE(near(again, 2, 1.5f));
    EXPECT_EQ(effect->ParticleCount(), burst);
    EXPECT_EQ(w->SplashEffect(), effect);
    EXPECT_EQ(w->GetTransform().Children().size(), children);
    if (eng::HeapCounter::Counting()) {
        EXPECT_EQ(made, 0);
    }
}

TEST_F(WaterTest, EntrySoundHoldersGoAfterTheirClip) {
    Water* w = MakeWater();
    w->_IntoWaterAudio = eng::Asset<eng::AudioClip>(
        eng::AudioClip::FromSamples("plop", 8000, 1, std::vector<float>(800, 0.1f))); // 0.1 s
    ASSERT_TRUE(w->Build());
    // A floater whose own object has no body (its body is the parent's) plays the sound on each
    // contact but is not admitted; no sound holder stays on once its clip has played.
    Object* raft = Object::Create("Raft");
    raft->AddComponent<eng::Rigidbody2D>()->SetGravityScale(0);
    Object* reed = Object::Create("Reed", raft);
    reed->AddComponent<eng::BoxCollider2D>()->SetSize({0.5f, 0.5f});
    reed->AddComponent<FloatingObject>();
    Steps(2);
    auto holders = [&] {
        int n = 0;
        for (eng::Transform* ch : w->GetTransform().Children())
            if (ch->GetObject().Name().starts_with("Audio:") && ch->GetObject().ActiveSelf()) ++n;
        return n;
    };
    EXPECT_EQ(w->FloaterCount(), 0);
    EXPECT_GE(holders(), 1);
    Steps(20);
    EXPECT_EQ(holders(), 0);
}

} // namespace
