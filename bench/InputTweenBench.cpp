// Frame cost of the tweening library and the gesture recognizer on a busy scene. The harness runs
// without a drawing target here, so the figures are the tweens' and gestures' own; the empty frame
// shows what the harness costs around them, with and without its 1280 x 720 clear.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/input/Gestures.h"
#include "engine/tween/Tween.h"
#include "tests/support/TestEngine.h"

#include <benchmark/benchmark.h>

namespace {

constexpr float Dt = 1.0f / 60.0f;

/// The harness without drawing: what these benchmarks time is not the screen's clear.
TestEngine Harness() {
    return TestEngine(TestEngine::GameContentDir(), {}, TestEngine::Drawing::Off);
}

// The harness's own frame with nothing in it: without drawing, and with the clear of the screen.
void BM_EmptyHarnessFrame(benchmark::State& state) {
    TestEngine engine(TestEngine::GameContentDir(), {},
                      state.range(0) != 0 ? TestEngine::Drawing::On : TestEngine::Drawing::Off);
    engine.Step(1, Dt);
    for (auto _ : state)
        engine.Step(1, Dt);
}
BENCHMARK(BM_EmptyHarnessFrame)->ArgName("draw")->Arg(0)->Arg(1);

// 1,000 objects each moving back and forth for ever.
void BM_ThousandRunningTweens(benchmark::State& state) {
    TestEngine engine = Harness();
    for (int i = 0; i < 1000; ++i) {
        auto* o = eng::Object::Create("mover");
        eng::Tween::MoveTo(
            *o, {{"position", eng::Vector3{float(i), 5, 0}}, {"time", 2}, {"looptype", "pingPong"}});
    }
    engine.Step(1, Dt);
    for (auto _ : state)
        engine.Step(1, Dt);
}
BENCHMARK(BM_ThousandRunningTweens);

// 100 tweens started and finished every frame (press bounces, snaps): adding and removing components.
void BM_HundredTweensStartedAndFinishedAFrame(benchmark::State& state) {
    TestEngine engine = Harness();
    std::vector<eng::Object*> objects;
    for (int i = 0; i < 100; ++i)
        objects.push_back(eng::Object::Create("snap"));
    for (auto _ : state) {
        for (auto* o : objects)
            eng::Tween::ScaleTo(*o, {{"scale", 1.2f}, {"time", 0}});
        engine.Step(1, Dt);
        engine.Step(1, Dt);
    }
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_HundredTweensStartedAndFinishedAFrame);

class DragListener : public eng::Component {
public:
    void OnEnable() override { eng::Gestures::AddDrag(*this, &DragListener::OnDrag); }
    void OnDrag(const eng::DragEvent& e) { total += e.delta.x; }
    float total = 0;
};

// Two fingers dragging every frame, heard by 200 listeners.
void BM_DragEventsToTwoHundredListeners(benchmark::State& state) {
    TestEngine engine = Harness();
    for (int i = 0; i < 200; ++i)
        eng::Object::Create("listener")->AddComponent<DragListener>();
    engine.TouchDown(0.2f, 0.5f, 0);
    engine.TouchDown(0.6f, 0.5f, 1);
    engine.Step(1, Dt);
    float x = 0;
    for (auto _ : state) {
        x = x > 0.3f ? 0 : x + 0.01f;
        engine.TouchMove(0.2f + x, 0.5f, 0);
        engine.TouchMove(0.6f + x, 0.5f, 1);
        engine.Step(1, Dt);
    }
}
BENCHMARK(BM_DragEventsToTwoHundredListeners);

} // namespace

BENCHMARK_MAIN();
