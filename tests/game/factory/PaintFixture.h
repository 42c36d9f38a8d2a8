#pragma once
// The painting test scene from content ("painttest": a car body, the brush buttons and the colour
// bar) on the headless engine, with helpers that put a finger on a texture pixel of the body.
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "game/factory/AreaPaint.h"
#include "game/factory/ColorBar.h"
#include "game/factory/MS_PaintTest.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class PaintFixture : public ::testing::Test {
protected:
    void SetUp() override { Boot(); }

    void Boot(const std::string& dataDir = {}) {
        engine.reset(); // one engine at a time
        engine = std::make_unique<TestEngine>(TestEngine::GameContentDir(), dataDir);
        engine->LoadScene("painttest");
        engine->Step(2);
        eng::Object* body = engine->Engine().FindObject("Body");
        ASSERT_NE(body, nullptr);
        paint = body->GetComponent<AreaPaint>();
        ASSERT_NE(paint, nullptr);
        bar = engine->Engine().FindObject("ColorBar")->GetComponent<ColorBar>();
        ASSERT_NE(bar, nullptr);
    }

    /// Paints from now on on an opaque picture of `width` x `height` in `fill`.
    void UseOpaqueCanvas(int width = 64, int height = 32, eng::Color fill = {0.5f, 0.5f, 0.5f, 1}) {
        paint->LoadPixels(std::make_shared<eng::Texture>(width, height, fill));
        paint->BuildQuad();
    }

    /// Where the centre of texture pixel (x, y) shows on the screen, 0..1 with y down; pixels
    /// outside the picture give points beside the body.
    eng::Vector2 Screen(float x, float y) const {
        const auto& tex = *paint->GetTexture();
        const eng::Vector3 local{(x + 0.5f - tex.Width() * 0.5f) / 100,
                                 (y + 0.5f - tex.Height() * 0.5f) / 100, 0};
        const eng::Vector3 world = paint->GetTransform().TransformPoint(local);
        const eng::Vector3 s = eng::Camera::Main()->WorldToScreenPoint(world);
        return eng::Input::ScreenToNormalized({s.x, s.y});
    }
    void Down(float x, float y, int finger = 0) {
        const eng::Vector2 p = Screen(x, y);
        engine->TouchDown(p.x, p.y, finger);
        engine->Step();
    }
    void Move(float x, float y, int finger = 0) {
        const eng::Vector2 p = Screen(x, y);
        engine->TouchMove(p.x, p.y, finger);
        engine->Step();
    }
    void Up(float x, float y, int finger = 0) {
        const eng::Vector2 p = Screen(x, y);
        engine->TouchUp(p.x, p.y, finger);
        engine->Step();
    }

    std::vector<uint8_t> Pixels() const { return paint->GetTexture()->Pixels(); }
    const uint8_t* Pixel(int x, int y) const {
        const auto& tex = *paint->GetTexture();
        return &tex.Pixels()[(size_t(y) * size_t(tex.Width()) + size_t(x)) * 4];
    }
    bool PixelChanged(const std::vector<uint8_t>& before, int x, int y) const {
        const size_t at = (size_t(y) * size_t(paint->GetTexture()->Width()) + size_t(x)) * 4;
        const uint8_t* now = Pixel(x, y);
        return now[0] != before[at] || now[1] != before[at + 1] || now[2] != before[at + 2];
    }
    /// Pixels whose colour differs from `before`.
    int CountChanged(const std::vector<uint8_t>& before) const {
        const auto& now = paint->GetTexture()->Pixels();
        int changed = 0;
        for (size_t i = 0; i < now.size(); i += 4)
            changed += now[i] != before[i] || now[i + 1] != before[i + 1] || now[i + 2] != before[i + 2];
        return changed;
    }

    std::unique_ptr<TestEngine> engine;
    AreaPaint* paint = nullptr;
    ColorBar* bar = nullptr;
};
