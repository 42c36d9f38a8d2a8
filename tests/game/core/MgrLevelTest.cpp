// Scene changes through the real scene loader: every load mode in both asset types, the busy flag,
// the white overlay, listeners, timed calls across a switch and failed bundle downloads.
#include "engine/bundle/BundleCache.h"
#include "engine/bundle/SceneBundle.h"
#include "engine/core/Files.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/MgrTool.h"
#include "tests/game/core/SceneChangeFixture.h"

#include <filesystem>
#include <tuple>
#include <vector>

namespace {

using MgrLevelTest = SceneChangeFixture;

// A refused request leaves nothing behind: LoadRequested has been raised once, for demo_b, and
// SceneName still holds the first name although splash was asked for later.
TEST_F(MgrLevelTest, SecondRequestInTheSameFrameIsRefused) {
    int requested = 0;
    level->LoadRequested.Add([&](const std::string&) { ++requested; });
    EXPECT_TRUE(level->LoadScene("demo_b", 0.1f, LoadMode::LoadingFadeAsync));
    EXPECT_FALSE(level->LoadScene("splash", 0, LoadMode::Default));
    EXPECT_EQ(requested, 1);
    EXPECT_EQ(level->SceneName(), "demo_b");

    ASSERT_TRUE(Settle("demo_b"));
    // The extra second gives a wrongly queued second request time to show itself. The traced
    // counts below then prove that Loading and demo_b were loaded once each and splash not at all.
    RunFor(1.0f);
    EXPECT_EQ(Active(), "demo_b");
    EXPECT_EQ(engine->CountTraced("load-requested"), 1);
    EXPECT_EQ(engine->CountTraced("scene-loaded", "Loading"), 1);
    EXPECT_EQ(engine->CountTraced("scene-loaded", "demo_b"), 1);
    EXPECT_FALSE(engine->Traced("scene-loaded", "splash"));
}

// What each mode does in each asset type: passes through "Loading", the destination comes from its
// bundle, the screen was covered on the way, and whether it is still covered once the change is over.
struct ModeCase {
    LoadMode mode;
    AssetType assets;
    bool viaLoading, fromBundle, fades, endsCovered;
};

// GoogleTest finds PrintTo through the argument's namespace, so it has to stay beside ModeCase;
// without it a failing case would be printed as raw bytes.
void PrintTo(const ModeCase& c, std::ostream* os) {
    *os << int(c.mode) << (c.assets == AssetType::Bundle ? "/Bundle" : "/Resource");
}

class LoadModeTest : public SceneChangeFixture, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(LoadModeTest, ReachesTheDestinationTheWayItsModeSays) {
    const ModeCase& c = GetParam();
    if (c.assets == AssetType::Bundle) UseBundles();
    float maxAlpha = 0;
    ASSERT_TRUE(level->LoadScene("demo_b", 0.2f, c.mode));
    // The predicate is also the probe: whenever it is evaluated it records the highest overlay
    // alpha so far, so a cover that has come and gone before the end is still noticed.
    ASSERT_TRUE(RunUntil([&] {
        maxAlpha = std::max(maxAlpha, Alpha());
        // Arrival and release are separate events. The cached modes can drop the busy flag while
        // Loading is still active, so neither condition alone means that the change is over.
        return Active() == "demo_b" && !level->Busy();
    }));
    // Lets a fade that is still running finish, so the alpha compared below is the resting value
    // and not one from the middle of a fade.
    RunFor(1.5f);
    EXPECT_EQ(Active(), "demo_b");
    EXPECT_EQ(engine->Traced("scene-loaded", "Loading"), c.viaLoading);
    EXPECT_EQ(Present("From Bundle"), c.fromBundle);
    // A mode that fades has to pass half opacity at some sample, and a mode that does not has to
    // stay at or below it. The exact peak is left open because it depends on when the samples
    // fall.
    EXPECT_EQ(maxAlpha > 0.5f, c.fades);
    EXPECT_FLOAT_EQ(Alpha(), c.endsCovered ? 1.0f : 0.0f);
    // Holds for the bundle rows too: whatever was mounted to reach the destination has to be
    // unmounted again by now.
    EXPECT_EQ(eng::SceneBundle::MountedCount(), 0u);
    EXPECT_TRUE(level->LoadScene("demo_a", 0, LoadMode::Default)); // accepted again
}

using enum LoadMode;
constexpr AssetType R = AssetType::Resource, B = AssetType::Bundle;
// Eight modes, each listed for both asset types. Between the two halves only fromBundle differs:
// it is true for the five modes with Stream in their name under B, while Default, FadeAsync and
// LoadingFadeAsync use the built-in scene even there. A new mode needs a row in each half.
INSTANTIATE_TEST_SUITE_P(
    AllModes, LoadModeTest,
    ::testing::Values(ModeCase{Default, R, false, false, false, false},
                      ModeCase{FadeAsync, R, false, false, true, false},
                      ModeCase{StreamAsync, R, false, false, false, false},
                      ModeCase{StreamFadeAsync, R, false, false, true, false},
                      ModeCase{LoadingFadeAsync, R, true, false, true, false},
                      ModeCase{LoadingStreamFadeAsync, R, true, false, true, false},
                      ModeCase{LoadingCacheStreamFadeAsync, R, true, false, true, false},
                      ModeCase{LoadingCacheStreamFadeInAsync, R, true, false, true, true},
                      ModeCase{Default, B, false, false, false, false},
                      ModeCase{FadeAsync, B, false, false, true, false},
                      ModeCase{StreamAsync, B, false, true, false, false},
                      ModeCase{StreamFadeAsync, B, false, true, true, false},
                      ModeCase{LoadingFadeAsync, B, true, false, true, false},
                      ModeCase{LoadingStreamFadeAsync, B, true, true, true, false},
                      ModeCase{LoadingCacheStreamFadeAsync, B, true, true, true, false},
                      ModeCase{LoadingCacheStreamFadeInAsync, B, true, true, true, true}),
    [](const auto& p) {
        // Parameter names must be unique and made of letters, digits and underscores. The mode's
        // text alone would occur twice, once per asset type, so the suffix is what keeps the names
        // apart.
        std::string name;
        for (auto& [value, text] : EnumNames(p.param.mode))
            if (value == int(p.param.mode)) name = text;
        return name + (p.param.assets == B ? "_Bundle" : "_Resource");
    });

TEST_F(MgrLevelTest, RequestsAreAcceptedAgainThreeTenthsOfASecondAfterLoadingAppears) {
    UseBundles();
    ASSERT_TRUE(level->LoadScene("demo_b", 0, LoadMode::LoadingCacheStreamFadeAsync));
    ASSERT_TRUE(RunUntil([&] { return Active() == "Loading"; }));
    // Confirms that the wait ended in the moment Loading was loaded, which makes this the zero
    // point for the two waits below.
    EXPECT_NEAR(TracedAt("scene-loaded", "Loading"), Now(), 1e-3f);
    // The two checks enclose the release at 0.3 s: after 0.25 s the flag is still set, and after
    // 0.25 + 0.1 = 0.35 s it is clear. Each side has 0.05 s to spare for frame steps.
    RunFor(0.25f);
    EXPECT_TRUE(level->Busy());
    RunFor(0.1f);
    EXPECT_FALSE(level->Busy()) << "released while the destination is still being prepared";

    ASSERT_TRUE(RunUntil([&] { return Active() == "demo_b"; }));
    RunFor(MgrLevel::ReleaseDelay);
    // The early release must not leave the loader half finished: a further request after the
    // arrival is accepted and runs through to its own destination.
    EXPECT_TRUE(level->LoadScene("demo_a", 0, LoadMode::Default));
    EXPECT_TRUE(Settle("demo_a"));
}

TEST_F(MgrLevelTest, FadeInModeLeavesTheScreenWhiteUntilTheDestinationUncoversIt) {
    UseBundles();
    ASSERT_TRUE(level->LoadScene("demo_b", 0.1f, LoadMode::LoadingCacheStreamFadeInAsync));
    ASSERT_TRUE(Settle("demo_b"));
    ASSERT_TRUE(Present("From Bundle"));
    // Two seconds is far longer than the uncovering takes below, so an overlay that cleared itself
    // would be transparent by now.
    RunFor(2.0f);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(FadeScene::Instance()->Color().a, 1.0f);

    FadeScene::FadeIn(); // what the garage and the factory do once they are built
    // Sampling at 0.2 s and again at 0.4 s shows a gradual fade: partly covered at the first
    // sample and fully clear at the second. A jump straight to zero would fail the first pair of
    // checks.
    RunFor(0.2f);
    EXPECT_GT(Alpha(), 0.0f);
    EXPECT_LT(Alpha(), 1.0f);
    RunFor(0.2f);
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    EXPECT_NE(engine->Engine().FindObject("Fade Scene"), nullptr) << "the overlay stays for the process";
}

TEST_F(MgrLevelTest, ListenersHearTheRequestAtOnceAndTheSwitchAfterTheDelayAndTheFade) {
    struct Heard {
        std::string what;
        float at;
    };
    std::vector<Heard> heard;
    // Two listeners on the same event show that they are called in the order in which they were
    // added.
    level->LoadRequested.Add([&](const std::string& n) { heard.push_back({"requested first " + n, Now()}); });
    level->LoadRequested.Add([&](const std::string& n) {
        heard.push_back({"requested second " + n, Now()});
    });
    bool lateCallFired = false;
    level->SceneSwitching.Add([&](const std::string& n) {
        heard.push_back({"switching " + n, Now()});
        // Timed calls were dropped before this listener ran, so this one survives.
        App::Tool()->DelayCall(0.1f, [&] { lateCallFired = true; });
    });
    // This listener is tied to a component whose object is destroyed before the load. The frame
    // that follows lets the destruction take effect, so the switch must skip the callback.
    eng::Object* gone = eng::Object::Create("listener of the old scene");
    bool goneHeard = false;
    level->SceneSwitching.Add(*gone->AddComponent<MgrTool>(), [&](const std::string&) { goneHeard = true; });
    eng::Destroy(gone);
    Frame();

    float requestedAt = Now();
    ASSERT_TRUE(level->LoadScene("demo_b", 0.5f, LoadMode::LoadingFadeAsync));
    // No frame has run since LoadScene was called, so both entries can only come from inside that
    // call.
    ASSERT_EQ(heard.size(), 2u) << "heard before any waiting";
    EXPECT_EQ(heard[0].what, "requested first demo_b");
    EXPECT_EQ(heard[1].what, "requested second demo_b");

    ASSERT_TRUE(Settle("demo_b"));
    // The change loads both Loading and demo_b, yet SceneSwitching is heard once, and with the
    // final destination's name.
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_EQ(heard[2].what, "switching demo_b");
    // The switch may start only after the requested 0.5 s delay plus FadeWait; the 0.02 s taken
    // off allows for frame timing. The next check sets the upper limit: listeners are told no
    // later than Loading appears.
    EXPECT_GE(heard[2].at, requestedAt + 0.5f + MgrLevel::FadeWait - 0.02f);
    EXPECT_LE(heard[2].at, TracedAt("scene-loaded", "Loading"));
    EXPECT_TRUE(lateCallFired);
    EXPECT_FALSE(goneHeard);
}

/// Stands in for a widget sprite: the kind of component released before every switch.
class TestWidgetSprite : public eng::Component {
public:
    // This name is the key by which the release finds the components, so the registration and
    // ReleaseOnSwitch have to refer to the same type.
    static constexpr const char* TypeName = "TestWidgetSprite";
};

TEST_F(MgrLevelTest, WidgetGraphicsAreReleasedBeforeTheSwitchEvenOnSurvivors) {
    eng::TypeRegistry::Register<TestWidgetSprite>();
    MgrLevel::ReleaseOnSwitch(TestWidgetSprite::TypeName);
    eng::Object* survivor = eng::Object::Create("survivor");
    // Keeping the object across scenes rules out the unloading of the old scene as the reason for
    // the sprite's disappearance; only the release by type name can explain it.
    engine->Scenes().DontDestroyOnLoad(*survivor);
    // A Ref turns false once its component is destroyed, so it can be tested after the switch,
    // when a raw pointer might dangle.
    eng::Ref<eng::Component> sprite(survivor->AddComponent<TestWidgetSprite>());
    // The control: a component whose type was not named stays on the same object, so the release
    // does not strip everything.
    eng::Ref<eng::Component> keeps(survivor->AddComponent<MgrTool>());
    bool spriteAtSwitching = false;
    level->SceneSwitching.Add([&](const std::string&) { spriteAtSwitching = bool(sprite); });

    ASSERT_TRUE(level->LoadScene("demo_b", 0, LoadMode::FadeAsync));
    ASSERT_TRUE(Settle("demo_b"));
    EXPECT_TRUE(spriteAtSwitching) << "listeners still see the old scene whole";
    EXPECT_FALSE(sprite);
    EXPECT_TRUE(keeps);
}

TEST_F(MgrLevelTest, TimedCallsOfTheOldSceneNeverFireAfterTheSwitch) {
    int fired = 0;
    App::Tool()->DelayCall(0.9f, [&] { ++fired; }); // due right after the switch starts
    App::Tool()->DelayCall(5.0f, [&] { ++fired; });
    ASSERT_TRUE(level->LoadScene("demo_b", 0.5f, LoadMode::FadeAsync));
    ASSERT_TRUE(Settle("demo_b"));
    // Starting after the arrival, these five seconds carry the clock past the due time of both
    // calls, so a count of zero means they were dropped and are not merely still waiting.
    RunFor(5.0f);
    EXPECT_EQ(fired, 0);
}

// A bundle that cannot be had must not leave the child behind a white screen.
struct FailedBundleCase {
    const char* label;
    LoadMode mode;
    // Missing leaves no file, Damaged writes text that is cut off, and OtherScene writes a bundle
    // that is well formed but holds demo_a under demo_b's file name.
    enum { Missing, Damaged, OtherScene } bundle;
    const char* endsIn;
    bool endsCovered;
};

void PrintTo(const FailedBundleCase& c, std::ostream* os) {
    *os << c.label;
}

class FailedBundleTest : public SceneChangeFixture, public ::testing::WithParamInterface<FailedBundleCase> {};

TEST_P(FailedBundleTest, LogsReleasesAndUncovers) {
    const FailedBundleCase& c = GetParam();
    UseBundles();
    // Done for all three cases, so Missing needs no branch of its own; the other two then put
    // their bad file in the empty place.
    std::filesystem::remove(BundleFile("demo_b"));
    if (c.bundle == FailedBundleCase::Damaged) {
        ASSERT_TRUE(eng::Files::WriteAtomic(BundleFile("demo_b"), "{\"bun"));
    } else if (c.bundle == FailedBundleCase::OtherScene) {
        ASSERT_TRUE(eng::Files::WriteAtomic(BundleFile("demo_b"), BundleBytes("demo_a", "Wrong")));
    }

    ASSERT_TRUE(level->LoadScene("demo_b", 0.1f, c.mode));
    // demo_a is already active when the request is made, so for the cases that end there the scene
    // name alone would prove nothing. The logged error shows that the bundle was really tried and
    // refused.
    ASSERT_TRUE(RunUntil([&] { return engine->Traced("log", "error Scene bundle"); }));
    ASSERT_TRUE(Settle(c.endsIn));
    RunFor(1.0f);
    EXPECT_EQ(Active(), c.endsIn);
    // "Wrong" marks the content of the mismatched bundle, so its absence shows that the scene was
    // not taken from that bundle.
    EXPECT_FALSE(Present("Wrong"));
    EXPECT_FLOAT_EQ(Alpha(), c.endsCovered ? 1.0f : 0.0f);
    EXPECT_EQ(eng::SceneBundle::MountedCount(), 0u);
    EXPECT_TRUE(level->LoadScene("demo_a", 0, LoadMode::Default));
}

// The two modes that skip Loading stay in demo_a when the bundle fails. The three that pass
// through Loading carry on to the built-in demo_b.
INSTANTIATE_TEST_SUITE_P(
    BundleModes, FailedBundleTest,
    ::testing::Values(
        FailedBundleCase{"StaysWithoutFade", StreamAsync, FailedBundleCase::Missing, "demo_a", false},
        FailedBundleCase{"StaysAndUncovers", StreamFadeAsync, FailedBundleCase::Damaged, "demo_a", false},
        FailedBundleCase{"LoadingGoesOnBuiltIn", LoadingStreamFadeAsync, FailedBundleCase::Missing, "demo_b",
                         false},
        FailedBundleCase{"CachedGoesOnBuiltIn", LoadingCacheStreamFadeAsync, FailedBundleCase::OtherScene,
                         "demo_b", false},
        // The destination of this mode uncovers the screen itself.
        FailedBundleCase{"CachedFadeInGoesOnBuiltIn", LoadingCacheStreamFadeInAsync,
                         FailedBundleCase::Damaged, "demo_b", true}),
    [](const auto& p) { return std::string(p.param.label); });

TEST_F(MgrLevelTest, FailedBundleWithoutABuiltInCopyGoesBackWhereItCameFrom) {
    UseBundles();
    ASSERT_TRUE(level->LoadScene("only_in_bundles", 0, LoadMode::LoadingCacheStreamFadeAsync));
    // The test starts and ends in demo_a, so the trip through Loading has to be seen first;
    // otherwise a request that did nothing would pass.
    ASSERT_TRUE(RunUntil([&] { return engine->Traced("scene-loaded", "Loading"); }));
    ASSERT_TRUE(Settle("demo_a"));
    RunFor(0.5f);
    EXPECT_TRUE(engine->Traced("log", "error Scene bundle " + level->BundleAddress("only_in_bundles")));
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    // Looks for the scene's own object, as the active scene's name alone would not show that its
    // content is there again.
    EXPECT_TRUE(Present("Demo A"));
}

TEST_F(MgrLevelTest, UnknownBuiltInSceneDoesNotHangTheGame) {
    // Covers a direct change, one with a fade and one through Loading. The next round's LoadScene
    // is accepted only if the round before released the busy flag.
    for (LoadMode mode : {Default, FadeAsync, LoadingFadeAsync}) {
        SCOPED_TRACE(int(mode));
        ASSERT_TRUE(level->LoadScene("nowhere", 0, mode));
        // All three parts are needed: just after the request demo_a can still be active with a
        // clear screen while the load is pending, and only the busy flag tells that apart from the
        // end.
        ASSERT_TRUE(RunUntil([&] { return !level->Busy() && Alpha() == 0 && Active() == "demo_a"; }));
        RunFor(1.0f);
        EXPECT_EQ(Active(), "demo_a");
        EXPECT_FALSE(level->Busy());
    }
}

TEST_F(MgrLevelTest, CachedBundleIsUsedAndTheCacheIsEmptiedOnceAsceneLoaded) {
    UseBundles();
    // With the packaged file gone the cache is the only place a bundle for demo_b can come from,
    // and the "From Cache" object tells it from the built-in scene.
    std::filesystem::remove(BundleFile("demo_b"));
    // The entry is stored under the address that BundleAddress gives for the scene, since the
    // loader has to find it by that same key.
    ASSERT_TRUE(
        eng::BundleCache::Write(level->BundleAddress("demo_b"), 0, BundleBytes("demo_b", "From Cache")));
    ASSERT_EQ(eng::BundleCache::Count(), 1u);
    ASSERT_TRUE(level->LoadScene("demo_b", 0, LoadMode::LoadingCacheStreamFadeAsync));
    ASSERT_TRUE(Settle("demo_b"));
    EXPECT_TRUE(Present("From Cache"));
    EXPECT_EQ(eng::BundleCache::Count(), 0u);
}

TEST_F(MgrLevelTest, StreamingPathPointsAtThePackagedFolder) {
    // The trailing slash is part of the expected value. A scene's address is this path, the scene
    // name and ".bundle", as the newcar line shows.
    EXPECT_EQ(level->StreamingPath(), "file://" + packaged + "/");
    EXPECT_EQ(level->BundleAddress("newcar"), "file://" + packaged + "/newcar.bundle");
}

} // namespace
