// Hook order, frame order, destruction and weak handles.
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

namespace {

// Records the hooks of components in this one list, steps the engine by hand and compares the list
// with the expected order. Tests clear it between phases, so a comparison covers just the hooks
// since then. Destruction is watched through weak handles, because raw pointers from Create and
// AddComponent dangle once the object is gone. The last test leaves the list alone and checks
// transform arithmetic.
std::vector<std::string> g_Calls;

class Recorder : public eng::Component {
public:
    std::string tag = "r";
    void Awake() override { g_Calls.push_back(tag + ".Awake"); }
    void OnEnable() override { g_Calls.push_back(tag + ".OnEnable"); }
    void Start() override { g_Calls.push_back(tag + ".Start"); }
    void FixedUpdate() override { g_Calls.push_back(tag + ".FixedUpdate"); }
    void Update() override { g_Calls.push_back(tag + ".Update"); }
    void LateUpdate() override { g_Calls.push_back(tag + ".LateUpdate"); }
    void OnDisable() override { g_Calls.push_back(tag + ".OnDisable"); }
    void OnDestroy() override { g_Calls.push_back(tag + ".OnDestroy"); }
};

class LifecycleTest : public ::testing::Test {
protected:
    // The list is global, so entries of an earlier test would otherwise still be in it.
    void SetUp() override { g_Calls.clear(); }
    TestEngine engine;
};

TEST_F(LifecycleTest, HooksRunInEngineOrderAcrossAFrame) {
    auto* o = eng::Object::Create("o");
    o->AddComponent<Recorder>();
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    g_Calls.clear();
    // A frame of 0.02 s is exactly one fixed step long, so FixedUpdate appears once.
    engine.Step(1, 0.02f);
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"r.Start", "r.FixedUpdate", "r.Update", "r.LateUpdate"}));
    g_Calls.clear();
    // Disabling first shows that destruction does not repeat OnDisable, that OnDestroy still
    // reaches an inactive object, and that no update hook runs in between.
    o->SetActive(false);
    engine.Engine().Destroy(*o, 0);
    engine.Step();
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"r.OnDisable", "r.OnDestroy"}));
}

TEST_F(LifecycleTest, StartWaitsUntilEveryObjectOfTheFrameIsAwake) {
    auto* a = eng::Object::Create("a");
    a->AddComponent<Recorder>()->tag = "a";
    auto* b = eng::Object::Create("b");
    b->AddComponent<Recorder>()->tag = "b";
    // A frame of 0.001 s is shorter than a fixed step, which keeps FixedUpdate out of the expected
    // list.
    engine.Step(1, 0.001f);
    // Awake runs inside AddComponent, before the tag is set, so both show the default tag.
    std::vector<std::string> expect{"r.Awake", "r.OnEnable", "r.Awake",  "r.OnEnable",   "a.Start",
                                    "b.Start", "a.Update",   "b.Update", "a.LateUpdate", "b.LateUpdate"};
    EXPECT_EQ(g_Calls, expect);
}

TEST_F(LifecycleTest, DestroyWaitsForTheEndOfTheFrameAndEmptiesHandles) {
    auto* o = eng::Object::Create("doomed");
    auto* r = o->AddComponent<Recorder>();
    eng::Ref<eng::Object> handle(o);
    eng::Ref<Recorder> compHandle(r);
    // A delay of 0 still only marks the object; the next Step removes it, and the component goes
    // with it.
    engine.Engine().Destroy(*o, 0);
    EXPECT_TRUE(handle) << "still there until the end of the frame";
    EXPECT_TRUE(handle->IsDestroying());
    engine.Step();
    EXPECT_FALSE(handle);
    EXPECT_FALSE(compHandle);
    EXPECT_EQ(engine.Engine().FindObject("doomed"), nullptr);
}

