// Popups, delayed removal, the review request and resource folders, on the real game content.
#include "game/core/MgrPrefab.h"
#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/platform/ReviewService.h"
#include "game/core/App.h"
#include "game/core/MgrResource.h"
#include "game/frontend/NumLockView.h"
#include "tests/support/TestEngine.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Runs every test on an engine of its own with the Loading scene up, and takes the prefab manager
// from App once that scene is there. The trace is the main evidence: it is emptied after the
// set-up, so what a test reads from it was caused by the test itself.
class MgrPrefabTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine.LoadScene("Loading");
        prefab = App::Prefab();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use prefab
        // without checking it again.
        ASSERT_NE(prefab, nullptr);
        engine.ClearTrace();
    }
    // The backend is set through a static call and is not part of the engine member, so a scripted
    // store would otherwise still be installed for the next test.
    void TearDown() override { eng::ReviewService::SetBackend(nullptr); }
    /// The log messages written since the set-up, in order.
    std::vector<std::string> LogLines() const {
        // Each detail begins with its level, as in "info CreatReviewView", so expected lines need
        // that prefix as well.
        std::vector<std::string> out;
        for (auto& l : engine.TraceLines())
            if (l.kind == "log") out.push_back(l.detail);
        return out;
    }

    TestEngine engine;
    // Not owned here; it belongs to the running game and is valid only as long as the engine
    // above.
    MgrPrefab* prefab = nullptr;
};

TEST_F(MgrPrefabTest, ParentalGateGetsTheActionAndRunsItOnlyWhenPassed) {
    int passed = 0;
    eng::Object* popup = prefab->ShowParentalGate([&] { ++passed; });
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Name(), "NumLockView");
    EXPECT_EQ(popup->GetScene(), engine.Scenes().ActiveScene()) << "dies with the scene that opened it";
    auto* gate = popup->GetComponent<NumLockView>();
    ASSERT_NE(gate, nullptr);
    EXPECT_TRUE(gate->HasOnPassed());
    EXPECT_FALSE(gate->HasOnCancel());
    gate->Pass();
    EXPECT_EQ(passed, 1);

    // A second popup takes the closing path. The counter is still 1 from the first one, so any
    // call made by closing would show as 2.
    eng::Object* second = prefab->ShowParentalGate([&] { ++passed; });
    ASSERT_NE(second, nullptr);
    eng::Ref<eng::Object> ref(second);
    second->GetComponent<NumLockView>()->Close();
    // The removal is checked after a step and through a Ref, because the popup pointer itself must
    // not be used once the object is gone.
    engine.Step();
    EXPECT_FALSE(ref) << "closing removes the popup";
    EXPECT_EQ(passed, 1) << "closing never runs the action";
}

TEST_F(MgrPrefabTest, DestroyLaterRemovesNowOrAfterTheDelay) {
    // Refs are used because both objects are expected to die during the test and have to be asked
    // about afterwards.
    eng::Ref<eng::Object> now(eng::Object::Create("now"));
    eng::Ref<eng::Object> later(eng::Object::Create("later"));
    prefab->DestroyLater(now.Get(), 0);
    prefab->DestroyLater(later.Get(), 0.5f);
    engine.Step();
    EXPECT_FALSE(now) << "gone in the same frame";
    // One step plus 0.4 s is still short of the 0.5 s delay, and the 0.2 s that follow bring the
    // total past 0.6 s, so the object has to go between the two checks.
    engine.RunFor(0.4f);
    EXPECT_TRUE(later);
    engine.RunFor(0.2f);
    EXPECT_FALSE(later);
}

// The log lines of a review request per channel and store answer.
struct ReviewCase {
    const char* label;
    ExportType channel;
    const char* requestError;
    const char* launchError;
    bool success;
    // Lines are written without their level; the test puts "info " in front before it compares.
    std::vector<std::string> log;
    // True when the launch was attempted, not when it succeeded: the LaunchFails row expects true
    // together with an error.
    bool launched;
};

void PrintTo(const ReviewCase& c, std::ostream* os) {
    *os << c.label;
}

/// A store that answers one frame after each step, as given.
class ScriptedStore : public eng::ReviewBackend {
public:
    explicit ScriptedStore(const ReviewCase& c) : m_Case(c) {}
    // Operations are only queued here, which keeps them open across a frame as a real store would.
    // The flag beside each one tells a request (true) from a launch (false), so that Answer knows
    // which result to give.
    void RequestFlow(std::shared_ptr<eng::ReviewOperation> op) override { m_Pending.push_back({op, true}); }
    void LaunchFlow(const eng::ReviewInfo&, std::shared_ptr<eng::ReviewOperation> op) override {
        m_Pending.push_back({op, false});
    }
    void Answer() {
        // The queue is taken out before anything is answered, because completing a request may
        // lead to LaunchFlow, which appends to m_Pending and could invalidate the loop. Such a
        // launch then waits for the next Answer.
        auto pending = std::move(m_Pending);
        // A moved-from vector is valid, but its content is unspecified, so the queue is emptied
        // explicitly.
        m_Pending.clear();
        for (auto& [op, isRequest] : pending) {
            if (isRequest)
                op->Complete(m_Case.requestError, eng::ReviewInfo{"flow"});
            else
                op->Complete(m_Case.launchError, {}, m_Case.success);
        }
    }

private:
    // Only a reference: the case is the test parameter, which GoogleTest keeps alive for the whole
    // test.
    const ReviewCase& m_Case;
    std::vector<std::pair<std::shared_ptr<eng::ReviewOperation>, bool>> m_Pending;
};

