// Widget costs on the headless engine (1280 x 720): finding what is under moving fingers among many
// widgets, drawing a screen of widgets inside a clipping panel, and drawing label text.
#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/render/Texture.h"
#include "engine/ui/TextRasterizer.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "tests/support/TestEngine.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

// A grid of `count` button sprites under a root (with a clipping panel when asked), every tenth
// one listening for clicks.
eng::Object* BuildScreen(int count, bool clip) {
    auto* rootObj = eng::Object::Create("UI Root");
    rootObj->AddComponent<eng::UIRoot>();
    eng::Object* parent = rootObj;
    if (clip) {
        parent = eng::Object::Create("panel", rootObj);
        parent->AddComponent<eng::UIPanel>()->SetClipRegion(0, 0, 900, 500);
    }
    for (int i = 0; i < count; ++i) {
        auto* o = eng::Object::Create("button", parent);
        // Rows of 25, 40 apart across and 25 apart up: x runs from -480 to 480, and 500 widgets
        // make 20 rows with y from -270 to 205.
        o->GetTransform().SetLocalPosition({float(i % 25) * 40 - 480, float(i / 25) * 25 - 270, 0});
        auto* s = o->AddComponent<eng::UISprite>();
        s->SetSprite("Textures/UI/Hud#Home");
        // Larger than the grid's spacing, so neighbours overlap and one point can lie over several
        // widgets. As 25 is a multiple of 5, the depth set below is the same all the way up a
        // column.
        s->SetSize(60, 60);
        s->SetDepth(i % 5);
        if (i % 10 == 0) eng::UIEventListener::Get(*o).Click.Add([](eng::Object&) {});
    }
    return rootObj;
}

void BM_HitTestFingersOverWidgets(benchmark::State& state) {
    TestEngine engine;
    BuildScreen(int(state.range(0)), false);
    engine.Step();
    const int fingers = 5;
    for (int f = 0; f < fingers; ++f)
        engine.TouchDown(0.1f + 0.15f * float(f), 0.5f, f);
    // Takes in the presses before timing starts; no finger is lifted afterwards, so the loop
    // measures drags only.
    engine.Step();
    float t = 0;
    for (auto _ : state) {
        t += 0.01f;
        // Fingers start 0.15 apart and swing 0.05 to either side, so their paths never cross; all
        // share one height, which moves between 0 and 0.6.
        for (int f = 0; f < fingers; ++f)
            engine.TouchMove(0.1f + 0.15f * float(f) + 0.05f * std::sin(t * 7 + float(f)),
                             0.3f + 0.3f * std::cos(t), f);
        // Called directly instead of through a whole engine.Step, which would add the drawing to
        // the time.
        eng::Input::BeginFrame();
        eng::UICamera::ProcessTouches();
    }
    state.SetLabel("5 fingers dragging, per frame");
}
BENCHMARK(BM_HitTestFingersOverWidgets)->Arg(100)->Arg(500)->Unit(benchmark::kMicrosecond);

void BM_DrawWidgetScreen(benchmark::State& state) {
    TestEngine engine;
    BuildScreen(int(state.range(0)), state.range(1) != 0);
    // Keeps the first frame after building the widgets out of the timing.
    engine.Step();
    for (auto _ : state)
        engine.Step();
    state.SetLabel(state.range(1) ? "inside a clipping panel, per frame" : "per frame");
}
BENCHMARK(BM_DrawWidgetScreen)->Args({300, 0})->Args({300, 1})->Unit(benchmark::kMillisecond);

void BM_RasterizeLabel(benchmark::State& state) {
    TestEngine engine; // installs the SDL text rasterizer
    eng::TextRasterizer* r = eng::TextRasterizer::Current();
    if (!r) {
        // Without a rasterizer the run is marked as failed and returns before r is used.
        state.SkipWithError("no fonts");
        return;
    }
    eng::TextStyle style;
    style.pixelSize = 40;
    for (auto _ : state) {
        auto tex = r->Render("Play 开始 · Garage 车库", style);
        benchmark::DoNotOptimize(tex);
    }
    state.SetLabel("a mixed line at 40 px");
}
BENCHMARK(BM_RasterizeLabel)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
