// Cost of a scene change's own work: reading a scene bundle (done in the background), and the sweep
// that releases the widget graphics of a large scene right before the switch (done on the main thread).
#include "engine/bundle/SceneBundle.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/App.h"
#include "game/core/MgrLevel.h"
#include "tests/support/TestEngine.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

namespace {

class BenchSprite : public eng::Component {
public:
    static constexpr const char* TypeName = "BenchSprite";
};

std::string SceneDocument(int objects) {
    nlohmann::json doc;
    for (int i = 0; i < objects; ++i)
        doc["objects"].push_back({{"name", "prop " + std::to_string(i)},
                                  {"position", {i * 0.5, 1.0, 0.0}},
                                  {"components", {{{"type", "MgrScene"}}}}});
    return doc.dump();
}

void BM_ParseSceneBundle(benchmark::State& state) {
    std::string bytes = eng::SceneBundle::Pack("level", SceneDocument(int(state.range(0))));
    std::string error;
    for (auto _ : state) {
        auto bundle = eng::SceneBundle::Parse(bytes, "bench", error);
        benchmark::DoNotOptimize(bundle);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.size()));
}
BENCHMARK(BM_ParseSceneBundle)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_ClearBeforeSwitch(benchmark::State& state) {
    TestEngine engine;
    engine.LoadScene("Loading");
    eng::TypeRegistry::Register<BenchSprite>();
    MgrLevel::ReleaseOnSwitch(BenchSprite::TypeName);
    MgrLevel* level = App::Level();
    const int objects = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < objects; ++i) {
            eng::Object* o = eng::Object::Create("widget");
            if (i % 4 == 0) o->AddComponent<BenchSprite>();
        }
        state.ResumeTiming();
        level->ClearBeforeSwitch();
        state.PauseTiming();
        engine.LoadScene("Loading"); // throws the objects away
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ClearBeforeSwitch)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
