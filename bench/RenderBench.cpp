// Frame cost of drawing on the software renderer used headless (1280 x 720): 500 sprites, a
// 1,000-vertex mesh rewritten every frame like the water surface, and both together.
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/TestEngine.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

std::string Content() {
    return TestEngine::FixturesDir() + "/render";
}

void AddCamera() {
    auto* cam = eng::Object::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->GetTransform().SetPosition({0, 0, -10});
    // Half the view's height in world units. At 1280 x 720 the half width is 3.6 * 16 / 9 = 6.4,
    // the limits that the water's corners in AddWater are laid out to.
    cam->AddComponent<eng::Camera>()->_OrthographicSize = 3.6f;
}

std::vector<eng::Object*> AddSprites(int count) {
    const char* regions[] = {"Textures/Atlas#left", "Textures/Atlas#top", "Textures/Atlas#bottom"};
    std::vector<eng::Object*> out;
    for (int i = 0; i < count; ++i) {
        auto* o = eng::Object::Create("sprite");
        // Rows of 25: 500 sprites fill 20 rows, with centres from -6 to 6 across and -3.4 to 3.25
        // up, inside the camera's view. Sprite 26 is column 1 of row 1, at (-5.5, -3.05).
        o->GetTransform().SetPosition({float(i % 25) * 0.5f - 6.0f, float(i / 25) * 0.35f - 3.4f, 0});
        o->GetTransform().SetLocalScale({2, 2, 1});
        auto* r = o->AddComponent<eng::SpriteRenderer>();
        r->SetSprite(regions[i % 3]);
        r->_SortingOrder = i % 7;
        out.push_back(o);
    }
    return out;
}

// The water's shape: 500 columns, a bottom and a surface vertex each, two triangles per gap.
std::shared_ptr<eng::Mesh> AddWater() {
    auto mesh = std::make_shared<eng::Mesh>();
    const int columns = 500;
    std::vector<eng::Vector3> v(columns * 2);
    std::vector<eng::Vector2> uv(columns * 2);
    std::vector<int> tris;
    for (int i = 0; i < columns; ++i) {
        // Dividing by columns - 1 lets the last column reach the right edge at 6.4; dividing by
        // columns would stop one step short.
        float x = -6.4f + 12.8f * float(i) / float(columns - 1);
        v[size_t(2 * i)] = {x, -3.6f, 0};
        v[size_t(2 * i + 1)] = {x, -1.0f, 0};
        uv[size_t(2 * i)] = {float(i) / float(columns - 1), 0};
        uv[size_t(2 * i + 1)] = {float(i) / float(columns - 1), 1};
        // The last column has no right neighbour, so 499 gaps make 998 triangles. Column 0 adds 0,
        // 1, 3 and 0, 3, 2, which share a diagonal and wind the same way.
        if (i + 1 < columns) {
            int b = 2 * i;
            tris.insert(tris.end(), {b, b + 1, b + 3, b, b + 3, b + 2});
        }
    }
    mesh->SetVertices(std::move(v));
    mesh->SetUVs(std::move(uv));
    mesh->SetTriangles(std::move(tris));
    auto* r = eng::Object::Create("water")->AddComponent<eng::MeshRenderer>();
    // The renderer and the caller share this mesh, so Wave can rewrite the drawn vertices through
    // the returned pointer.
    r->SetMesh(mesh);
    r->_Color = {0.2f, 0.5f, 0.9f, 0.8f};
    return mesh;
}

void Wave(eng::Mesh& mesh, float t) {
    auto& v = mesh.MutableVertices();
    // Odd indices are the surface vertices laid by AddWater; the bottom ones, at even indices,
    // stay put. Each column advances the phase by 0.1, so a wave spans about 63 columns, with y
    // between -1.2 and -0.8.
    for (size_t i = 1; i < v.size(); i += 2)
        v[i].y = -1.0f + 0.2f * std::sin(float(i) * 0.05f + t);
    mesh.MarkChanged();
}

void Report(benchmark::State& state, TestEngine& engine) {
    // These are the last frame's figures, not a sum over iterations, so the callers report after
    // their loops.
    const auto& s = engine.Render()->LastStats();
    state.counters["renderers"] = s.renderersDrawn;
    state.counters["triangles"] = s.triangles;
}

void BM_FiveHundredSprites(benchmark::State& state) {
    TestEngine engine(Content());
    AddCamera();
    auto sprites = AddSprites(500);
    bool turn = state.range(0) != 0; // turned sprites take the triangle path, upright ones a fast copy
    float t = 0;
    for (auto _ : state) {
        t += 1.0f / 60;
        // Turning is part of the timed work: turned:1 also pays for setting 500 angles, each
        // growing by 0.5 a frame.
        if (turn)
            for (auto* o : sprites)
                o->GetTransform().SetAngle(t * 30);
        engine.Step(1, 1.0f / 60);
    }
    Report(state, engine);
}
BENCHMARK(BM_FiveHundredSprites)->ArgName("turned")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_ThousandVertexMesh(benchmark::State& state) {
    TestEngine engine(Content());
    AddCamera();
    auto mesh = AddWater();
    float t = 0;
    for (auto _ : state) {
        t += 1.0f / 60;
        Wave(*mesh, t);
        engine.Step(1, 1.0f / 60);
    }
    Report(state, engine);
}
BENCHMARK(BM_ThousandVertexMesh)->Unit(benchmark::kMillisecond);

void BM_SpritesAndMeshTogether(benchmark::State& state) {
    TestEngine engine(Content());
    AddCamera();
    auto sprites = AddSprites(500);
    auto mesh = AddWater();
    float t = 0;
    for (auto _ : state) {
        t += 1.0f / 60;
        Wave(*mesh, t);
        // The same turning as turned:1 of the sprite benchmark, so that run is the one to compare
        // with.
        for (auto* o : sprites)
            o->GetTransform().SetAngle(t * 30);
        engine.Step(1, 1.0f / 60);
    }
    Report(state, engine);
}
BENCHMARK(BM_SpritesAndMeshTogether)->Unit(benchmark::kMillisecond);

// An empty frame: clearing the picture and the engine's own frame work.
void BM_EmptyFrame(benchmark::State& state) {
    TestEngine engine(Content());
    AddCamera();
    for (auto _ : state)
        engine.Step(1, 1.0f / 60);
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
