// The garage on real files: saving cars with 512x256 painted pictures (PNG encode, atomic writes with
// flushes to disk), loading the list and decoding every picture, and the record codec alone; the
// main thread's part of the save that leaves the factory, and of the level car's painted picture.
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/image/Image.h"
#include "engine/render/Texture.h"
#include "engine/save/SaveFile.h"
#include "game/core/App.h"
#include "game/data/MgrData.h"
#include "game/factory/AreaPaint.h"
#include "game/factory/MS_Builder.h"
#include "tests/support/TestEngine.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <thread>

namespace {

/// A painted body: an opaque rounded silhouette on transparency with brush dabs of several colours.
eng::Image PaintedBody(int seed) {
    eng::Random::Seed(unsigned(seed) + 1);
    eng::Image image(512, 256);
    auto inside = [](int x, int y) {
        float dx = (float(x) - 256) / 240, dy = (float(y) - 140) / 100;
        return dx * dx + dy * dy <= 1;
    };
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 512; ++x)
            if (inside(x, y)) {
                std::uint8_t* p = image.PixelAt(x, y);
                p[0] = 220, p[1] = std::uint8_t(60 + y / 4), p[2] = 40, p[3] = 255;
            }
    for (int dab = 0; dab < 40; ++dab) {
        int cx = eng::Random::Range(0, 512), cy = eng::Random::Range(0, 256), r = eng::Random::Range(8, 40);
        std::uint8_t c[3] = {std::uint8_t(eng::Random::Range(0, 256)),
                             std::uint8_t(eng::Random::Range(0, 256)),
                             std::uint8_t(eng::Random::Range(0, 256))};
        for (int y = std::max(0, cy - r); y < std::min(256, cy + r); ++y)
            for (int x = std::max(0, cx - r); x < std::min(512, cx + r); ++x)
                if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r && inside(x, y)) {
                    std::uint8_t* p = image.PixelAt(x, y);
                    p[0] = c[0], p[1] = c[1], p[2] = c[2];
                }
    }
    return image;
}

CarData Dressed(int body) {
    CarData car(body % 12);
    car._LeftWheelID = body % 7;
    car._RightWheelID = body % 5;
    car._TopLightID = body % 3 - 1;
    for (int i = 0; i < 3; ++i)
        car._Rockets.push_back({i, {float(i), 0.5f, 0}, {0, 0, 0.2f, 0.98f}, 10 + i});
    for (int i = 0; i < 2; ++i)
        car._Smokes.push_back({i, {-1, float(i), 0}, {0, 0, 0, 1}, 5});
    for (int i = 0; i < 4; ++i)
        car._Props.push_back({i, {0.2f * float(i), 1, 0}, {0, 0, 0.7f, 0.7f}, 20 + i});
    return car;
}

/// A booted engine with MgrData loaded on an empty data folder.
struct Garage {
    TestEngine engine;
    MgrData* data = eng::Object::Create("MgrData")->AddComponent<MgrData>();
    std::time_t now = 1600000000;
    Garage() {
        engine.Step();
        data->SetClock([this] { return now++; });
    }
    void SaveNew(int body, const eng::Image& picture) {
        data->_Car = std::make_shared<CarData>(Dressed(body));
        data->SaveCurrentCar(picture);
    }
};

std::vector<eng::Image> Pictures() {
    std::vector<eng::Image> out;
    for (int i = 0; i < MgrData::MaxCars; ++i)
        out.push_back(PaintedBody(i));
    return out;
}

