// Ropes and chains on the real link templates and physics: how chains are laid, tied, removed and
// pooled; cutting with its limits; a line-drawn chain split in two; breaking; climbing.
#include "engine/core/Layers.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Renderer.h"
#include "game/car/PlayerControl.h"
#include "game/core/App.h"
#include "game/levels/ropes/Breakable.h"
#include "game/levels/ropes/RopeControl.h"
#include "game/levels/ropes/RopeCutter.h"
#include "game/levels/ropes/RuntimeRope.h"
#include "game/levels/ropes/UseLineRenderer.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

// Builds chains from the real link templates and checks their links, joints, pool and traced
// sounds or log lines after cutting, breaking, removal and climbing. A test usually gets a rope
// from MakeRope, calls CreateChains, and reads the links back as children of the chains holder. It
// then acts on them through the cutter, a Breakable or the climber, sometimes by simulated input
// and sometimes by calling the component directly, and steps the engine before looking at the
// result. The climbing tests extend the same fixture with ground, a hanging rope and a climber
// already holding it.
constexpr const char* RopeLink = "Prefabs/Levels/Ropes/RopeLink";
constexpr const char* BreakableLink = "Prefabs/Levels/Ropes/BreakableLink";

// Gives each test its own engine, with the App and a main camera in place before any rope is made.
class Ropes : public ::testing::Test {
protected:
    void SetUp() override {
        App::Instance();
        eng::Object* cam = eng::Object::Create("Main Camera");
        cam->SetTag("MainCamera");
        // Touches are given in normalized screen coordinates, so this position and size decide
        // which world points a finger crosses. Changing either moves the path of the swipe test.
        cam->GetTransform().SetPosition({0, 3, -10});
        cam->AddComponent<eng::Camera>()->_OrthographicSize = 6;
    }

    static eng::Object* Point(const std::string& name, eng::Vector2 at, eng::Object* parent = nullptr) {
        eng::Object* p = eng::Object::Create(name, parent);
        p->GetTransform().SetPosition({at.x, at.y, 0});
        return p;
    }
    /// A rope between two new points, set up by `configure` before it wakes.
    RuntimeRope* MakeRope(eng::Vector2 a, eng::Vector2 b,
                          const std::function<void(RuntimeRope&)>& configure = {},
                          const char* link = RopeLink) {
        eng::Object* o = eng::Object::Create("Rope");
        // Kept inactive while it is filled in, so that the component first wakes with its
        // template, points and delay set.
        o->SetActive(false);
        auto* rope = o->AddComponent<RuntimeRope>();
        rope->chainObject = eng::Asset<eng::Template>(std::string(link));
        rope->pointA = Point("A", a);
        rope->pointB = Point("B", b);
        // With no delay the whole chain is laid within CreateChains, which lets tests read the
        // links right after the call. It is set before configure runs, so a test can still choose
        // a chain that grows over time.
        rope->delay = 0;
        if (configure) configure(*rope);
        o->SetActive(true);
        return rope;
    }
    // Returns the links in child order, which is the order from A to B. The result is a snapshot,
    // so indices into it stay the same even if a cut later moves a link to another parent. A null
    // holder gives an empty list.
    static std::vector<eng::Object*> Links(eng::Object* holder) {
        std::vector<eng::Object*> out;
        if (holder)
            for (eng::Transform* t : holder->GetTransform().Children())
                out.push_back(&t->GetObject());
        return out;
    }
    // Objects already marked for destruction are left out, since they can still be listed until
    // the engine gets round to removing them.
    static int RootsNamed(const std::string& name) {
        int n = 0;
        eng::Engine::Get().ForEachObject([&](eng::Object& o) {
            if (!o.Parent() && o.Name() == name && !o.IsDestroying()) ++n;
        });
        return n;
    }
    // More than one joint on an anchor point means that a rope was tied to it twice.
    static int DistanceJoints(eng::Object& point) {
        std::vector<eng::DistanceJoint2D*> joints;
        point.GetComponents(joints);
        return int(joints.size());
    }
    // The body a point holds, or null when the point has no joint or its joint is disabled; both
    // count as untied.
    static eng::Rigidbody2D* Tied(eng::Object& point) {
        auto* joint = point.GetComponent<eng::DistanceJoint2D>();
        return joint && joint->Enabled() ? joint->ConnectedBody() : nullptr;
    }
    // An object without a renderer counts as hidden.
    static bool Shown(eng::Object& o) {
        auto* r = o.GetComponent<eng::Renderer>();
        return r && r->Enabled();
    }
    // The object must have a collider, as the result is used unchecked.
    static bool IsTrigger(eng::Object& o) { return o.GetComponent<eng::Collider2D>()->IsTrigger(); }

