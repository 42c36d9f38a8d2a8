// Finger painting: stamping each tool's brush on the 512 x 256 car body against a naive per-pixel
// get/set of the same blend and against a memcpy of the same bytes; one frame's upload of the
// changed rows against a memcpy of them; whole painting frames; saving the painted body as PNG.
#include "engine/backend/sdl/SdlRenderBackend.h"
#include "engine/core/Resources.h"
#include "engine/image/Image.h"
#include "engine/render/Texture.h"
#include "game/factory/AreaPaint.h"
#include "game/factory/PaintBrush.h"
#include "game/factory/PaintCanvas.h"
#include "tests/support/TestEngine.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <memory>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

/// The engine once, so content (the body picture, the brushes) loads as in the game.
TestEngine& Engine() {
    static TestEngine engine;
    return engine;
}

std::shared_ptr<eng::Texture> FreshBody() {
    Engine();
    auto body = eng::Resources::Load<eng::Texture>("Textures/Cars/Body0");
    return std::make_shared<eng::Texture>(body->Width(), body->Height(), body->Pixels());
}

PaintBrush ToolBrush(int tool) {
    const Rgba8 blue{40, 90, 250, 255};
    if (tool == 0) return PaintBrush::Round(blue, 5);
    const char* paths[] = {"", "Area Paint/Brushes/Brush", "Area Paint/Brushes/Spray",
                           "Area Paint/Brushes/Scatter"};
    Engine();
    PaintBrush brush = PaintBrush::FromTexture(*eng::Resources::Load<eng::Texture>(paths[tool]));
    brush.Tint(blue);
    return brush;
}

/// Stamp points across the body, some at its edges.
std::vector<std::pair<int, int>> StampPoints(int width, int height) {
    std::vector<std::pair<int, int>> points;
    for (int i = 0; i < 64; ++i)
        points.push_back({(i * 37) % width, (i * 23) % height});
    return points;
}

/// The same blend written the plain way: one pixel at a time through the texture's colour API.
void NaiveStamp(eng::Texture& picture, const eng::Texture& brush, int px, int py, int x, int y) {
    for (int i = 0; i < brush.Height(); ++i)
        for (int j = 0; j < brush.Width(); ++j) {
            const int tx = x + j - px, ty = y + i - py;
            if (tx < 0 || ty < 0 || tx >= picture.Width() || ty >= picture.Height()) continue;
            const eng::Color b = brush.GetPixel(j, i);
            eng::Color p = picture.GetPixel(tx, ty);
            if (b.a == 0 || p.a == 0) continue;
            const float w = std::min(1.0f, b.a * 255 * 0.004f);
            p.r += (b.r - p.r) * w;
            p.g += (b.g - p.g) * w;
            p.b += (b.b - p.b) * w;
            picture.SetPixel(tx, ty, p);
        }
}

/// A memcpy of the bytes the stamp touches, clipped the same way.
void CopyStamp(uint8_t* picture, int width, int height, const PaintBrush& brush, int x, int y) {
    const int left = x - brush.PivotX(), bottom = y - brush.PivotY();
    const int j0 = std::max(0, -left), j1 = std::min(brush.Width(), width - left);
    const int i0 = std::max(0, -bottom), i1 = std::min(brush.Height(), height - bottom);
    if (j0 >= j1) return;
    for (int i = i0; i < i1; ++i)
        std::memcpy(picture + (size_t(bottom + i) * size_t(width) + size_t(left + j0)) * 4,
                    brush.Pixels().data() + (size_t(i) * size_t(brush.Width()) + size_t(j0)) * 4,
                    size_t(j1 - j0) * 4);
}

template <class F> double Seconds(F&& f) {
    const auto t0 = Clock::now();
    f();
    return std::chrono::duration<double>(Clock::now() - t0).count();
}

/// Arg: 0 pencil (radius 5), 1 brush (48 x 48), 2 spray (64 x 64), 3 scatter (28 x 28).
void BM_StampAgainstNaiveAndMemcpy(benchmark::State& state) {
    const int tool = int(state.range(0));
    const PaintBrush brush = ToolBrush(tool);
    const eng::Texture brushPicture(brush.Width(), brush.Height(), brush.Pixels());
    auto fast = FreshBody(), naive = FreshBody(), copy = FreshBody();
    const int w = fast->Width(), h = fast->Height();
    PaintCanvas canvas(fast->MutablePixels().data(), w, h);
    const auto points = StampPoints(w, h);
    double fastTime = 0, naiveTime = 0, copyTime = 0;
    for (auto _ : state) {
        fastTime += Seconds([&] {
            for (auto [x, y] : points)
                canvas.Stamp(brush, x, y);
        });
        naiveTime += Seconds([&] {
            for (auto [x, y] : points)
                NaiveStamp(*naive, brushPicture, brush.PivotX(), brush.PivotY(), x, y);
        });
        copyTime += Seconds([&] {
            for (auto [x, y] : points)
                CopyStamp(copy->MutablePixels().data(), w, h, brush, x, y);
        });
        benchmark::DoNotOptimize(fast->Pixels().data());
        benchmark::DoNotOptimize(copy->Pixels().data());
    }
    const double stamps = double(state.iterations()) * double(points.size());
    state.counters["stamp_us"] = fastTime / stamps * 1e6;
    state.counters["naive_us"] = naiveTime / stamps * 1e6;
    state.counters["memcpy_us"] = copyTime / stamps * 1e6;
    state.counters["naive_over_stamp"] = naiveTime / fastTime;
    state.counters["stamp_share_of_memcpy"] = copyTime / fastTime;
}
BENCHMARK(BM_StampAgainstNaiveAndMemcpy)->DenseRange(0, 3)->ArgName("tool")->Unit(benchmark::kMillisecond);

