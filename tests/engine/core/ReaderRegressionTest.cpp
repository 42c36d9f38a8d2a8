// Every input that once crashed the scene, template or bundle reader (tests/fuzz/regressions)
// replayed through a real scene load: each one is refused or loads, and the engine runs on.
#include "engine/bundle/SceneBundle.h"
#include "engine/core/SceneManager.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// Feeds saved input files, one folder per kind, to the scene load or the bundle parser and steps
// the engine after each load. Getting through is the main check; beyond that, a refused bundle
// must give an error text. The paths are sorted because directory order is unspecified, so runs
// meet the inputs in the same order.
std::vector<std::filesystem::path> Inputs(const char* kind) {
    std::vector<std::filesystem::path> out;
    for (const auto& e :
         std::filesystem::directory_iterator(std::filesystem::path(TOYCARS_FUZZ_REGRESSIONS) / kind))
        out.push_back(e.path());
    std::sort(out.begin(), out.end());
    return out;
}

std::string Read(const std::filesystem::path& p) {
    // Binary mode keeps the bytes exactly as stored, with no newline translation.
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

TEST(ReaderRegressionTest, OnceCrashingScenesAreRefusedOrLoad) {
    TestEngine engine;
    const auto inputs = Inputs("scene");
    // With no files the loop would pass without testing anything.
    ASSERT_FALSE(inputs.empty());
    for (const auto& input : inputs) {
        // One engine takes all inputs, so each load also has to cope with what the one before left
        // behind.
        engine.Scenes().ActivateScene("regression", Read(input));
        engine.Step(2);
        SUCCEED() << input.filename();
    }
}

TEST(ReaderRegressionTest, OnceCrashingBundlesAreRefusedOrTheirScenesLoad) {
    TestEngine engine;
    const auto inputs = Inputs("bundle");
    ASSERT_FALSE(inputs.empty());
    for (const auto& input : inputs) {
        std::string error;
        auto bundle = eng::SceneBundle::Parse(Read(input), input.filename().string(), error);
        if (!bundle) {
            EXPECT_FALSE(error.empty()) << input.filename();
            continue;
        }
        for (const std::string& name : bundle->SceneNames()) {
            engine.Scenes().ActivateScene(name, *bundle->SceneDocument(name));
            engine.Step(2);
        }
    }
}

} // namespace