    TestEngine engine;
};

// k <= d / (1.9 e) < k + 1 gives k + 1 links, d / k apart, the first at A and the last at B.
TEST_F(Ropes, AChainHasOneLinkMoreThanWholeSpacingsFitAndIsEvenlySpaced) {
    const float e = 0.18f; // half the drawn width of the rope link
    // The cases run from the shortest chain of two links to one whose length is exactly 24
    // spacings, where rounding could easily cost a link.
    for (auto [k, fraction] : {std::pair{1, 0.5f}, {3, 0.2f}, {10, 0.9f}, {24, 0.0f}}) {
        // For k = 3 and fraction 0.2, d = 3.2 * 1.9 * 0.18 = 1.0944, which must give 4 links
        // 0.3648 apart.
        const float d = (float(k) + fraction) * 1.9f * e;
        // The direction (0.6, -0.8) has length 1, so the points are exactly d apart while the rope
        // still slants.
        RuntimeRope* rope = MakeRope({-2, 6}, {-2 + d * 0.6f, 6 - d * 0.8f});
        rope->CreateChains();
        std::vector<eng::Object*> links = Links(rope->ChainsHolder());
        ASSERT_EQ(int(links.size()), k + 1) << "d = " << d;
        EXPECT_EQ(links.front()->Name(), "chain 1");
        EXPECT_EQ(links.back()->Name(), "chain " + std::to_string(k + 1));
        EXPECT_NEAR(eng::Vector2::Distance(links.front()->GetTransform().Position().XY(), {-2, 6}), 0, 1e-4f);
        EXPECT_NEAR(eng::Vector2::Distance(links.back()->GetTransform().Position().XY(),
                                           rope->pointB->GetTransform().Position().XY()),
                    0, 1e-3f);
        for (size_t i = 1; i < links.size(); ++i)
            EXPECT_NEAR(eng::Vector3::Distance(links[i - 1]->GetTransform().Position(),
                                               links[i]->GetTransform().Position()),
                        d / float(k), 1e-3f)
                << "between links " << i << " and " << i + 1 << " of " << k + 1;
        rope->RemoveChains();
    }
}

TEST_F(Ropes, APathOfThreePointsGivesThreeChainsClosedOrTwoOpen) {
    for (bool closed : {true, false}) {
        eng::Object* o = eng::Object::Create("Path");
        o->SetActive(false);
        auto* rope = o->AddComponent<RuntimeRope>();
        rope->chainObject = eng::Asset<eng::Template>(std::string(RopeLink));
        rope->delay = 0;
        rope->connectEndPoints = closed;
        eng::Object* holder = eng::Object::Create("Points");
        // The order of creation is the order along the path, because the points are taken as
        // children of the holder.
        Point("P0", {-3, 6}, holder);
        Point("P1", {0, 3}, holder);
        Point("P2", {-4, 2}, holder);
        rope->pointsHolder = holder;
        o->SetActive(true);
        rope->CreateChains();
        // Each pair of neighbours gets its own holder: P0 to P1 and P1 to P2, plus P2 to P0 when
        // closed.
        EXPECT_EQ(RootsNamed("Chains Holder"), closed ? 3 : 2);
        // The last pair is kept: the closing chain runs from the last point to the first.
        EXPECT_EQ(rope->pointA->Name(), closed ? "P2" : "P1");
        EXPECT_EQ(rope->pointB->Name(), closed ? "P0" : "P2");
        rope->RemoveChains();
        engine.Step(1);
        EXPECT_EQ(RootsNamed("Chains Holder"), 0);
    }
}

