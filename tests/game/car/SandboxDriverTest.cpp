// The sandbox: a car on two sprung wheels driven by touches and keys over drawn, solid ground.
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/render/Texture.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class SandboxTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine.LoadScene("sandbox");
        engine.RunFor(1.0f); // let the car settle on its springs
        car = engine.Engine().FindObject("Car");
        ASSERT_NE(car, nullptr);
    }
    float CarX() const { return car->GetTransform().Position().x; }

    TestEngine engine;
    eng::Object* car = nullptr;
};

TEST_F(SandboxTest, HoldingTheRightHalfDrivesRightAndTheLeftHalfBack) {
    float start = CarX();
    engine.TouchDown(0.85f, 0.5f);
    engine.RunFor(2.5f);
    engine.TouchUp(0.85f, 0.5f);
    float afterForward = CarX();
    EXPECT_GT(afterForward, start + 2.0f);

    engine.RunFor(1.5f);
    float coasted = CarX();
    engine.TouchDown(0.15f, 0.5f);
    engine.RunFor(2.5f);
    engine.TouchUp(0.15f, 0.5f);
    EXPECT_LT(CarX(), coasted - 0.5f);
}

TEST_F(SandboxTest, ArrowKeysDriveToo) {
    float start = CarX();
    engine.KeyDown("Right");
    engine.RunFor(2.0f);
    engine.KeyUp("Right");
    EXPECT_GT(CarX(), start + 1.5f);
}

TEST_F(SandboxTest, ParkedCarRestsOnTheGroundWithoutSinkingOrTipping) {
    engine.RunFor(2.0f);
    EXPECT_GT(car->GetTransform().Position().y, -2.6f);
    EXPECT_LT(std::abs(car->GetTransform().Angle()), 10.0f);
}

TEST_F(SandboxTest, GroundIsDrawnAsSoilBelowItsSurface) {
    auto picture = engine.RenderPicture();
    ASSERT_NE(picture, nullptr);
    // Texture rows count from the bottom: near row 0 everything is soil, brown with more red than blue.
    eng::Color soil = picture->GetPixel(picture->Width() / 2, 10);
    EXPECT_GT(soil.r, soil.b + 0.15f);
    eng::Color sky = picture->GetPixel(picture->Width() / 2, picture->Height() - 10);
    EXPECT_GT(sky.b, sky.r);
}

} // namespace
