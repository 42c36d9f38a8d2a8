// Opening the garage with a full list of 27 saved cars (every car painted, with wheels, a top light
// and decorations, bodies mixed): the time from the scene's load to the first frame that shows the
// photos, and the cost of a frame while the 27 photo cars settle under physics in their first second
// (and after they froze, for comparison). Drawing is on the software renderer at 1280 x 720.
#include "engine/core/Files.h"
#include "engine/image/Image.h"
#include "engine/render/Camera.h"
#include "game/core/App.h"
#include "game/data/MgrData.h"
#include "game/factory/MS_NewCar.h"
#include "game/factory/PhotoCar.h"
#include "game/levels/Grid.h"
#include "tests/support/TestEngine.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

namespace {

/// A data folder holding 27 saved cars, made once per run of the program.
const std::string& FullGarage() {
    static const std::string dir = [] {
        std::string d = TestEngine::MakeTempDir();
        TestEngine saver(TestEngine::GameContentDir(), d);
        MgrData* data = App::Data();
        std::time_t t = 1'600'000'000;
        data->SetClock([&t] { return t++; });
        saver.Step();
        for (int i = 0; i < MgrData::MaxCars; ++i) {
            auto car = std::make_shared<CarData>(i % 4);
            car->_LeftWheelID = car->_RightWheelID = i % 8;
            car->_TopLightID = i % 5 - 1;
            car->_Rockets.push_back({i % 3, {-1.6f, 0.2f, 0}, {0, 0, 0, 1}, 36});
            car->_Props.push_back({i % 8, {0.4f, 0.9f, 0}, {0, 0, 0, 1}, 37});
            data->_Car = car;
            data->SaveCurrentCar(eng::Image(512, 256, std::uint8_t(40 + 7 * i), 120, 200, 255));
        }
        return d;
    }();
    return dir;
}

bool Filled() {
    MS_NewCar* garage = MS_NewCar::Current();
    return garage && garage->_Grid && garage->_Grid->ItemCount() == MgrData::MaxCars;
}

bool AllFrozen() {
    MS_NewCar* garage = MS_NewCar::Current();
    std::vector<PhotoCar*> photos;
    garage->_Grid->GetObject().GetComponentsInChildren(photos, true);
    for (PhotoCar* p : photos)
        if (!p->Frozen()) return false;
    return true;
}

/// From the scene's load to the first drawn frame with every tile placed.
void GarageFirstFrame(benchmark::State& state) {
    const std::string& dir = FullGarage();
    int frames = 0;
    double fillMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto engine = std::make_unique<TestEngine>(TestEngine::GameContentDir(), dir);
        state.ResumeTiming();
        engine->LoadScene("newcar");
        frames = 0;
        while (!Filled() && frames < 600) {
            auto start = std::chrono::steady_clock::now();
            engine->Step();
            fillMs =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            ++frames;
        }
        engine->RenderPicture();
        state.PauseTiming();
        engine.reset();
        state.ResumeTiming();
    }
    state.counters["frames_to_fill"] = frames;
    state.counters["filling_frame_ms"] = fillMs;
}
BENCHMARK(GarageFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(10);

/// One frame while the photos settle (first argument 0) or after they froze (1), drawn (second
/// argument 1) or with the camera drawing nothing (0), which leaves the garage's own work.
void GarageFrame(benchmark::State& state) {
    const bool frozen = state.range(0) != 0;
    const bool draw = state.range(1) != 0;
    const std::string& dir = FullGarage();
    std::unique_ptr<TestEngine> engine;
    auto open = [&] {
        engine.reset();
        engine = std::make_unique<TestEngine>(TestEngine::GameContentDir(), dir);
        engine->LoadScene("newcar");
        while (!Filled())
            engine->Step();
        if (frozen)
            while (!AllFrozen())
                engine->Step();
        if (!draw) eng::Camera::Main()->_CullingMask = 0;
    };
    open();
    for (auto _ : state) {
        if (!frozen && AllFrozen()) {
            state.PauseTiming();
            open();
            state.ResumeTiming();
        }
        engine->RenderPicture();
    }
    state.SetLabel(std::string(frozen ? "photos frozen" : "photos settling") +
                   (draw ? ", drawn" : ", not drawn"));
}
BENCHMARK(GarageFrame)->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