// Two points closer than two spacings: the second link is the last, and it must still be tied to B.
TEST_F(Ropes, ATwoLinkChainIsTiedAtBothEndsAndHangsBetweenThem) {
    // One spacing is 1.9 * 0.18 = 0.342, and 0.5 / 0.342 is about 1.46, so one whole spacing fits
    // and two links are laid.
    RuntimeRope* rope = MakeRope({0, 5}, {0.5f, 5});
    rope->CreateChains();
    std::vector<eng::Object*> links = Links(rope->ChainsHolder());
    ASSERT_EQ(links.size(), 2u);
    EXPECT_EQ(Tied(*rope->pointA), links[0]->GetComponent<eng::Rigidbody2D>());
    EXPECT_EQ(Tied(*rope->pointB), links[1]->GetComponent<eng::Rigidbody2D>());
    // A link's hinge connects it to the link before it. The first link has none before it and
    // hangs from the distance joint on A instead.
    auto* hinge = links[1]->GetComponent<eng::HingeJoint2D>();
    ASSERT_NE(hinge, nullptr);
    EXPECT_EQ(hinge->ConnectedBody(), links[0]->GetComponent<eng::Rigidbody2D>());
    EXPECT_EQ(links[0]->GetComponent<eng::HingeJoint2D>(), nullptr);
    // Time for gravity to act: without the tie to B the second link would swing down below A.
    engine.RunFor(2);
    EXPECT_NEAR(links[1]->GetTransform().Position().x, 0.5f, 0.05f);
    EXPECT_NEAR(links[1]->GetTransform().Position().y, 5, 0.05f);
}

TEST_F(Ropes, PointsCloserThanOneSpacingGiveOneLinkAndAWarning) {
    // 0.2 is less than the spacing of 0.342, so no whole spacing fits and a single link remains.
    RuntimeRope* rope = MakeRope({0, 5}, {0.2f, 5});
    rope->CreateChains();
    EXPECT_EQ(Links(rope->ChainsHolder()).size(), 1u);
    EXPECT_TRUE(engine.Traced("log", "Distance from pointA to pointB is very small, increase distance"));
}

TEST_F(Ropes, MissingOrEqualPointsAndAMissingTemplateBuildNothing) {
    RuntimeRope* rope = MakeRope({0, 5}, {3, 5});
    // Keeps the object at hand while the rope's reference to it is cleared, so that it can be put
    // back for the last case.
    eng::Object* b = rope->pointB.Get();
    rope->pointB = nullptr;
    rope->CreateChains();
    rope->pointB = rope->pointA;
    rope->CreateChains();
    rope->pointB = b;
    rope->chainObject = eng::Asset<eng::Template>(std::string("Prefabs/Levels/Ropes/NoSuchLink"));
    rope->CreateChains();
    // Checked once after all three attempts: each must give up before it creates a holder.
    EXPECT_EQ(RootsNamed("Chains Holder"), 0);
    EXPECT_TRUE(engine.Traced("log", "PointB Isn't Assigned"));
    EXPECT_TRUE(engine.Traced("log", "Same Object Is Assigned For Both PointA and PointB"));
    EXPECT_TRUE(engine.Traced("log", "Chain Object Isn't Assigned"));
}

// C builds once: pressing it again while the chains are up adds neither chains nor anchor joints,
// and R takes every chain down, back into the pool.
TEST_F(Ropes, CBuildsOnlyWhileNoChainsAreUpAndRRemovesThemAll) {
    // 6 / 0.342 is about 17.5, so 18 links are laid one after another with a pause between them.
    // The repeated presses can thus arrive while the chain is still growing, when a second build
    // would be easiest to start by mistake.
    RuntimeRope* rope = MakeRope({-3, 6}, {3, 6}, [](RuntimeRope& r) { r.delay = 0.01f; });
    // Taken before the first build and compared at the end, so both builds must be served by links
    // the pool already had.
    const int made = rope->Builder().Pool()->Created();
    for (int press = 0; press < 3; ++press) {
        engine.PressKey("C");
        engine.Step(3);
    }
    engine.RunFor(1);
    EXPECT_EQ(RootsNamed("Chains Holder"), 1);
    EXPECT_EQ(DistanceJoints(*rope->pointA), 1);
    EXPECT_EQ(DistanceJoints(*rope->pointB), 1);
    engine.PressKey("R");
    engine.Step(3);
    EXPECT_EQ(RootsNamed("Chains Holder"), 0);
    EXPECT_EQ(Tied(*rope->pointA), nullptr);
    EXPECT_EQ(Tied(*rope->pointB), nullptr);
    engine.PressKey("C");
    engine.RunFor(1);
    EXPECT_EQ(RootsNamed("Chains Holder"), 1);
    // Building again must not stack a second joint on the point next to the one from the first
    // build.
    EXPECT_EQ(DistanceJoints(*rope->pointA), 1);
    EXPECT_NE(Tied(*rope->pointB), nullptr);
    EXPECT_EQ(rope->Builder().Pool()->Created(), made);
}

