#pragma once
// The factory scene "builder" from the game's content, entered headless with a car record the test
// chose, in a fresh data folder.
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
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

    std::unique_ptr<TestEngine> engine;
    MS_Builder* builder = nullptr;
    CarModel* model = nullptr;
};
