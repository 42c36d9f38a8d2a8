// Building and removing a 50-link chain again and again: the links come from the pool every time (the
// "made" counter is how many link copies the pool made in all, the same after the first build as
// before it) and a build plus its removal, with the physics step that follows, costs well under a
// frame.
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "game/core/App.h"
#include "game/levels/ropes/RuntimeRope.h"
#include "tests/support/TestEngine.h"

#include <benchmark/benchmark.h>

namespace {

/// A rope between two points 50 links apart, its links laid at once.
RuntimeRope* MakeRope() {
    App::Instance();
    eng::Object* cam = eng::Object::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<eng::Camera>();
    eng::Object* o = eng::Object::Create("Rope");
    o->SetActive(false);
    auto* rope = o->AddComponent<RuntimeRope>();
    rope->chainObject = eng::Asset<eng::Template>(std::string("Prefabs/Levels/Ropes/RopeLink"));
    rope->pointA = eng::Object::Create("A");
    rope->pointB = eng::Object::Create("B");
    // 49 spacings of 1.9 half-widths (0.342) and a little: 50 links.
    rope->pointB->GetTransform().SetPosition({49.3f * 0.342f, 0, 0});
    rope->delay = 0;
    o->SetActive(true);
    return rope;
}

// Building and removing alone; the frame that ends the removal is left out of the time.
void BM_ChainBuildAndRemove(benchmark::State& state) {
    TestEngine engine;
    RuntimeRope* rope = MakeRope();
    ObjectPool* pool = rope->Builder().Pool();
    const int before = pool->Created();
    int links = 0;
    for (auto _ : state) {
        rope->CreateChains();
        links = rope->ChainsHolder()->GetTransform().ChildCount();
        rope->RemoveChains();
        state.PauseTiming();
        engine.Step(1);
        state.ResumeTiming();
    }
    state.counters["links"] = links;
    state.counters["made"] = pool->Created() - before;
}
BENCHMARK(BM_ChainBuildAndRemove)->Unit(benchmark::kMicrosecond);

// The same with the two whole engine frames around it (physics with the chain up, drawing).
void BM_ChainBuildAndRemoveFrames(benchmark::State& state) {
    TestEngine engine;
    RuntimeRope* rope = MakeRope();
    ObjectPool* pool = rope->Builder().Pool();
    const int before = pool->Created();
    int links = 0;
    for (auto _ : state) {
        rope->CreateChains();
        engine.Step(1);
        links = rope->ChainsHolder()->GetTransform().ChildCount();
        rope->RemoveChains();
        engine.Step(1);
    }
    state.counters["links"] = links;
    state.counters["made"] = pool->Created() - before;
}
BENCHMARK(BM_ChainBuildAndRemoveFrames)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
