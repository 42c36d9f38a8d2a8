// Routines: scaled and real waits under a paused clock, conditions, and routines dying with their owner.
#include "engine/core/Routine.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Checks in which frame a coroutine goes on, by stepping the engine and reading the marks that
// this component's routines leave after their waits. Simple waits raise counters, while the nested
// routines write to one shared log so that their order shows. The routines use members of the
// component, so none may run on after it is destroyed. The last test is about stored settings
// instead and needs no engine instance.
class Waiter : public eng::Component {
public:
    int scaledDone = 0, realDone = 0, conditionDone = 0, steps = 0;
    bool flag = false;
    eng::Routine Scaled() {
        co_await eng::WaitSeconds(1.0f);
        ++scaledDone;
    }
    eng::Routine Real() {
        co_await eng::WaitRealSeconds(1.0f);
        ++realDone;
    }
    eng::Routine Condition() {
        co_await eng::WaitUntil([this] { return flag; });
        ++conditionDone;
    }
    std::vector<std::string> log;
    eng::Routine Grandchild() {
        log.push_back("grandchild waits");
        co_await eng::WaitFrame();
        log.push_back("grandchild ends");
    }
    eng::Routine Child() {
        co_await Grandchild();
        log.push_back("child back");
        co_await eng::WaitFrame();
        log.push_back("child ends");
    }
    eng::Routine Parent() {
        co_await Child();
        log.push_back("parent back");
        co_await Child();
        log.push_back("parent ends");
    }
    eng::Routine Forever() {
        for (;;) {
            ++steps;
            co_await eng::WaitFrame();
        }
    }
};

class RoutineTest : public ::testing::Test {
protected:
    // The time scale is static; resetting it here also covers a test that ends early while paused.
    void TearDown() override { eng::Time::SetTimeScale(1); }
    TestEngine engine;
};

TEST_F(RoutineTest, PausedClockHoldsScaledWaitsButNotRealOnes) {
    auto* w = eng::Object::Create("w")->AddComponent<Waiter>();
    w->StartRoutine(w->Scaled());
    w->StartRoutine(w->Real());
    eng::Time::SetTimeScale(0);
    engine.Step(90); // 1.5 s of real time, no game time
    EXPECT_EQ(w->scaledDone, 0);
    EXPECT_EQ(w->realDone, 1);
    eng::Time::SetTimeScale(1);
    // At 60 frames a second, 70 frames are about 1.17 s of game time, just past the 1 s wait,
    // which the paused frames did not shorten.
    engine.Step(70);
    EXPECT_EQ(w->scaledDone, 1);
}

TEST_F(RoutineTest, WaitUntilResumesOnTheFrameTheConditionHolds) {
    auto* w = eng::Object::Create("w")->AddComponent<Waiter>();
    w->StartRoutine(w->Condition());
    engine.Step(10);
    // Ten frames with the flag down must not let the routine through; a single one after it is
    // raised must.
    EXPECT_EQ(w->conditionDone, 0);
    w->flag = true;
    engine.Step();
    EXPECT_EQ(w->conditionDone, 1);
}

TEST_F(RoutineTest, AwaitedRoutinesRunInnermostFirstAndHandBackToTheirParent) {
    auto* w = eng::Object::Create("w")->AddComponent<Waiter>();
    w->StartRoutine(w->Parent());
    std::vector<std::vector<std::string>> frames;
    // Each of the parent's two runs of Child takes four frames, hence eight.
    for (int i = 0; i < 8; ++i) {
        // Entries past this size were written during this step. An empty slice is a frame in which
        // nothing was logged, though a routine may have started another.
        const std::size_t before = w->log.size();
        engine.Step();
        frames.emplace_back(w->log.begin() + long(before), w->log.end());
    }
    // An awaited routine starts in the frame after its parent asks for it; one that ends resumes
    // its parent in the same frame.
    const std::vector<std::vector<std::string>> expected{
        {}, {"grandchild waits"}, {"grandchild ends", "child back"}, {"child ends", "parent back"},
        {}, {"grandchild waits"}, {"grandchild ends", "child back"}, {"child ends", "parent ends"},
    };
    EXPECT_EQ(frames, expected);
    // Finished routines, awaited ones included, must leave the scheduler.
    EXPECT_EQ(engine.Engine().Routines().Count(), 0u);
}

TEST_F(RoutineTest, RoutinesStopWithTheirComponentOrOnRequest) {
    auto* o = eng::Object::Create("w");
    auto* w = o->AddComponent<Waiter>();
    w->StartRoutine(w->Forever());
    engine.Step(5);
    int seen = w->steps;
    // A lower bound, since the count may also include a pass made by StartRoutine itself before
    // the first frame.
    EXPECT_GE(seen, 5);
    w->StopAllRoutines();
    engine.Step(5);
    EXPECT_EQ(w->steps, seen);

    auto* other = eng::Object::Create("v")->AddComponent<Waiter>();
    other->StartRoutine(other->Forever());
    engine.Step();
    // Destroys the owner without stopping its routine first, so the destruction itself has to end
    // it. `other` dangles from here on.
    eng::DestroyImmediate(&other->GetObject());
    engine.Step(5); // would touch freed memory if the routine outlived its component
    SUCCEED();
}

TEST(SettingsTest, ValuesPersistAcrossOpensAndADamagedFileStartsEmpty) {
    std::string dir = TestEngine::MakeTempDir();
    eng::Settings::Open(dir);
    eng::Settings::SetInt("FirstRun", 1);
    eng::Settings::SetFloat("CenterRateInterval", 2.5f);
    eng::Settings::SetString("Name", "Lea");
    // Opening the same directory again has to bring the values back from disk. No save is called
    // in between, so setting or reopening must have written them.
    eng::Settings::Open(dir);
    EXPECT_EQ(eng::Settings::GetInt("FirstRun"), 1);
    EXPECT_FLOAT_EQ(eng::Settings::GetFloat("CenterRateInterval"), 2.5f);
    EXPECT_EQ(eng::Settings::GetString("Name"), "Lea");
    // A missing key yields the fallback passed in.
    EXPECT_EQ(eng::Settings::GetInt("Missing", 42), 42);

    std::FILE* f = std::fopen(eng::Settings::FilePath().c_str(), "wb");
    std::fputs("{not json", f);
    // Closing flushes the broken text to disk before the settings are opened again.
    std::fclose(f);
    eng::Settings::Open(dir);
    EXPECT_FALSE(eng::Settings::HasKey("FirstRun"));
    // After a damaged file the store must still accept values and write a file that can be read
    // again.
    eng::Settings::SetInt("FirstRun", 2);
    eng::Settings::Open(dir);
    EXPECT_EQ(eng::Settings::GetInt("FirstRun"), 2);
}

} // namespace