TEST_F(Ropes, RemovingAChainStillGrowingStopsIt) {
    // At 0.05 s a link, 18 links need about 0.9 s, so five steps leave the chain unfinished.
    RuntimeRope* rope = MakeRope({-3, 6}, {3, 6}, [](RuntimeRope& r) { r.delay = 0.05f; });
    rope->CreateChains();
    engine.Step(5);
    rope->RemoveChains();
    // Longer than the growth had left, so a build that was not stopped would have laid its
    // remaining links by now.
    engine.RunFor(1);
    EXPECT_EQ(RootsNamed("Chains Holder"), 0);
    // A link in use is an active one. Any link laid after the removal would be counted here even
    // if no holder were left.
    int inUse = 0;
    for (const auto& link : rope->Builder().Pool()->Objects())
        if (link && link->ActiveSelf()) ++inUse;
    EXPECT_EQ(inUse, 0);
}

/// Holds a finger down so the cutter counts as pressed, and returns the cutter.
RopeCutter* MakeCutter(TestEngine& engine, const std::function<void(RopeCutter&)>& configure) {
    eng::Object* o = eng::Instantiate(std::string("Prefabs/Levels/Ropes/RopeCutter"));
    auto* cutter = o->GetComponent<RopeCutter>();
    if (configure) configure(*cutter);
    // Awake is called by hand after configure, so that it runs with the limits the test has set.
    cutter->Awake();
    // The finger stays where it is. Tests using this cutter report a crossed link by calling
    // OnTriggerExit2D themselves, which picks the exact link to cut.
    engine.TouchDown(0.1f, 0.9f);
    engine.Step(2);
    return cutter;
}

TEST_F(Ropes, ACutWithinAFifthOfASecondOfTheLastIsIgnored) {
    RuntimeRope* rope = MakeRope({-3, 6}, {3, 6});
    rope->CreateChains();
    RopeCutter* cutter = MakeCutter(engine, {});
    std::vector<eng::Object*> links = Links(rope->ChainsHolder());
    // Must not be asked about the first link, which has no hinge.
    auto hingeOn = [](eng::Object* l) { return l->GetComponent<eng::HingeJoint2D>()->Enabled(); };
    cutter->OnTriggerExit2D(*links[4]->GetComponent<eng::Collider2D>());
    // Three steps are still within the fifth of a second, so the cut on link 8 must be refused.
    engine.Step(3);
    cutter->OnTriggerExit2D(*links[8]->GetComponent<eng::Collider2D>());
    EXPECT_FALSE(hingeOn(links[4]));
    EXPECT_TRUE(hingeOn(links[8]));
    EXPECT_FALSE(Shown(*links[4]));
    EXPECT_TRUE(IsTrigger(*links[4]));
    // Now the pause has passed, and the same call on the same link succeeds, which shows that
    // timing alone had refused it.
    engine.RunFor(0.25f);
    cutter->OnTriggerExit2D(*links[8]->GetComponent<eng::Collider2D>());
    EXPECT_FALSE(hingeOn(links[8]));
    EXPECT_TRUE(engine.Traced("sound", "rope_cut"));
}

TEST_F(Ropes, CutLimitsRefuseTheThirdCutOfAPartAndCutsBeyondTheTotal) {
    struct Case {
        bool perPart;
        int maxPerPart;
        bool total;
        int maxTotal;
        int expectedCuts;
    };
    // The first case allows two cuts per part and ignores its total of 5, the second allows one
    // cut in total, and the third has both limits switched off, so its four attempts succeed.
    for (Case c : {Case{true, 2, false, 5, 2}, Case{false, 2, true, 1, 1}, Case{false, 2, false, 1, 4}}) {
        RuntimeRope* rope = MakeRope({-3, 6}, {3, 6});
        rope->CreateChains();
        RopeCutter* cutter = MakeCutter(engine, [c](RopeCutter& r) {
            r.limitCutPerObject = c.perPart;
            r.maxCutPerObject = c.maxPerPart;
            r.limitCutCount = c.total;
            r.maxCutCount = c.maxTotal;
        });
        std::vector<eng::Object*> links = Links(rope->ChainsHolder());
        int cuts = 0;
        for (int i : {3, 6, 9, 12}) {
            cutter->OnTriggerExit2D(*links[size_t(i)]->GetComponent<eng::Collider2D>());
            // Longer than the pause required between cuts, so a refused cut can be blamed on the
            // limits.
            engine.RunFor(0.3f);
            if (!links[size_t(i)]->GetComponent<eng::HingeJoint2D>()->Enabled()) ++cuts;
        }
        EXPECT_EQ(cuts, c.expectedCuts) << c.perPart << " " << c.total;
        // The finger is lifted and the rope and cutter removed, so the next case starts with a
        // fresh press and counts from nothing.
        engine.TouchUp(0.1f, 0.9f);
        rope->RemoveChains();
        eng::Destroy(&cutter->GetObject());
        engine.Step(2);
    }
}

