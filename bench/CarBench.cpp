// Frame cost of the car driving on the test strip "cartest": the physics steps, the car's own step
// (drive, upright torque, engine volume), its contact handlers, the follow camera and the tweens,
// with and without drawing on the software renderer (1280 x 720). A finger is held right of the car
// the whole time, as a child drives.
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "game/car/Car.h"
#include "tests/support/TestEngine.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

/// A fresh engine on "cartest" with the car driving forward.
std::unique_ptr<TestEngine> DrivingCar(bool draw) {
    auto engine = std::make_unique<TestEngine>();
    engine->LoadScene("cartest");
    if (!draw) eng::Camera::Main()->_CullingMask = 0;
    engine->RunFor(0.5f);
    engine->TouchDown(0.9f, 0.5f);
    engine->Step();
    return engine;
}

void CarFrame(benchmark::State& state) {
    const bool draw = state.range(0) != 0;
    std::unique_ptr<TestEngine> engine = DrivingCar(draw);
    int frames = 0;
    for (auto _ : state) {
        // Eight seconds of 60 frames cover the flat start, the hill and the bumps; then start over.
        if (++frames > 480) {
            state.PauseTiming();
            engine.reset();
            engine = DrivingCar(draw);
            frames = 0;
            state.ResumeTiming();
        }
        engine->Step();
    }
    state.SetLabel(draw ? "with drawing" : "without drawing");
}
BENCHMARK(CarFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
