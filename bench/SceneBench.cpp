// Cost of a scene change's own work: reading a scene bundle (done in the background), the sweep
// that releases the widget graphics of a large scene right before the switch (done on the main
// thread), and the frames of every change the child makes, as a child sees them, on both drawing
// paths.
#include "engine/bundle/SceneBundle.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TypeRegistry.h"
#include "engine/image/Image.h"
#include "engine/render/Texture.h"
#include "game/core/App.h"
#include "game/core/FadeScene.h"
#include "game/core/MgrLevel.h"
#include "game/data/MgrData.h"
#include "tests/support/TestEngine.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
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

/// The main thread's processor time: what the frame's own work took, whatever else the shared
/// machine runs (wall time swings with the load of other builds), and on the GPU path without the
/// time spent waiting for Mesa, whose rasterisation on the processor stands in for a phone's GPU.
double ThreadMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) * 1e-6;
}

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::nth_element(v.begin(), v.begin() + long(v.size() / 2), v.end());
    return v[v.size() / 2];
}

/// A drawing path as headless runs of the game take it.
struct DrawPath {
    const char* renderer;
    int width, height;
};
constexpr DrawPath Software{"software", 1280, 720};
constexpr DrawPath OpenGles2{"opengles2", 2340, 1080};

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

void UsePaintedCar(LevelCar car) {
    if (car == LevelCar::Unpainted) return;
    MgrData* data = App::Data();
    data->_Car = std::make_shared<CarData>(0);
    data->SaveCurrentCar(PaintedBody());
    if (car == LevelCar::PaintedDecodedAtStart) App::Level()->SceneSwitching.RemoveAll(*data);
}

/// A scene change the child makes, with the mode the game's button or script asks for.
struct Change {
    const char* from;
    const char* to;
    LoadMode mode;
    LevelCar car = LevelCar::Unpainted;
    const char* label = "";
};

/// Seconds of the source scene shown before the change, and of the destination after it.
constexpr double Before = 1.0, After = 3.0;

/// One change, frame by frame at 60 Hz: the source scene loaded and shown for a second, the change
/// requested as its button does, and frames until the destination has been shown three seconds.
/// Each frame counts for the scene active when it ended, so the destination's first frame is the one
/// that built it. SCENE_BENCH_FRAMES=1 prints every frame (scene, milliseconds, the fade's opacity).
void BM_SceneChange(benchmark::State& state, DrawPath path, Change change) {
    // Mesa's software GL would take every core of a shared machine; two stand in for a phone's GPU.
    setenv("LP_NUM_THREADS", "2", 0);
    const bool print = std::getenv("SCENE_BENCH_FRAMES") != nullptr;
    std::vector<double> source, destination, during, loading;
    double first = 0;
    for (auto _ : state) {
        state.PauseTiming();
        TestEngine engine(path.renderer, path.width, path.height);
        // The workers run beside the frames, as in the game, not within the frame that waits for them.
        engine.Scenes().SetWaitForBackgroundWork(false);
        UsePaintedCar(change.car);
        engine.LoadScene(change.from);
        eng::Resources::UnloadUnused();
        state.ResumeTiming();
        bool requested = false;
        double shown = 0, before = 0;
        while (shown < After) {
            if (!requested && before >= Before) {
                App::Level()->LoadScene(change.to, 0, change.mode);
                requested = true;
            }
            const double start = ThreadMs();
            const auto wallStart = std::chrono::steady_clock::now();
            engine.Step();
            const double ms = ThreadMs() - start;
            const std::string& scene = engine.Scenes().ActiveScene()->Name();
            if (!requested) {
                source.push_back(ms);
                before += 1.0 / 60.0;
            } else {
                during.push_back(ms);
                if (scene == "Loading") loading.push_back(ms);
                if (scene == change.to) {
                    if (shown == 0) first = std::max(first, ms);
                    destination.push_back(ms);
                    shown += 1.0 / 60.0;
                }
            }
            if (print)
                std::fprintf(stderr, "%s %.2f ms fade %.2f\n", scene.c_str(), ms,
                             FadeScene::Instance()->Alpha());
            // A phone's frame lasts 16.7 ms whatever the work: the workers get that time too.
            const double wall =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wallStart)
                    .count();
            std::this_thread::sleep_for(std::chrono::microseconds(long(std::max(0.0, 16.7 - wall) * 1000)));
        }
    }
    const double worst = *std::max_element(during.begin(), during.end());
    const double pace = std::max(Median(source), Median(destination));
    state.counters["from_median_ms"] = Median(source);
    state.counters["to_median_ms"] = Median(destination);
    state.counters["to_first_ms"] = first;
    if (!loading.empty())
        state.counters["loading_worst_ms"] = *std::max_element(loading.begin(), loading.end());
    state.counters["worst_ms"] = worst;
    // Frames of the change whose work outlasts a 60 Hz frame: a phone shows the picture before twice.
    state.counters["late_frames"] =
        double(std::count_if(during.begin(), during.end(), [](double ms) { return ms > 1000.0 / 60; })) /
        double(state.iterations());
    // The rule: no frame of the change over twice the pace of the scenes around it, nor over 33 ms.
    state.counters["worst_per_median"] = worst / pace;
}

// The child's way through the game: the title to the garage, a new car's kind, the factory, the
// level select, a level (the first and the two heaviest), its end back to the garage, back keys, and
// the first level with a painted car.
const Change Changes[] = {
    {"logo", "title", LoadMode::StreamAsync},
    {"title", "newcar", LoadMode::LoadingCacheStreamFadeInAsync},
    {"newcar", "selectcar", LoadMode::LoadingCacheStreamFadeAsync},
    {"selectcar", "builder", LoadMode::LoadingCacheStreamFadeInAsync},
    {"builder", "selectexp", LoadMode::LoadingCacheStreamFadeAsync},
    {"selectexp", "exp1", LoadMode::LoadingCacheStreamFadeAsync},
    {"selectexp", "exp3", LoadMode::LoadingCacheStreamFadeAsync},
    {"selectexp", "exp5", LoadMode::LoadingCacheStreamFadeAsync},
    {"exp1", "newcar", LoadMode::LoadingCacheStreamFadeInAsync},
    {"builder", "newcar", LoadMode::LoadingCacheStreamFadeInAsync},
    {"newcar", "title", LoadMode::LoadingCacheStreamFadeAsync},
    {"selectexp", "exp1", LoadMode::LoadingCacheStreamFadeAsync, LevelCar::PaintedDecodedAhead, "/painted"},
    {"selectexp", "exp1", LoadMode::LoadingCacheStreamFadeAsync, LevelCar::PaintedDecodedAtStart,
     "/painted_decoded_at_start"},
};

[[maybe_unused]] const bool Registered = [] {
    for (const DrawPath& path : {Software, OpenGles2})
        for (const Change& change : Changes) {
            const std::string name = std::string("BM_SceneChange/") + path.renderer + "/" + change.from +
                                     "->" + change.to + change.label;
            benchmark::RegisterBenchmark(name.c_str(), BM_SceneChange, path, change)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(3);
        }
    return true;
}();

} // namespace

BENCHMARK_MAIN();