// A real swipe: the finger goes down beside the rope and crosses it.
TEST_F(Ropes, ASwipeAcrossARopeCutsItThroughTheCutter) {
    // Left loose at B, the rope hangs straight down at x = 0, halfway across the view, where the
    // swipe passes from 0.3 to 0.7.
    RuntimeRope* rope = MakeRope({0, 8}, {0, 2}, [](RuntimeRope& r) { r.connectToB = false; });
    rope->CreateChains();
    eng::Instantiate(std::string("Prefabs/Levels/Ropes/RopeCutter"));
    // Long enough for the rope to come to rest and fall asleep.
    engine.RunFor(6);
    engine.TouchDown(0.3f, 0.45f);
    // Moves in small strides with a step after each, so that physics sees the finger enter a link
    // and leave it rather than jump across.
    for (float x = 0.3f; x < 0.7f; x += 0.02f) {
        engine.TouchMove(x, 0.45f);
        engine.Step(1);
    }
    engine.TouchUp(0.7f, 0.45f);
    engine.Step(2);
    EXPECT_TRUE(engine.Traced("sound", "rope_cut"));
    int cut = 0;
    // The first link has no hinge, hence the check for null.
    for (eng::Object* l : Links(rope->ChainsHolder()))
        if (auto* h = l->GetComponent<eng::HingeJoint2D>(); h && !h->Enabled()) ++cut;
    // The first crossing cuts; the part falling away may meet the finger again later.
    EXPECT_GE(cut, 1);
}

TEST_F(Ropes, CuttingALineDrawnChainLeavesTwoLinesWithTheTextureDensityKept) {
    RuntimeRope* rope = MakeRope({-4, 6}, {4, 6}, [](RuntimeRope& r) {
        r.useLineRenderer = true;
        r.ropeMat = eng::Asset<eng::Texture>(std::string("Textures/Ropes/RopeLine"));
    });
    rope->CreateChains();
    engine.Step(1);
    eng::Object* holder = rope->ChainsHolder();
    auto* line = holder->GetComponent<UseLineRenderer>();
    ASSERT_NE(line, nullptr);
    const int total = line->LinkCount();
    // Texture repeats per link. Each half must keep this ratio, or the rope's pattern would
    // stretch or shrink at the moment of the cut.
    const float density = line->EffectiveTextureScale() / float(total);
    RopeCutter* cutter = MakeCutter(engine, {});
    eng::Object* cutLink = Links(holder)[size_t(total / 2)];
    cutter->OnTriggerExit2D(*cutLink->GetComponent<eng::Collider2D>());
    engine.Step(1);
    UseLineRenderer* rest = nullptr;
    // The split creates the second line on an object of its own, which can be found only by its
    // name.
    eng::Engine::Get().ForEachObject([&](eng::Object& o) {
        if (o.Name() == "new part") rest = o.GetComponent<UseLineRenderer>();
    });
    ASSERT_NE(rest, nullptr);
    EXPECT_EQ(line->LinkCount(), total / 2);
    // The cut link belongs to neither half: with 24 links, the one at index 12 is cut, 12 stay on
    // the old line and 11 go to the new one.
    EXPECT_EQ(rest->LinkCount(), total - total / 2 - 1);
    EXPECT_NEAR(line->EffectiveTextureScale() / float(line->LinkCount()), density, 1e-4f);
    EXPECT_NEAR(rest->EffectiveTextureScale() / float(rest->LinkCount()), density, 1e-4f);
    // Checks that the computed scale has also reached the renderer that draws the line.
    EXPECT_NEAR(line->Line()->_TextureScale.x, line->EffectiveTextureScale(), 1e-4f);
    EXPECT_NEAR(rest->Line()->_TextureScale.x, rest->EffectiveTextureScale(), 1e-4f);
    ASSERT_NE(cutLink->Parent(), nullptr);
    EXPECT_EQ(cutLink->Parent()->Name(), "Broken Chains Holder");
    EXPECT_FALSE(Shown(*cutLink));
    EXPECT_TRUE(IsTrigger(*cutLink));
}