class ReviewTest : public MgrPrefabTest, public ::testing::WithParamInterface<ReviewCase> {};

TEST_P(ReviewTest, WritesTheLogLinesOfEachOutcome) {
    const ReviewCase& c = GetParam();
    App::Instance()->_ExportType = c.channel;
    auto store = std::make_shared<ScriptedStore>(c);
    eng::ReviewService::SetBackend(store);
    prefab->RequestReview();
    // Each round answers what is open and then steps the engine so that the game can react.
    // Request and launch need an answer each; the remaining rounds would bring out surplus log
    // lines.
    for (int i = 0; i < 4; ++i) {
        store->Answer();
        engine.Step();
    }
    std::vector<std::string> expected;
    for (auto& line : c.log)
        expected.push_back("info " + line);
    // Comparing whole lists also catches a wrong order and additional lines, which a search for
    // single messages would miss.
    EXPECT_EQ(LogLines(), expected);
    EXPECT_EQ(engine.Traced("review"), c.launched);
}

// The Google rows walk through the outcomes of the flow: success, a launch without error or
// success, a failed request that never gets to the launch, and a failed launch. Apple and Amazon
// log just "CreatReviewView" and launch nothing, even though their rows carry a success answer.
INSTANTIATE_TEST_SUITE_P(
    Channels, ReviewTest,
    ::testing::Values(ReviewCase{"Success",
                                 ExportType::GoogleFree,
                                 "",
                                 "",
                                 true,
                                 {"start: in app review", "CreatReviewView", "review is successful !"},
                                 true},
                      ReviewCase{"NoSuccess",
                                 ExportType::GooglePaid,
                                 "",
                                 "",
                                 false,
                                 {"start: in app review", "CreatReviewView", "Open URL over !"},
                                 true},
                      ReviewCase{
                          "RequestFails",
                          ExportType::GoogleFree,
                          "no store",
                          "",
                          false,
                          {"start: in app review", "CreatReviewView", "requestFlowOperation open url "},
                          false},
                      ReviewCase{"LaunchFails",
                                 ExportType::GoogleFree,
                                 "",
                                 "cancelled",
                                 false,
                                 {"start: in app review", "CreatReviewView", "launchFlowOperation open url "},
                                 true},
                      ReviewCase{"Apple", ExportType::ApplePay, "", "", true, {"CreatReviewView"}, false},
                      ReviewCase{"Amazon", ExportType::AmazonFree, "", "", true, {"CreatReviewView"}, false}),
    [](const auto& p) { return std::string(p.param.label); });

TEST_F(MgrPrefabTest, DesktopReviewCompletesAtOnce) {
    App::Instance()->_ExportType = ExportType::GoogleFree;
    // No scripted store is installed here, and a single step is enough for both the launch and the
    // success line.
    prefab->RequestReview();
    engine.Step();
    EXPECT_EQ(engine.CountTraced("review", "launched"), 1);
    EXPECT_TRUE(engine.Traced("log", "info review is successful !"));
}

// Resource folders on a content folder of our own: the same name at the top and under "Audios/".
TEST(MgrResourceTest, FoldersPrefixTheName) {
    std::string content = TestEngine::MakeTempDir();
    eng::Files::MakeDirs(content + "/Audios");
    // Both files share one name, so a lost folder prefix would load the other file instead of
    // failing. That is why the paths are compared below, and not just the pointers.
    eng::Files::WriteAtomic(content + "/engine_start.json", R"({"name": "top"})");
    eng::Files::WriteAtomic(content + "/Audios/engine_start.json", R"({"name": "in audios"})");
    {
        // The inner scope ends the engine and releases the loaded templates before the content
        // folder is deleted.
        TestEngine engine(content);
        MgrResource* res = eng::Object::Create("res")->AddComponent<MgrResource>();
        auto inAudios = res->Load<eng::Template>("engine_start", ResourceRoot::AudioRoot);
        auto top = res->Load<eng::Template>("engine_start", ResourceRoot::Root);
        ASSERT_TRUE(inAudios && top);
        EXPECT_EQ(inAudios->Path(), "Audios/engine_start");
        EXPECT_EQ(top->Path(), "engine_start");
        // There is no such file under the texture folder, and the top-level copy must not be used
        // in its place.
        EXPECT_EQ(res->Load<eng::Template>("engine_start", ResourceRoot::TextureRoot), nullptr);
        // Numbers that match no folder give null as well, although a file of that name exists at
        // the top.
        EXPECT_EQ(res->Load<eng::Template>("engine_start", static_cast<ResourceRoot>(6)), nullptr);
        EXPECT_EQ(res->Load<eng::Template>("engine_start", static_cast<ResourceRoot>(-1)), nullptr);
        // PathOf only builds the text: none of these three folders exists in the temporary
        // content.
        EXPECT_EQ(MgrResource::PathOf("x", ResourceRoot::JsonRoot), "Jsons/x");
        EXPECT_EQ(MgrResource::PathOf("x", ResourceRoot::PrefabRoot), "Prefabs/x");
        EXPECT_EQ(MgrResource::PathOf("x", ResourceRoot::AnimationRoot), "Animations/x");
    }
    std::filesystem::remove_all(content);
}

} // namespace
