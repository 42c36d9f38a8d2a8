// Meshes rewritten between frames, textures whose pixels change, and raw pixel round trips.
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "tests/engine/render/RenderFixture.h"

#include <string>
#include <vector>

using namespace rendertest;

namespace {

std::shared_ptr<eng::Mesh> Quad(float x0, float y0, float x1, float y1) {
    auto m = std::make_shared<eng::Mesh>();
    m->SetVertices({{x0, y0, 0}, {x0, y1, 0}, {x1, y1, 0}, {x1, y0, 0}});
    m->SetUVs({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    m->SetTriangles({0, 1, 2, 0, 2, 3});
    return m;
}

TEST_F(RenderTest, MeshVerticesRewrittenInPlaceShowNextFrame) {
    auto* r = eng::Object::Create("water")->AddComponent<eng::MeshRenderer>();
    auto mesh = Quad(-1, -1, 1, 0);
    r->SetMesh(mesh);
    r->_Color = Blue;
    auto pic = engine.RenderPicture();
    EXPECT_TRUE(SameColor(At(pic, 0, -0.5f), Blue));
    EXPECT_TRUE(SameColor(At(pic, 0, 0.5f), Background));

    // A wave lifts the surface vertices, as the water does every step.
    auto& v = mesh->MutableVertices();
    v[1].y = 1;
    v[2].y = 1;
    mesh->MarkChanged();
    pic = engine.RenderPicture();
    EXPECT_TRUE(SameColor(At(pic, 0, 0.5f), Blue));
    EXPECT_TRUE(r->WorldBounds().h > 1.9f) << "bounds follow the new shape";
}

TEST_F(RenderTest, SeeThroughWaterOfManyQuadsShowsNoSeamBetweenThem) {
    // Water is a row of quads sharing their edges, at fractions of a pixel. Calm, each quad is an
    // upright rectangle; rippling, a pair of triangles. Either way every pixel must be covered once
    // (a seam shows the background, an overlap a darker line).
    const eng::Color water{0, 0, 1, 0.8f};
    auto strip = [&](float bottom, float top, float ripple) {
        auto mesh = std::make_shared<eng::Mesh>();
        std::vector<eng::Vector3> vertices;
        std::vector<int> triangles;
        for (int i = 0; i <= 60; ++i) {
            const float x = -5.03f + 0.1537f * float(i);
            vertices.push_back({x, bottom, 0});
            vertices.push_back({x, top + ripple * float(i % 7), 0});
        }
        for (int j = 0; j < 60; ++j)
            for (int k : {2 * j, 2 * j + 1, 2 * j + 2, 2 * j + 2, 2 * j + 1, 2 * j + 3})
                triangles.push_back(k);
        mesh->SetVertices(std::move(vertices));
        mesh->SetTriangles(std::move(triangles));
        auto* r = eng::Object::Create("water")->AddComponent<eng::MeshRenderer>();
        r->SetMesh(mesh);
        r->_Color = water;
    };
    strip(-3.013f, -1.507f, 0); // calm
    strip(-1, 0.513f, 0.0003f); // rippling a little
    strip(1.1f, 2.9f, 0.021f);  // rippling more
    auto pic = engine.RenderPicture();
    const eng::Color seen{0, 0, 0.8f, 1};
    for (float y : {-2.9f, -2.2f, -1.6f, -0.9f, -0.3f, 0.4f, 1.2f, 2.0f, 2.8f}) {
        int wrong = 0;
        for (float x = -5.0f; x < 4.15f; x += 0.01f)
            if (!SameColor(At(pic, x, y), seen)) ++wrong;
        EXPECT_EQ(wrong, 0) << "pixels showing the background or covered twice at height " << y;
    }
}

TEST_F(RenderTest, TexturedMeshUsesItsTextureCoordinatesAndColours) {
    auto tex = std::make_shared<eng::Texture>(2, 2, eng::Color::White());
    tex->SetPixel(0, 0, Red);   // bottom-left
    tex->SetPixel(1, 1, Green); // top-right
    tex->Apply();
    auto* r = eng::Object::Create("paint")->AddComponent<eng::MeshRenderer>();
    r->SetMesh(Quad(-1, -1, 1, 1));
    r->SetTexture(tex);
    auto pic = engine.RenderPicture();
    EXPECT_TRUE(SameColor(At(pic, -0.5f, -0.5f), Red));
    EXPECT_TRUE(SameColor(At(pic, 0.5f, 0.5f), Green));
    EXPECT_TRUE(SameColor(At(pic, -0.5f, 0.5f), eng::Color::White()));

    // Painting: pixels written, then applied once, show at the next frame.
    tex->SetPixel(0, 1, Blue);
    pic = engine.RenderPicture();
    EXPECT_TRUE(SameColor(At(pic, -0.5f, 0.5f), eng::Color::White())) << "not applied yet";
    tex->Apply();
    pic = engine.RenderPicture();
    EXPECT_TRUE(SameColor(At(pic, -0.5f, 0.5f), Blue));

    // Per-vertex colours multiply the texture and the renderer's colour.
    r->GetMesh()->SetColors({Red, Red, Red, Red});
    pic = engine.RenderPicture();
    EXPECT_TRUE(SameColor(At(pic, -0.5f, 0.5f), Background));
    EXPECT_TRUE(SameColor(At(pic, 0.5f, -0.5f), Red));
}

TEST_F(RenderTest, BrokenMeshIsSkippedWithAWarning) {
    auto* r = eng::Object::Create("broken")->AddComponent<eng::MeshRenderer>();
    auto mesh = Quad(-1, -1, 1, 1);
    mesh->name = "Broken";
    mesh->SetTriangles({0, 1, 7});
    r->SetMesh(mesh);
    r->_Color = Red;
    auto pic = engine.RenderPicture();
    EXPECT_TRUE(SameColor(At(pic, -0.5f, 0.5f), Background));
    EXPECT_EQ(engine.CountTraced("log", "Mesh Broken on broken has triangles naming missing vertices"), 1);
    engine.Step(3);
    EXPECT_EQ(engine.CountTraced("log", "Mesh Broken"), 1) << "said once per change, not every frame";
}

TEST(TextureTest, PixelsRoundTripThroughRawBytesInBothRowOrders) {
    eng::Texture t(3, 2);
    EXPECT_EQ(t.GetPixel(0, 0), eng::Color::Clear());
    t.SetPixel(0, 0, {1, 0, 0, 1});    // bottom-left
    t.SetPixel(2, 1, {0, 0, 1, 0.5f}); // top-right
    t.SetPixel(5, 5, {1, 1, 1, 1});    // outside: ignored
    EXPECT_TRUE(SameColor(t.GetPixel(0, 0), Red));
    EXPECT_TRUE(SameColor(t.GetPixel(2, 1), {0, 0, 1, 0.5f}));
    EXPECT_EQ(t.GetPixel(-1, 0), eng::Color::Clear());

    auto up = t.CopyPixels(eng::RowOrder::BottomUp);
    auto down = t.CopyPixels(eng::RowOrder::TopDown);
    ASSERT_EQ(up.size(), 3u * 2 * 4);
    EXPECT_EQ(up[0], 255);           // first row is the bottom: red first
    EXPECT_EQ(down[0], 0);           // first row is the top
    EXPECT_EQ(down[2 * 4 + 2], 255); // top-right blue is the third pixel of the top row
    EXPECT_EQ(down[2 * 4 + 3], 128);

    eng::Texture copy(3, 2, down, eng::RowOrder::TopDown);
    EXPECT_EQ(copy.Pixels(), t.Pixels());
    eng::Texture other(3, 2);
    EXPECT_TRUE(other.LoadRawData(up));
    EXPECT_EQ(other.Pixels(), t.Pixels());
    unsigned before = other.Version();
    EXPECT_FALSE(other.LoadRawData(std::string(5, '\0'))) << "wrong size is refused";
    EXPECT_EQ(other.Pixels(), t.Pixels());
    other.Apply();
    EXPECT_NE(other.Version(), before);

    eng::Texture padded(2, 2, std::vector<uint8_t>{1, 2, 3, 4});
    EXPECT_EQ(padded.Pixels().size(), 16u) << "short buffers are padded, never read past";
}

TEST(TextureTest, OnlyTheRowsChangedSinceTheLastUploadGoUp) {
    eng::Texture t(4, 100);
    eng::Texture::RowSpan rows = t.TakeChangedRows();
    EXPECT_EQ(rows.first, 0);
    EXPECT_EQ(rows.count, 100) << "a new texture goes up whole";
    EXPECT_EQ(t.TakeChangedRows().count, 0);
    t.ApplyRows(40, 5);
    t.ApplyRows(10, 2);
    t.ApplyRows(95, 20); // clamped to the picture
    rows = t.TakeChangedRows();
    EXPECT_EQ(rows.first, 10);
    EXPECT_EQ(rows.count, 90);
    t.Apply();
    EXPECT_EQ(t.TakeChangedRows().count, 100);
}

TEST_F(RenderTest, ChangedRowsShowOnScreenAfterTheFirstUpload) {
    auto tex = std::make_shared<eng::Texture>(4, 4, eng::Color::White());
    eng::Object* o = eng::Object::Create("Picture");
    o->GetTransform().SetLocalScale({100, 100, 1});
    o->AddComponent<eng::SpriteRenderer>()->SetSprite(eng::Sprite::FromTexture(tex));
    engine.RenderPicture();
    tex->SetPixel(0, 3, Blue);
    tex->ApplyRows(3, 1);
    auto picture = engine.RenderPicture();
    EXPECT_TRUE(SameColor(At(picture, -1.5f, 1.5f), Blue)) << "the top-left pixel went up";
    EXPECT_TRUE(SameColor(At(picture, 1.5f, -1.5f), eng::Color::White()));
}

TEST_F(RenderTest, WidePicturesGoUpRowByRowInTheirOrder) {
    // 32 KB a row: an upload turns its rows a few at a time, and every band must land in its place.
    const eng::Color rows[] = {Red, Green, Blue, eng::Color::White(), Red, Blue, Green};
    auto tex = std::make_shared<eng::Texture>(8192, 7, eng::Color::Clear());
    for (int y = 0; y < 7; ++y)
        for (int x = 4000; x < 4200; ++x)
            tex->SetPixel(x, y, rows[y]);
    eng::Object* o = eng::Object::Create("Wide");
    o->GetTransform().SetLocalScale({0.05f, 100, 1}); // narrow: all on screen
    o->AddComponent<eng::SpriteRenderer>()->SetSprite(eng::Sprite::FromTexture(tex));
    auto picture = engine.RenderPicture();
    for (int y = 0; y < 7; ++y)
        EXPECT_TRUE(SameColor(At(picture, 0.0f, -3.5f + float(y) + 0.5f), rows[y])) << "row " << y;

    // A change over several bands sends those rows only, each where it belongs.
    for (int y = 1; y < 6; ++y)
        for (int x = 4000; x < 4200; ++x)
            tex->SetPixel(x, y, rows[6 - y]);
    tex->ApplyRows(1, 5);
    picture = engine.RenderPicture();
    for (int y = 0; y < 7; ++y)
        EXPECT_TRUE(
            SameColor(At(picture, 0.0f, -3.5f + float(y) + 0.5f), y == 0 || y == 6 ? rows[y] : rows[6 - y]))
            << "row " << y << " after the change";
}

TEST_F(RenderTest, PicturesDecodeFromFileBytes) {
    auto tex = eng::Resources::Load<eng::Texture>("Textures/Atlas");
    ASSERT_TRUE(tex);
    EXPECT_EQ(tex->Width(), 64);
    EXPECT_EQ(tex->Height(), 32);
    EXPECT_TRUE(SameColor(tex->GetPixel(40, 31), Green)) << "top row of the file is the top of the texture";
    EXPECT_TRUE(SameColor(tex->GetPixel(40, 0), Blue));
    EXPECT_EQ(eng::Texture::Decode("not a picture"), nullptr);
    EXPECT_EQ(eng::Resources::Load<eng::Texture>("Textures/Nowhere"), nullptr);
}

} // namespace