// A link cut and hidden goes back to the pool as the template made it, so the next chain built
// from the pool has no hidden trigger in it.
TEST_F(Ropes, APooledLinkReusedAfterACutComesBackReset) {
    RuntimeRope* rope = MakeRope({-3, 6}, {3, 6});
    rope->CreateChains();
    RopeCutter* cutter = MakeCutter(engine, {});
    for (int i : {3, 9}) {
        cutter->OnTriggerExit2D(*Links(rope->ChainsHolder())[size_t(i)]->GetComponent<eng::Collider2D>());
        engine.RunFor(0.3f);
    }
    // Read after the cuts and before the rebuild, so that equality at the end proves the second
    // chain reused pooled links.
    const int made = rope->Builder().Pool()->Created();
    rope->RemoveChains();
    engine.Step(2);
    rope->CreateChains();
    engine.Step(1);
    std::vector<eng::Object*> links = Links(rope->ChainsHolder());
    ASSERT_GT(links.size(), 4u);
    // Leaves out the two end links and checks those between them.
    for (size_t i = 1; i + 1 < links.size(); ++i) {
        EXPECT_FALSE(IsTrigger(*links[i])) << links[i]->Name();
        EXPECT_TRUE(Shown(*links[i])) << links[i]->Name();
        std::vector<eng::HingeJoint2D*> hinges;
        links[i]->GetComponents(hinges);
        // The second link is expected to carry two hinges and the other inner links one. A higher
        // count would mean a hinge left over from the link's earlier use.
        ASSERT_EQ(hinges.size(), i == 1 ? 2u : 1u) << links[i]->Name();
        EXPECT_TRUE(hinges.front()->Enabled()) << links[i]->Name();
    }
    EXPECT_EQ(rope->Builder().Pool()->Created(), made);
}

TEST_F(Ropes, ABreakableLinkHoldsForItsFirstSecondAndThenBreaksOnce) {
    RuntimeRope* rope = MakeRope({-3, 6}, {3, 6}, {}, BreakableLink);
    rope->CreateChains();
    std::vector<eng::Object*> links = Links(rope->ChainsHolder());
    // Only one link checks itself, so the shared count shows its breaks alone.
    for (eng::Object* l : links)
        if (auto* b = l->GetComponent<Breakable>()) b->SetEnabled(false);
    auto* breakable = links[5]->GetComponent<Breakable>();
    breakable->limitBreakCount = true;
    breakable->maxBreakCount = 5;
    // Enabled after the limit is set, and as the sole link that checks itself.
    breakable->SetEnabled(true);
    ASSERT_NE(breakable, nullptr);
    // Bent and pulled away from the next link at once, every step.
    auto yank = [&] {
        // Applied again before every step, because the joints pull the links back together in
        // between.
        links[5]->GetTransform().SetAngle(80);
        links[6]->GetTransform().SetPosition(links[5]->GetTransform().Position() + eng::Vector3{0, 2, 0});
    };
    // These 40 steps stay inside the first second, when even a violent pull must not break the
    // link. The loop after it allows up to 30 more, enough to pass that second, and stops at the
    // break.
    for (int i = 0; i < 40; ++i) {
        yank();
        engine.Step(1);
    }
    EXPECT_FALSE(breakable->Broken()) << "broke in its first second";
    EXPECT_TRUE(links[5]->GetComponent<eng::HingeJoint2D>()->Enabled());
    for (int i = 0; i < 30 && !breakable->Broken(); ++i) {
        yank();
        engine.Step(1);
    }
    EXPECT_TRUE(breakable->Broken());
    EXPECT_FALSE(links[5]->GetComponent<eng::HingeJoint2D>()->Enabled());
    // Both tests failed in the same step, yet the chain counts one break.
    EXPECT_EQ(links[2]->GetComponent<Breakable>()->breakCount, 1);
    EXPECT_EQ(engine.CountTraced("sound", "chain_break"), 1);
}

