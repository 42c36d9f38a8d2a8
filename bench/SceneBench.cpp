// Cost of a scene change's own work: reading a scene bundle (done in the background), the sweep
// that releases the widget graphics of a large scene right before the switch (done on the main
// thread), and the frames of a whole change into a level as a child sees them.
#include "engine/bundle/SceneBundle.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TypeRegistry.h"
#include "engine/image/Image.h"
#include "engine/render/Texture.h"
#include "game/core/App.h"
#include "game/core/MgrLevel.h"
#include "game/data/MgrData.h"
#include "tests/support/TestEngine.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <ctime>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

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
    // Each round loads "Loading" again; its picture stays cached rather than decoded every time.
    auto picture = eng::Resources::Load<eng::Texture>("Textures/UI/Loading");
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

/// Frame times of one scene, in milliseconds.
struct SceneFrames {
    std::vector<double> ms;
    double Median() const {
        std::vector<double> v = ms;
        std::nth_element(v.begin(), v.begin() + long(v.size() / 2), v.end());
        return v[v.size() / 2];
    }
    double Worst() const { return *std::max_element(ms.begin(), ms.end()); }
};

/// The main thread's processor time: what the frame's own work took, whatever else the shared
/// machine runs (wall time swings with the load of other builds).
double ThreadMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) * 1e-6;
}

/// The change the level buttons make ("selectexp" -> "Loading" -> the level), frame by frame at
/// 60 Hz on the software renderer (1280 x 720), up to three seconds into the level; each frame
/// counts for the scene that was active when it ended, so the level's first frame is the one that
/// built it. Counters per scene: median and worst frame of the main thread's processor time,
/// and for the level its first frame.
/// The player's car: the template's unpainted body, or a painted one (512x256) from the data folder,
/// decoded by the worker behind "Loading" or, as it used to be, when the level builds the car.
enum class LevelCar { Unpainted, PaintedDecodedAhead, PaintedDecodedAtStart };

/// A painted body: coloured bands and dabs on an opaque silhouette.
eng::Image PaintedBody() {
    eng::Image image(512, 256);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 512; ++x) {
            const float dx = (float(x) - 256) / 240, dy = (float(y) - 140) / 100;
            if (dx * dx + dy * dy > 1) continue;
            std::uint8_t* p = image.PixelAt(x, y);
            const bool dab = ((x / 37) * 7 + (y / 23) * 5) % 11 == 0;
            p[0] = dab ? 40 : 220, p[1] = std::uint8_t(60 + y / 4), p[2] = std::uint8_t(dab ? 200 : x / 3),
            p[3] = 255;
        }
    return image;
}

void BM_ChangeIntoALevel(benchmark::State& state, const char* levelName, LevelCar car) {
    const std::string level = levelName;
    std::map<std::string, SceneFrames> frames;
    double first = 0;
    for (auto _ : state) {
        state.PauseTiming();
        TestEngine engine;
        // As in the game: the workers run beside the frames rather than within them.
        engine.Scenes().SetWaitForBackgroundWork(false);
        if (car != LevelCar::Unpainted) {
            MgrData* data = App::Data();
            data->_Car = std::make_shared<CarData>(0);
            data->SaveCurrentCar(PaintedBody());
            if (car == LevelCar::PaintedDecodedAtStart) App::Level()->SceneSwitching.RemoveAll(*data);
        }
        engine.LoadScene("selectexp");
        engine.Step(30);
        eng::Resources::UnloadUnused();
        state.ResumeTiming();
        App::Level()->LoadScene(level, 0, LoadMode::LoadingCacheStreamFadeAsync);
        double inLevel = 0;
        while (inLevel < 3.0) {
            const double start = ThreadMs();
            const auto wallStart = std::chrono::steady_clock::now();
            engine.Step();
            const double ms = ThreadMs() - start;
            const std::string& scene = engine.Scenes().ActiveScene()->Name();
            if (scene == level && inLevel == 0) first = std::max(first, ms);
            frames[scene].ms.push_back(ms);
            if (scene == level) inLevel += 1.0 / 60.0;
            // A phone's frame lasts 16.7 ms whatever the work: the workers get that time too.
            const double wall =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wallStart)
                    .count();
            std::this_thread::sleep_for(std::chrono::microseconds(long(std::max(0.0, 16.7 - wall) * 1000)));
        }
    }
    for (const auto& [scene, f] : frames) {
        const std::string key = scene == level ? "level" : scene;
        state.counters[key + "_median_ms"] = f.Median();
        state.counters[key + "_worst_ms"] = f.Worst();
    }
    state.counters["level_first_ms"] = first;
}
BENCHMARK_CAPTURE(BM_ChangeIntoALevel, exp1, "exp1", LevelCar::Unpainted)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_ChangeIntoALevel, exp4, "exp4", LevelCar::Unpainted)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_ChangeIntoALevel, exp1_painted, "exp1", LevelCar::PaintedDecodedAhead)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_ChangeIntoALevel, exp1_painted_decoded_at_start, "exp1", LevelCar::PaintedDecodedAtStart)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

} // namespace

BENCHMARK_MAIN();
