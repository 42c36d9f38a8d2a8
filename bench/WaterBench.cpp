// One physics step of a water body with the camera over a 200-node stretch, against the same step
// simulating every node; and the mesh update alone. The "speedup" counter of the windowed run is
// the whole-surface step's time divided by the windowed step's, measured in the same run.
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "game/levels/Water.h"
#include "tests/support/TestEngine.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

Water* MakeWater(int nodes, int window) {
    eng::Object* o = eng::Object::Create("Water");
    auto* water = o->AddComponent<Water>();
    water->_EdgeCount = nodes - 1;
    water->_Size = {0.2f * float(nodes - 1), 3};
    water->_MaxActiveNodes = window;
    water->_IdleWaveNum = 0;
    water->Build();
    water->Splash(0, {0, -40}); // something to spread
    return water;
}

double SecondsPerStep(Water& water, int steps) {
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < steps; ++i) {
        water.UpdateActiveRange();
        water.DriveIdleWaves();
        water.UpdateWaves();
        water.UpdateMesh();
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / steps;
}

void BM_WaterStep(benchmark::State& state) {
    const int nodes = int(state.range(0));
    TestEngine engine;
    eng::Object* cam = eng::Object::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<eng::Camera>();
    cam->GetTransform().SetPosition({0, 0, -10});
    Water* windowed = MakeWater(nodes, 200);
    Water* whole = MakeWater(nodes, nodes + 1); // a window wider than the body: every node
    for (auto _ : state) {
        windowed->UpdateActiveRange();
        windowed->DriveIdleWaves();
        windowed->UpdateWaves();
        windowed->UpdateMesh();
        benchmark::DoNotOptimize(windowed->_NodeYs.data());
    }
    double a = SecondsPerStep(*windowed, 200), b = SecondsPerStep(*whole, 200);
    state.counters["whole_us"] = b * 1e6;
    state.counters["speedup"] = b / a;
}
BENCHMARK(BM_WaterStep)->Arg(200)->Arg(2000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_WaterMeshUpdate(benchmark::State& state) {
    const int nodes = int(state.range(0));
    TestEngine engine;
    Water* water = MakeWater(nodes, nodes + 1);
    water->UpdateActiveRange();
    for (auto _ : state) {
        water->UpdateMesh();
        benchmark::DoNotOptimize(water->_Vectors.data());
    }
}
BENCHMARK(BM_WaterMeshUpdate)->Arg(200)->Arg(2000)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
