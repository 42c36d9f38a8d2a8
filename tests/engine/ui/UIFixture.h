#pragma once
// A headless engine with a widget root built in code, and touches given in layout units.
#include "engine/core/Object.h"
#include "engine/render/Texture.h"
#include "engine/ui/UIRoot.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace uitest {

class UITest : public ::testing::Test {
protected:
    UITest();

    /// The root (1280 x 720 screen: the layout is 1024 x 576 units, origin in the middle).
    eng::UIRoot* root = nullptr;
    TestEngine engine;

    /// A plain square widget of `size` layout units at `pos` under `parent` (the root when null).
    eng::Object* Square(const std::string& name, eng::Vector2 pos, float size = 100,
                        eng::Object* parent = nullptr);
    /// Layout units (origin at the screen's centre, y up) to the 0..1, y-down script coordinates.
    static eng::Vector2 ScreenAt(eng::Vector2 layout);
    void Down(eng::Vector2 layout, int finger = 0);
    void Move(eng::Vector2 layout, int finger = 0);
    void Up(eng::Vector2 layout, int finger = 0);
    /// Down at `from`, `steps` frames of moves to `to`, up there; a frame after each.
    void Swipe(eng::Vector2 from, eng::Vector2 to, int steps = 5, int finger = 0);
    void Tap(eng::Vector2 layout, int finger = 0);
};

/// Records the widget events one object's listener gets, as short words ("press+", "click", ...).
struct EventLog {
    std::vector<std::string> events;
    eng::Vector2 dragSum;
    void Listen(eng::Object& o);
    bool Has(const std::string& e) const;
    int Count(const std::string& e) const;
};

} // namespace uitest