/// One frame's upload of the body with `rows` rows changed (a stroke's frame is a brush high),
/// against a memcpy of the same bytes. Software renderer, as headless runs draw.
void BM_UploadChangedRows(benchmark::State& state) {
    const int rows = int(state.range(0));
    auto body = FreshBody();
    eng::sdl::SdlRenderBackend backend(64, 64);
    backend.UploadTexture(*body); // the first upload sends the whole picture
    const size_t rowBytes = size_t(body->Width()) * 4;
    std::vector<uint8_t> target(rowBytes * size_t(rows));
    const int first = (body->Height() - rows) / 2;
    double uploadTime = 0, copyTime = 0;
    for (auto _ : state) {
        body->MutablePixels()[size_t(first) * rowBytes] ^= 1;
        body->ApplyRows(first, rows);
        uploadTime += Seconds([&] { backend.UploadTexture(*body); });
        copyTime += Seconds([&] {
            std::memcpy(target.data(), body->Pixels().data() + size_t(first) * rowBytes, target.size());
            benchmark::DoNotOptimize(target.data());
        });
    }
    const double n = double(state.iterations());
    state.counters["upload_us"] = uploadTime / n * 1e6;
    state.counters["memcpy_us"] = copyTime / n * 1e6;
    state.counters["upload_over_memcpy"] = uploadTime / copyTime;
}
BENCHMARK(BM_UploadChangedRows)->Arg(48)->Arg(256)->ArgName("rows")->Unit(benchmark::kMicrosecond);

/// Whole engine frames (1/60 s) of the painting scene with a finger sweeping across the body,
/// drawing included. Arg: the brush button pressed first (0 pencil ... 3 scatter).
void BM_PaintingFrame(benchmark::State& state) {
    TestEngine& engine = Engine();
    engine.LoadScene("painttest");
    engine.Step(2);
    const float buttons[] = {0.403f, 0.468f, 0.533f, 0.597f};
    engine.Tap(buttons[state.range(0)], 0.755f);
    engine.Step(2);
    int frame = 0;
    for (auto _ : state) {
        const int phase = frame % 60;
        const float x = 0.33f + 0.34f * float(phase) / 59, y = 0.38f + 0.1f * float((frame / 60) % 3) / 2;
        if (phase == 0)
            engine.TouchDown(x, y);
        else if (phase == 59)
            engine.TouchUp(x, y);
        else
            engine.TouchMove(x, y);
        engine.Step();
        ++frame;
    }
}
BENCHMARK(BM_PaintingFrame)->DenseRange(0, 3)->ArgName("tool")->Unit(benchmark::kMillisecond);

/// The painted body as it is saved. Arg 0: PNG encoding alone; 1: encoding and the atomic write
/// (temporary file, flush, rename); 2: only what a save on a worker thread would cost the frame,
/// the copy of the picture (AreaPaint::Picture).
void BM_SavePaintedBody(benchmark::State& state) {
    TestEngine& engine = Engine();
    engine.LoadScene("painttest");
    engine.Step(2);
    AreaPaint* paint = engine.Engine().FindObject("Body")->GetComponent<AreaPaint>();
    paint->UseBrush(eng::Resources::Load<eng::Texture>("Area Paint/Brushes/Brush"), {0.2f, 0.4f, 1, 1});
    for (auto [x, y] : StampPoints(512, 256))
        paint->Stamp(x, y);
    const std::string dir = TestEngine::MakeTempDir();
    for (auto _ : state) {
        eng::Image picture = paint->Picture();
        if (state.range(0) == 0)
            benchmark::DoNotOptimize(picture.EncodePng());
        else if (state.range(0) == 1)
            picture.WritePng(dir + "/Body.png");
        benchmark::DoNotOptimize(picture.Data());
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SavePaintedBody)->DenseRange(0, 2)->ArgName("step")->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