void BM_SaveTwentySevenCars(benchmark::State& state) {
    auto pictures = Pictures();
    for (auto _ : state) {
        state.PauseTiming();
        {
            Garage garage;
            state.ResumeTiming();
            for (int i = 0; i < MgrData::MaxCars; ++i)
                garage.SaveNew(i, pictures[std::size_t(i)]);
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * MgrData::MaxCars);
}
BENCHMARK(BM_SaveTwentySevenCars)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SaveOneCarIntoAFullGarage(benchmark::State& state) {
    auto pictures = Pictures();
    Garage garage;
    for (int i = 0; i < MgrData::MaxCars; ++i)
        garage.SaveNew(i, pictures[std::size_t(i)]);
    int next = 0;
    for (auto _ : state) {
        garage.SaveNew(next, pictures[std::size_t(next % MgrData::MaxCars)]); // pushes the oldest out
        ++next;
    }
}
BENCHMARK(BM_SaveOneCarIntoAFullGarage)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LoadTwentySevenCarsWithPictures(benchmark::State& state) {
    auto pictures = Pictures();
    std::string dir = TestEngine::MakeTempDir();
    {
        TestEngine engine(TestEngine::GameContentDir(), dir);
        MgrData* data = eng::Object::Create("MgrData")->AddComponent<MgrData>();
        engine.Step();
        std::time_t now = 1600000000;
        data->SetClock([&] { return now++; });
        for (int i = 0; i < MgrData::MaxCars; ++i) {
            data->_Car = std::make_shared<CarData>(Dressed(i));
            data->SaveCurrentCar(pictures[std::size_t(i)]);
        }
    }
    bool withPictures = state.range(0) != 0;
    for (auto _ : state) {
        state.PauseTiming();
        {
            TestEngine engine(TestEngine::GameContentDir(), dir);
            MgrData* data = eng::Object::Create("MgrData")->AddComponent<MgrData>();
            state.ResumeTiming();
            data->LoadCars();
            if (withPictures)
                for (auto& car : data->_CarDatas)
                    benchmark::DoNotOptimize(data->LoadBodyPicture(*car));
            if (data->_CarDatas.size() != std::size_t(MgrData::MaxCars))
                state.SkipWithError("garage not loaded");
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}
BENCHMARK(BM_LoadTwentySevenCarsWithPictures)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("pictures")
    ->Unit(benchmark::kMillisecond);

void BM_EncodeAndDecodeTheCarList(benchmark::State& state) {
    TestEngine engine;
    std::vector<CarData> cars;
    for (int i = 0; i < MgrData::MaxCars; ++i)
        cars.push_back(Dressed(i));
    std::size_t size = 0;
    for (auto _ : state) {
        eng::SaveFile out;
        out.SetList(MgrData::CarListTag, cars);
        std::string bytes = out.Encode();
        size = bytes.size();
        eng::SaveFile in;
        in.Decode(bytes);
        benchmark::DoNotOptimize(in.GetList<CarData>(MgrData::CarListTag));
    }
    state.counters["file_bytes"] = double(size);
}
BENCHMARK(BM_EncodeAndDecodeTheCarList)->Unit(benchmark::kMicrosecond);

void BM_EncodeAndDecodeOnePicture(benchmark::State& state) {
    eng::Image picture = PaintedBody(1);
    std::size_t size = 0;
    for (auto _ : state) {
        auto png = picture.EncodePng();
        size = png->size();
        benchmark::DoNotOptimize(eng::Image::DecodePng(*png));
    }
    state.counters["png_bytes"] = double(size);
}
BENCHMARK(BM_EncodeAndDecodeOnePicture)->Unit(benchmark::kMillisecond);

/// Leaving the factory with a painted car (512x256): the main thread's part of the save made at the
/// start of the white fade, waiting for the disk as it used to (wait:1) or leaving the encoding and
/// the writes to the save worker (wait:0). Wall time; the worker's writes finish outside the timing.
void BM_LeaveTheFactory(benchmark::State& state) {
    const bool wait = state.range(0) != 0;
    TestEngine engine;
    engine.Scenes().SetWaitForBackgroundWork(false); // as in the game: the worker runs beside the frames
    App::Data()->_Car = std::make_shared<CarData>(1);
    engine.LoadScene("builder");
    engine.RunFor(0.5f);
    MS_Builder* builder = MS_Builder::Current();
    AreaPaint* paint = builder ? builder->_AreaPaint.Get() : nullptr;
    std::shared_ptr<eng::Texture> body = paint ? paint->GetTexture() : nullptr;
    const eng::Image painted = PaintedBody(1);
    if (!body || body->Pixels().size() != painted.SizeInBytes()) {
        state.SkipWithError("the factory has no 512x256 body to paint");
        return;
    }
    std::memcpy(body->MutablePixels().data(), painted.Data(), painted.SizeInBytes());
    for (auto _ : state) {
        builder->SaveCar(wait ? MS_Builder::SaveWait::UntilWritten : MS_Builder::SaveWait::Background);
        state.PauseTiming();
        App::Data()->FinishSaves();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LeaveTheFactory)->ArgName("wait")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

/// The level's car getting its painted body as the level starts: decoded there on the main thread
/// (prefetch:0), or taken from the worker that decoded it while "Loading" showed (prefetch:1).
void BM_TheLevelCarsPicture(benchmark::State& state) {
    const bool prefetch = state.range(0) != 0;
    TestEngine engine;
    engine.Scenes().SetWaitForBackgroundWork(false);
    MgrData* data = App::Data();
    data->_Car = std::make_shared<CarData>(0);
    data->SaveCurrentCar(PaintedBody(1));
    for (auto _ : state) {
        if (prefetch) {
            state.PauseTiming();
            data->PrefetchBodyPicture("exp1");
            std::this_thread::sleep_for(std::chrono::milliseconds(20)); // "Loading" shows a second
            state.ResumeTiming();
        }
        auto picture = data->LoadBodyPicture(*data->_Car);
        if (!picture) state.SkipWithError("no picture");
        benchmark::DoNotOptimize(picture);
    }
}
// A fixed count: each prefetched round also waits 20 ms outside the timing.
BENCHMARK(BM_TheLevelCarsPicture)
    ->ArgName("prefetch")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(100)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
