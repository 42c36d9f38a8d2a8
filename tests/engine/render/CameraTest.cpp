// Camera maths against the drawn picture's size: world to screen and back, the view rectangle,
// rays through screen points, and which camera is the main one.
#include "engine/render/Screen.h"
#include "tests/engine/render/RenderFixture.h"

using namespace rendertest;

namespace {

TEST_F(RenderTest, WorldAndScreenPointsConvertBothWays) {
    camObject->GetTransform().SetPosition({10, 5, -10});
    camera->_OrthographicSize = 5;
    EXPECT_FLOAT_EQ(camera->Aspect(), 1280.0f / 720.0f);
    eng::Vector3 s = camera->WorldToScreenPoint({10, 5, 0});
    EXPECT_FLOAT_EQ(s.x, 640);
    EXPECT_FLOAT_EQ(s.y, 360);
    EXPECT_FLOAT_EQ(s.z, 10) << "depth in front of the camera";
    s = camera->WorldToScreenPoint({10, 10, 0}); // the top edge: half-height 5 above the centre
    EXPECT_FLOAT_EQ(s.y, 720);
    eng::Vector3 w = camera->ScreenToWorldPoint({0, 0, 10});
    EXPECT_NEAR(w.x, 10 - 5 * 1280.0f / 720.0f, 1e-4);
    EXPECT_NEAR(w.y, 0, 1e-4);
    EXPECT_NEAR(w.z, 0, 1e-4);
    eng::Rect view = camera->WorldViewRect();
    EXPECT_NEAR(view.h, 10, 1e-4);
    EXPECT_NEAR(view.w, 10 * 1280.0f / 720.0f, 1e-3);

    auto ray = camera->ScreenPointToRay({640, 720});
    EXPECT_NEAR(ray.origin.y, 10, 1e-4);
    EXPECT_NEAR(ray.origin.z, -10, 1e-4);
    EXPECT_NEAR(ray.direction.z, 1, 1e-6);

    // A camera turned a quarter turn counter-clockwise shows world "up" toward the screen's right.
    camObject->GetTransform().SetAngle(90);
    s = camera->WorldToScreenPoint({10, 6, 0});
    EXPECT_NEAR(s.x, 640 + 72, 1e-2);
    EXPECT_NEAR(s.y, 360, 1e-2);
    w = camera->ScreenToWorldPoint(s);
    EXPECT_NEAR(w.x, 10, 1e-4);
    EXPECT_NEAR(w.y, 6, 1e-4);
    // ... and draws it there.
    camObject->GetTransform().SetPosition({0, 0, -10});
    camera->_OrthographicSize = 3.6f;
    Square("up", Red, {0, 1}, 0.5f);
    auto pic = engine.RenderPicture();
    EXPECT_TRUE(SameColor(pic->GetPixel(640 + 100, 360), Red));
    EXPECT_TRUE(SameColor(pic->GetPixel(640, 360 + 100), Background));
}

TEST_F(RenderTest, MainCameraIsTheTaggedOneElseTheFirst) {
    auto* other = eng::Object::Create("UI Camera")->AddComponent<eng::Camera>();
    EXPECT_EQ(eng::Camera::Main(), camera);
    camObject->SetTag("Untagged");
    EXPECT_EQ(eng::Camera::Main(), camera) << "first enabled camera";
    camera->SetEnabled(false);
    EXPECT_EQ(eng::Camera::Main(), other);
    other->GetObject().SetActive(false);
    EXPECT_EQ(eng::Camera::Main(), nullptr);
}

TEST_F(RenderTest, CamerasDrawInDepthOrderAndOnlyTheirLayers) {
    Square("world", Red, {0, 0});
    auto* ui = Square("button", Green, {0.3f, 0}, 0.4f);
    ui->GetObject().SetLayer(5);
    camera->_CullingMask = ~(1 << 5);
    auto* uiCam = eng::Object::Create("UI Camera")->AddComponent<eng::Camera>();
    uiCam->GetObject().GetTransform().SetPosition({0, 0, -10});
    uiCam->_OrthographicSize = 3.6f;
    uiCam->_CullingMask = 1 << 5;
    uiCam->_Clear = false;
    uiCam->_Depth = 1;
    ui->_SortingOrder = -100; // loses to the world sprite within one camera, but its camera draws later
    auto pic = engine.RenderPicture();
    EXPECT_TRUE(SameColor(At(pic, 0.3f, 0), Green));
    EXPECT_TRUE(SameColor(At(pic, -0.3f, 0), Red));
    uiCam->_Depth = -1; // now drawn first, and the main camera's clear wipes it
    pic = engine.RenderPicture();
    EXPECT_TRUE(SameColor(At(pic, 0.3f, 0), Red));
}

} // namespace
