// Frame cost of a whole driving level ("exp1") as a child plays it: a finger held right of the car
// from the start to the gate. Each frame has the fixed steps (the car's drive, Box2D, the contact
// relays of the wheels, the terrain detector, the coins and the triggers), the level's scripts
// (clouds, coin animators in view, the driver, the follow camera, tweens), and the drawing on the
// software renderer (1280 x 720) when asked for. The run starts over once the car has arrived.
#include "engine/render/Camera.h"
#include "game/car/Car.h"
#include "game/levels/MS_Exp.h"
#include "tests/support/TestEngine.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

/// A fresh engine on the level with the finger down.
std::unique_ptr<TestEngine> PlayingLevel(bool draw) {
    auto engine = std::make_unique<TestEngine>();
    engine->LoadScene("exp1");
    if (!draw) eng::Camera::Main()->_CullingMask = 0;
    engine->Step(10);
    engine->TouchDown(0.92f, 0.55f);
    engine->Step();
    return engine;
}

bool Finished() {
    Car* car = MS_Exp::LevelCar();
    return !car || car->GetDriveState() == DriveState::Arrived;
}

void LevelFrame(benchmark::State& state) {
    const bool draw = state.range(0) != 0;
    std::unique_ptr<TestEngine> engine = PlayingLevel(draw);
    long frames = 0, runs = 1;
    for (auto _ : state) {
        if (Finished()) {
            state.PauseTiming();
            engine.reset();
            engine = PlayingLevel(draw);
            ++runs;
            state.ResumeTiming();
        }
        engine->Step();
        ++frames;
    }
    state.counters["frames_per_run"] = double(frames) / double(runs);
    state.SetLabel(draw ? "with drawing" : "without drawing");
}
BENCHMARK(LevelFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
