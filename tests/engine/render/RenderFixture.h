#pragma once
// A headless engine on the drawing fixtures with one camera at the origin that shows exactly 100
// screen pixels per world unit (1280 x 720 picture, half-height 3.6), so world (x, y) lands on
// screen point (640 + 100 x, 360 + 100 y).
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace rendertest {

inline std::string FixtureContent() {
    return TestEngine::FixturesDir() + "/render";
}

/// Colours compared at byte precision.
inline ::testing::AssertionResult SameColor(eng::Color got, eng::Color want) {
    auto b = [](float v) { return int(v * 255.0f + 0.5f); };
    if (std::abs(b(got.r) - b(want.r)) <= 2 && std::abs(b(got.g) - b(want.g)) <= 2 &&
        std::abs(b(got.b) - b(want.b)) <= 2 && std::abs(b(got.a) - b(want.a)) <= 2)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "got (" << b(got.r) << "," << b(got.g) << "," << b(got.b) << "," << b(got.a) << ") want ("
           << b(want.r) << "," << b(want.g) << "," << b(want.b) << "," << b(want.a) << ")";
}

constexpr eng::Color Red{1, 0, 0, 1}, Green{0, 1, 0, 1}, Blue{0, 0, 1, 1}, Background{0, 0, 0, 1};

class RenderTest : public ::testing::Test {
protected:
    RenderTest() : engine(FixtureContent()) {
        camObject = eng::Object::Create("Main Camera");
        camObject->SetTag("MainCamera");
        camObject->GetTransform().SetPosition({0, 0, -10});
        camera = camObject->AddComponent<eng::Camera>();
        camera->_OrthographicSize = 3.6f;
        camera->_BackgroundColor = Background;
    }

    /// A square of `size` world units in one colour (a 10 x 10 texture at 10 pixels per unit).
    eng::SpriteRenderer* Square(const std::string& name, eng::Color c, eng::Vector2 at, float size = 1) {
        auto tex = std::make_shared<eng::Texture>(10, 10, c);
        auto sprite = std::make_shared<eng::Sprite>(tex, eng::Rect{0, 0, 10, 10}, eng::Vector2{0.5f, 0.5f},
                                                    10.0f / size);
        auto* o = eng::Object::Create(name);
        o->GetTransform().SetPosition({at.x, at.y, 0});
        auto* r = o->AddComponent<eng::SpriteRenderer>();
        r->SetSprite(sprite);
        return r;
    }

    /// Colour of the drawn picture at world point (x, y).
    static eng::Color At(const std::shared_ptr<eng::Texture>& pic, float x, float y) {
        return pic->GetPixel(int(640 + 100 * x), int(360 + 100 * y));
    }

    TestEngine engine;
    eng::Object* camObject = nullptr;
    eng::Camera* camera = nullptr;
};

} // namespace rendertest
