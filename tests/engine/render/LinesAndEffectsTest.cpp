// Line renderers, trails and particle systems in rendered pictures.
#include "engine/core/Time.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/LineStrip.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderContext.h"
#include "engine/render/TrailRenderer.h"
#include "tests/engine/render/RenderFixture.h"

#include <cmath>
#include <vector>

using namespace rendertest;

namespace {

TEST_F(RenderTest, LineCoversItsWidthAndTurnsCorners) {
    auto* line = eng::Object::Create("line")->AddComponent<eng::LineRenderer>();
    line->SetPositions({{-2, 0, 0}, {0, 0, 0}, {0, 2, 0}});
    line->_Width = 0.5f;
    line->_Color = Green;
    auto pic = engine.RenderPicture();
    EXPECT_TRUE(SameColor(At(pic, -1, 0.2f), Green));
    EXPECT_TRUE(SameColor(At(pic, -1, 0.3f), Background));
    EXPECT_TRUE(SameColor(At(pic, 0.2f, 1), Green));
    EXPECT_TRUE(SameColor(At(pic, 0.2f, -0.2f), Green)) << "the mitred outer corner is filled";
    EXPECT_TRUE(SameColor(At(pic, 1, 1), Background));

    // Local points move with the object.
    line->_UseWorldSpace = false;
    line->GetObject().GetTransform().SetPosition({0, -2, 0});
    pic = engine.RenderPicture();
    EXPECT_TRUE(SameColor(At(pic, -1, -2), Green));
    EXPECT_TRUE(SameColor(At(pic, -1, 0), Background));
}

TEST_F(RenderTest, LineTextureRepeatsByItsScale) {
    auto tex = std::make_shared<eng::Texture>(2, 1);
    tex->SetPixel(0, 0, Red);
    tex->SetPixel(1, 0, Green);
    auto* line = eng::Object::Create("rope")->AddComponent<eng::LineRenderer>();
    line->SetPositions({{-2, 0, 0}, {2, 0, 0}});
    line->_Width = 0.4f;
    line->SetTexture(tex);
    auto pic = engine.RenderPicture();
    EXPECT_TRUE(SameColor(At(pic, -1.5f, 0), Red));
    EXPECT_TRUE(SameColor(At(pic, 1.5f, 0), Green));

    line->_TextureScale = {2, 1}; // a rope cut in half keeps its link density this way
    pic = engine.RenderPicture();
    for (float x : {-1.5f, 0.5f})
        EXPECT_TRUE(SameColor(At(pic, x, 0), Red)) << x;
    for (float x : {-0.5f, 1.5f})
        EXPECT_TRUE(SameColor(At(pic, x, 0), Green)) << x;
}

TEST_F(RenderTest, ATexturedBandOverManyPointsShowsNoSeamBetweenItsPieces) {
    // A grass band along flat and then rolling ground: many points, the texture repeating along it,
    // drawn in pieces that meet at odd pixel positions. No column of the background may show through.
    auto tex = std::make_shared<eng::Texture>(8, 4, Green);
    auto* band = eng::Object::Create("grass")->AddComponent<eng::LineRenderer>();
    auto ground = [](float x) { return x < 0 ? 0.0f : 0.15f * std::sin(x * 1.3f); };
    std::vector<eng::Vector3> points;
    for (int i = 0; i <= 24; ++i) {
        const float x = -6.3f + 0.553f * float(i);
        points.push_back({x, ground(x), 0});
    }
    band->SetPositions(points);
    band->_Width = 0.5f;
    band->SetTexture(tex);
    band->_TextureScale = {23.7f, 1};
    auto pic = engine.RenderPicture();
    int seams = 0;
    for (int px = 60; px < 1220; ++px) {
        const float x = (float(px) - 640) / 100;
        if (!SameColor(At(pic, x, ground(x)), Green)) ++seams;
    }
    EXPECT_EQ(seams, 0);
}

/// Keeps what is drawn instead of drawing it.
class RecordingBackend : public eng::RenderBackend {
public:
    int Width() const override { return 1280; }
    int Height() const override { return 720; }
    void Clear(eng::Color) override {}
    void DrawTriangles(const eng::Texture*, const eng::RenderVertex* vertices, int vertexCount, const int*,
                       int) override {
        drawn.insert(drawn.end(), vertices, vertices + vertexCount);
    }
    void Flush() override {}
    std::shared_ptr<eng::Texture> ReadPixels() override { return nullptr; }
    bool SavePng(const std::string&) override { return false; }
    void Present() override {}
    void ForgetTexture(const eng::Texture&) override {}
    std::vector<eng::RenderVertex> drawn;
};

TEST(LineStripTest, EveryPieceOfARepeatedPictureKeepsItsCoordinatesInsideThePicture) {
    // A rope drawn as one line repeats its picture once a link, so the strip is cut at every whole
    // repeat. The renderer refuses a whole draw with one coordinate a hair outside 0..1, and every
    // rope batched with it vanished for that frame. Ropes of every length hanging in every sag.
    auto tex = std::make_shared<eng::Texture>(4, 2, eng::Color::White());
    RecordingBackend backend;
    eng::Affine2 view{55.4f, 0, 0, -55.4f, 640, 360};
    eng::RenderContext ctx(&backend, view, {-11.5f, -6.5f, 23, 13});
    int outside = 0, pieces = 0;
    for (int links = 3; links <= 30; ++links)
        for (int sag = 0; sag < 12; ++sag) {
            std::vector<eng::StripPoint> points;
            for (int i = 0; i < links; ++i) {
                const float t = float(i) / float(links - 1);
                const float x = 0.37f * float(sag) + t * (1.2f + 0.013f * float(links * sag));
                points.push_back({{x, 2 - 4 * t * (1 - t) * 0.1f * float(sag) - t * 2.1f}, 0.12f});
            }
            float length = 0;
            for (size_t i = 1; i < points.size(); ++i)
                length += eng::Vector2::Distance(points[i].position, points[i - 1].position);
            float along = 0;
            for (size_t i = 0; i < points.size(); ++i) {
                if (i > 0) along += eng::Vector2::Distance(points[i].position, points[i - 1].position);
                points[i].u = along / length * float(links);
            }
            backend.drawn.clear();
            eng::DrawStrip(ctx, points, tex.get());
            pieces += int(backend.drawn.size()) / 4;
            for (const eng::RenderVertex& v : backend.drawn)
                if (!(v.u >= 0 && v.u <= 1 && v.v >= 0 && v.v <= 1)) ++outside;
        }
    EXPECT_GT(pieces, 3000);
    EXPECT_EQ(outside, 0);
}

TEST_F(RenderTest, APictureCoordinateAHairOutsideThePictureStillDraws) {
    // Rounding in a mesh or a line may put a coordinate just past the picture's edge: the draw
    // keeps its picture rather than being refused whole.
    auto tex = std::make_shared<eng::Texture>(2, 2, Green);
    auto mesh = std::make_shared<eng::Mesh>();
    mesh->SetVertices({{-1, -1, 0}, {-1, 1, 0}, {1.2f, 1, 0}, {1, -1, 0}}); // not a rectangle
    mesh->SetUVs({{-1e-6f, 0}, {0, 1 + 1e-6f}, {1, 1}, {1 + 1e-6f, -1e-6f}});
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    auto* r = eng::Object::Create("water")->AddComponent<eng::MeshRenderer>();
    r->SetMesh(mesh);
    r->SetTexture(tex);
    auto pic = engine.RenderPicture();
    EXPECT_TRUE(SameColor(At(pic, 0, 0), Green));
    EXPECT_TRUE(SameColor(At(pic, -0.8f, 0.8f), Green));
}

TEST_F(RenderTest, TrailFollowsAndCanBeSwitchedOffByItsTime) {
    auto* o = eng::Object::Create("cutter");
    auto* trail = o->AddComponent<eng::TrailRenderer>();
    trail->_Time = 1;
    trail->_StartWidth = trail->_EndWidth = 0.4f;
    trail->_StartColor = trail->_EndColor = Blue;
    o->GetTransform().SetPosition({-3, 0, 0});
    for (int i = 0; i <= 10; ++i) {
        o->GetTransform().SetPosition({-3 + 0.2f * float(i), 0, 0});
        engine.Step();
    }
    auto pic = engine.RenderPicture();
    EXPECT_TRUE(SameColor(At(pic, -2, 0), Blue)) << "the ribbon lies where the object went";
    EXPECT_TRUE(SameColor(At(pic, 0, 0), Background));

    trail->_Time = 0;
    pic = engine.RenderPicture();
    EXPECT_EQ(trail->PointCount(), 0);
    EXPECT_TRUE(SameColor(At(pic, -2, 0), Background));

    // Jump elsewhere, then bring the time back: no streak from the old place.
    o->GetTransform().SetPosition({2, 2, 0});
    engine.Step();
    trail->_Time = 1;
    o->GetTransform().SetPosition({2.5f, 2, 0});
    engine.Step();
    o->GetTransform().SetPosition({3, 2, 0});
    pic = engine.RenderPicture();
    EXPECT_TRUE(SameColor(At(pic, 2.7f, 2), Blue));
    EXPECT_TRUE(SameColor(At(pic, 0, 1), Background));
    EXPECT_TRUE(SameColor(At(pic, -1, 0), Background));

    engine.RunFor(1.2f);
    EXPECT_LE(trail->PointCount(), 1) << "points die after the trail's time";
}

TEST_F(RenderTest, ParticlesEmitAtTheirRateAndDieAfterTheirLifetime) {
    auto* o = eng::Object::Create("sparks");
    auto* ps = o->AddComponent<eng::ParticleSystem>();
    ps->_EmissionRate = 20;
    ps->_StartLifetime = 0.5f;
    ps->_StartSpeed = 2;
    ps->_SpreadAngle = 0;
    ps->_Duration = 1;
    ps->_Looping = false;
    ps->_StartSize = 0.3f;
    ps->_EndAlpha = 1;
    ps->_StartColor = Red;
    engine.RunFor(0.4f, 0.02f);
    EXPECT_NEAR(ps->ParticleCount(), 8, 1);
    auto pic = engine.RenderPicture(0.02f);
    EXPECT_TRUE(SameColor(At(pic, 0, 0.5f), Red))
        << "particles rise: the object's forward axis faces the camera";
    EXPECT_TRUE(SameColor(At(pic, 0, -0.5f), Background));

    engine.RunFor(0.7f, 0.02f);
    EXPECT_FALSE(ps->IsPlaying()) << "a one-shot cycle ends";
    engine.RunFor(0.6f, 0.02f);
    EXPECT_EQ(ps->ParticleCount(), 0);
    EXPECT_FALSE(ps->IsAlive());

    // Turned in 3D the way the water turns a splash for a fast car, the effect sprays sideways.
    o->GetTransform().SetLocalRotation(eng::Quaternion::Euler(0, 90, -90));
    ps->_Burst = 5;
    ps->_EmissionRate = 0;
    ps->Play();
    EXPECT_EQ(ps->ParticleCount(), 5);
    engine.RunFor(0.3f, 0.02f);
    pic = engine.RenderPicture(0.02f);
    EXPECT_TRUE(SameColor(At(pic, 0.6f, 0), Red));
    EXPECT_TRUE(SameColor(At(pic, 0, 0.6f), Background));
}

TEST_F(RenderTest, ParticleEmissionSwitchesOffAndOn) {
    auto* ps = eng::Object::Create("smoke")->AddComponent<eng::ParticleSystem>();
    ps->_EmissionRate = 50;
    ps->_StartLifetime = 10;
    ps->SetEmissionEnabled(false);
    engine.RunFor(0.5f, 0.02f);
    EXPECT_EQ(ps->ParticleCount(), 0);
    ps->SetEmissionEnabled(true);
    engine.RunFor(0.5f, 0.02f);
    EXPECT_NEAR(ps->ParticleCount(), 25, 2);
    ps->Stop(true);
    EXPECT_EQ(ps->ParticleCount(), 0);
}

} // namespace
