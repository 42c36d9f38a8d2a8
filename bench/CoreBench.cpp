// Frame cost of the engine core: many objects with updates and routines, many pending delayed calls.
// Frames are not drawn: a screen clear would outweigh what is measured.
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/core/MgrTool.h"
#include "tests/support/TestEngine.h"

#include <benchmark/benchmark.h>

namespace {

class Spinner : public eng::Component {
public:
    void Start() override { StartRoutine(Spin()); }
    void Update() override { m_Angle += 1.0f; }

private:
    eng::Routine Spin() {
        for (;;) {
            co_await eng::WaitFrame();
            m_Angle -= 0.5f;
        }
    }
    float m_Angle = 0;
};

void BM_ThousandObjectsUpdateAndRoutine(benchmark::State& state) {
    TestEngine engine(TestEngine::GameContentDir(), {}, TestEngine::Drawing::Off);
    for (int i = 0; i < 1000; ++i)
        eng::Object::Create("spinner")->AddComponent<Spinner>();
    engine.Step(1, 1.0f / 60.0f);
    for (auto _ : state)
        engine.Step(1, 1.0f / 60.0f);
}
BENCHMARK(BM_ThousandObjectsUpdateAndRoutine);

void BM_TenThousandPendingDelayCalls(benchmark::State& state) {
    TestEngine engine(TestEngine::GameContentDir(), {}, TestEngine::Drawing::Off);
    auto* tool = eng::Object::Create("tool")->AddComponent<MgrTool>();
    for (int i = 0; i < 10000; ++i)
        tool->DelayCall(1000.0f, [] {});
    engine.Step(1, 1.0f / 60.0f);
    for (auto _ : state)
        engine.Step(1, 1.0f / 60.0f);
}
BENCHMARK(BM_TenThousandPendingDelayCalls);

} // namespace

BENCHMARK_MAIN();