// Starts each test with the climber holding the middle of a free-hanging rope above flat ground at
// y = 0.
class Climbing : public Ropes {
protected:
    void SetUp() override {
        Ropes::SetUp();
        eng::Object* ground = eng::Object::Create("Ground");
        ground->SetLayer(eng::Layers::NameToLayer("Terrain"));
        ground->AddComponent<eng::EdgeCollider2D>()->SetPoints({{-20, 0}, {20, 0}});
        // 4 / 0.342 is about 11.7, so the rope has 12 links and the climber starts on index 6.
        rope = MakeRope({0, 7}, {0, 3}, [](RuntimeRope& r) { r.connectToB = false; });
        rope->CreateChains();
        climber = eng::Instantiate(std::string("Prefabs/Levels/Ropes/Climber"));
        climber->GetTransform().SetPosition({0, 1, 0});
        engine.RunFor(0.5f);
        control = climber->GetComponent<RopeControl>();
        links = Links(rope->ChainsHolder());
        // The climber has had half a second to settle on the ground, so the flag is cleared by
        // hand to make the grab count as one from the air.
        climber->GetComponent<PlayerControl>()->grounded = false;
        // A fatal failure during SetUp keeps the test body from running, so the tests can rely on
        // the climber being on the rope.
        ASSERT_TRUE(control->Grab(*links[links.size() / 2]));
    }
    void Hold(const char* key, float seconds) {
        engine.KeyDown(key);
        engine.RunFor(seconds);
        engine.KeyUp(key);
        // One more step lets the release of the key be noticed before the test looks at the
        // climber.
        engine.Step(1);
    }
    RuntimeRope* rope = nullptr;
    eng::Object* climber = nullptr;
    RopeControl* control = nullptr;
    std::vector<eng::Object*> links;
};

TEST_F(Climbing, TheClimberCannotClimbAboveTheSecondLink) {
    // Far longer than the climb from the middle takes, so the climber is held back by the limit
    // and not by lack of time.
    Hold("Up", 3);
    EXPECT_TRUE(control->OnRope());
    EXPECT_EQ(control->LinkIndex(), 1);
    EXPECT_NEAR(climber->GetTransform().Position().y, links[1]->GetTransform().Position().y, 0.05f);
}

TEST_F(Climbing, AtTheLowestLinkDownLetsGoAndTheClimberLands) {
    Hold("Down", 3);
    EXPECT_FALSE(control->OnRope());
    // Letting go must also leave the climber at the root, no longer the child of any object.
    EXPECT_EQ(climber->Parent(), nullptr);
    engine.RunFor(2);
    EXPECT_NEAR(climber->GetTransform().Position().y, 0.55f, 0.15f) << "it should stand on the ground";
    EXPECT_TRUE(climber->GetComponent<PlayerControl>()->Enabled());
}

TEST_F(Climbing, TheClimberDoesNotClimbOntoACutLinkAndDropsOffBelowOne) {
    int index = control->LinkIndex();
    // The hinge is switched off directly, without the cutter, so the link stays visible and solid
    // and the disabled hinge alone has to stop the climber.
    links[size_t(index - 1)]->GetComponent<eng::HingeJoint2D>()->SetEnabled(false);
    Hold("Up", 0.5f);
    EXPECT_EQ(control->LinkIndex(), index);
    links[size_t(index + 1)]->GetComponent<eng::HingeJoint2D>()->SetEnabled(false);
    // With the next link down cut as well, moving down must release the climber instead of placing
    // it on that link.
    Hold("Down", 0.2f);
    EXPECT_FALSE(control->OnRope());
}

TEST_F(Climbing, JumpLetsGoAndTheClimberCannotHangAgainAtOnce) {
    engine.PressKey("Space");
    engine.Step(2);
    EXPECT_FALSE(control->OnRope());
    // Refused although the link is intact, because too little time has passed since the jump.
    EXPECT_FALSE(control->Grab(*links[2]));
    // Away from the rope, so it does not catch it again by itself meanwhile.
    climber->GetTransform().SetPosition({6, 1, 0});
    engine.RunFor(0.5f);
    // The climber has landed at x = 6 by now. The grab is then expected to succeed from there, so
    // the wait is what makes the difference, not the distance to the link.
    climber->GetComponent<PlayerControl>()->grounded = false;
    EXPECT_TRUE(control->Grab(*links[2]));
}

} // namespace
