#pragma once
// The factory scene "builder" from the game's content, entered headless with a car record the test
// chose, in a fresh data folder.
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "game/core/App.h"
#include "game/core/FadeScene.h"
#include "game/data/CarData.h"
#include "game/data/MgrData.h"
#include "game/factory/CarModel.h"
#include "game/factory/Decorate.h"
#include "game/factory/MS_Builder.h"
#include "game/factory/Wheel.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class FactoryFixture : public ::testing::Test {
protected:
    static constexpr float Frame = 1.0f / 60.0f;

    /// Opens the factory with `car` as the current car, covered as a scene change leaves it, and runs
    /// until the parts made from the record are mounted.
    void Open(CarData car = CarData(), float seconds = 0.5f) {
        if (!engine) engine = std::make_unique<TestEngine>();
        App::Data()->_Car = std::make_shared<CarData>(std::move(car));
        FadeScene::Instance()->Begin(1, 0);
        engine->LoadScene("builder");
        builder = MS_Builder::Current();
        ASSERT_NE(builder, nullptr);
        model = builder->_CarModel.Get();
        ASSERT_NE(model, nullptr);
        engine->RunFor(seconds, Frame);
    }
    bool RunUntil(const std::function<bool()>& done, float seconds) {
        for (float t = 0; t < seconds; t += Frame) {
            if (done()) return true;
            engine->Step(1, Frame);
        }
        return done();
    }
    CarData& Car() { return *App::Data()->_Car; }
    /// Decorations standing on the station of `kind` (its children with a Decorate).
    std::vector<Decorate*> OnStation(DecorateKind kind) const {
        std::vector<Decorate*> out;
        eng::Object* station = builder->_DecoratePoses[size_t(kind)].Get();
        if (station) station->GetComponentsInChildren(out);
        return out;
    }
    /// The shelf wheel of kind `id`.
    Wheel* ShelfWheel(int id) const {
        return builder->_WheelPoses[size_t(id)]->GetComponentInChildren<Wheel>();
    }
    /// The body picture's pixel (x, y), y up, as bytes r, g, b, a.
    static std::array<uint8_t, 4> Pixel(const eng::Texture& t, int x, int y) {
        const uint8_t* p = t.Pixels().data() + (size_t(y) * size_t(t.Width()) + size_t(x)) * 4;
        return {p[0], p[1], p[2], p[3]};
    }

    // ---- Fingers, placed by the world point they touch ----
    /// The screen point (0..1, y down) where world point `p` shows.
    static eng::Vector2 ScreenOf(eng::Vector3 p) {
        eng::Vector3 vp = eng::Camera::Main()->WorldToViewportPoint(p);
        return {vp.x, 1 - vp.y};
    }
    void Down(eng::Vector3 at, int finger = 0) {
        eng::Vector2 s = ScreenOf(at);
        engine->TouchDown(s.x, s.y, finger);
        engine->Step(1, Frame);
    }
    void Move(eng::Vector3 to, int finger = 0) {
        eng::Vector2 s = ScreenOf(to);
        engine->TouchMove(s.x, s.y, finger);
        engine->Step(1, Frame);
    }
    void Up(eng::Vector3 at, int finger = 0) {
        eng::Vector2 s = ScreenOf(at);
        engine->TouchUp(s.x, s.y, finger);
        engine->Step(1, Frame);
    }
    /// A finger goes down on `from` and moves to `to` in `steps` moves, a frame each; it stays down.
    void Hold(eng::Vector3 from, eng::Vector3 to, int steps = 12, int finger = 0) {
        Down(from, finger);
        for (int i = 1; i <= steps; ++i)
            Move(from + (to - from) * (float(i) / float(steps)), finger);
    }
    /// Hold, then let go at `to`.
    void DragTo(eng::Vector3 from, eng::Vector3 to, int steps = 12, int finger = 0) {
        Hold(from, to, steps, finger);
        Up(to, finger);
    }
    /// Goes to `step` by the step buttons, waiting each time for the line to arrive.
    void GoTo(BuildStep step) {
        while (builder->GetBuildStep() < step) {
            builder->OnNextStep();
            ASSERT_TRUE(RunUntil([&] { return !builder->CarryMoving(); }, 3));
        }
    }
    static eng::Vector3 At(const eng::Component& c) { return c.GetTransform().Position(); }
    static eng::Vector3 At(const eng::Object& o) { return o.GetTransform().Position(); }

    std::unique_ptr<TestEngine> engine;
    MS_Builder* builder = nullptr;
    CarModel* model = nullptr;
};