TEST_F(LifecycleTest, DestroyImmediateTakesChildrenAtOnce) {
    auto* parent = eng::Object::Create("parent");
    auto* child = eng::Object::Create("child", parent);
    child->AddComponent<Recorder>()->tag = "child";
    eng::Ref<eng::Object> childHandle(child);
    // No Step follows: the child and its component must be gone when this call returns. Only the
    // last entry is checked, as other hooks come before OnDestroy.
    engine.Engine().DestroyImmediate(*parent);
    EXPECT_FALSE(childHandle);
    EXPECT_EQ(g_Calls.back(), "child.OnDestroy");
}

TEST_F(LifecycleTest, DelayedDestroyCountsScaledTime) {
    auto* o = eng::Object::Create("later");
    eng::Ref<eng::Object> handle(o);
    engine.Engine().Destroy(*o, 0.5f);
    // 0.45 s falls short of the 0.5 s delay and 0.55 s in total passes it, leaving 0.05 s on
    // either side for frame lengths that do not divide evenly.
    engine.RunFor(0.45f);
    EXPECT_TRUE(handle);
    engine.RunFor(0.1f);
    EXPECT_FALSE(handle);
}

TEST_F(LifecycleTest, FixedStepsCatchUpWithGameTime) {
    auto* o = eng::Object::Create("physics");
    o->AddComponent<Recorder>();
    // A frame of no length gets Start out of the way without adding game time that would count
    // towards the fixed steps below.
    engine.Step(1, 0.0f); // Start
    g_Calls.clear();
    engine.Step(1, 0.1f); // five fixed steps of 0.02 s
    EXPECT_EQ(std::count(g_Calls.begin(), g_Calls.end(), "r.FixedUpdate"), 5);
    g_Calls.clear();
    eng::Time::SetTimeScale(0);
    engine.Step(3, 0.1f);
    EXPECT_EQ(std::count(g_Calls.begin(), g_Calls.end(), "r.FixedUpdate"), 0) << "paused time runs no steps";
    EXPECT_EQ(std::count(g_Calls.begin(), g_Calls.end(), "r.Update"), 3) << "updates still run";
    // The time scale is static and would stay at 0 for later code.
    eng::Time::SetTimeScale(1);
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesChildComponents) {
    auto* parent = eng::Object::Create("parent");
    auto* child = eng::Object::Create("child", parent);
    child->AddComponent<Recorder>()->tag = "c";
    // Start runs here, so its absence after the parent is switched back on shows that it is not
    // run a second time.
    engine.Step(1, 0.001f);
    g_Calls.clear();
    parent->SetActive(false);
    // The child's own flag stays set; only its effective state follows the parent, which is how it
    // comes back without being activated itself.
    EXPECT_FALSE(child->ActiveInHierarchy());
    EXPECT_TRUE(child->ActiveSelf());
    engine.Step(1, 0.001f);
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"c.OnDisable"}));
    g_Calls.clear();
    parent->SetActive(true);
    engine.Step(1, 0.001f);
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"c.OnEnable", "c.Update", "c.LateUpdate"}));
}

TEST(TransformTest, WorldAndLocalConversionsFollowTheParent) {
    TestEngine engine;
    auto* parent = eng::Object::Create("p");
    auto* child = eng::Object::Create("c", parent);
    auto& pt = parent->GetTransform();
    pt.SetPosition({10, 0, 0});
    pt.SetRotation(eng::Quaternion::FromZ(90));
    pt.SetLocalScale({2, 2, 1});
    child->GetTransform().SetLocalPosition({1, 0, 0});
    // Scale, then rotation, then position of the parent apply: (1, 0, 0) becomes (2, 0, 0), turned
    // by 90 degrees (0, 2, 0), and moved (10, 2, 0).
    eng::Vector3 w = child->GetTransform().Position();
    EXPECT_NEAR(w.x, 10, 1e-4);
    EXPECT_NEAR(w.y, 2, 1e-4);
    EXPECT_NEAR(child->GetTransform().Rotation().ZAngle(), 90, 1e-3);
    // Re-parenting keeps the world pose when asked to.
    child->GetTransform().SetParent(nullptr, true);
    EXPECT_NEAR(child->GetTransform().Position().y, 2, 1e-4);
    // Without a parent, local and world position are the same.
    EXPECT_NEAR(child->GetTransform().LocalPosition().y, 2, 1e-4);
}

} // namespace
