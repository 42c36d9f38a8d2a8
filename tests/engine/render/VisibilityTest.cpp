// Became-visible / became-invisible hooks as the camera moves and renderers switch on and off.
#include "tests/engine/render/RenderFixture.h"

#include <string>
#include <vector>

using namespace rendertest;

namespace {

class Watcher : public eng::Component {
public:
    std::vector<std::string>* log = nullptr;
    void OnBecameVisible() override { log->push_back(GetObject().Name() + " visible"); }
    void OnBecameInvisible() override { log->push_back(GetObject().Name() + " invisible"); }
};

class VisibilityTest : public RenderTest {
protected:
    eng::SpriteRenderer* Watched(const std::string& name, eng::Vector2 at) {
        auto* r = Square(name, Red, at);
        r->GetObject().AddComponent<Watcher>()->log = &events;
        return r;
    }
    void MoveCamera(float x) { camObject->GetTransform().SetPosition({x, 0, -10}); }
    std::vector<std::string> events;
};

TEST_F(VisibilityTest, HooksFollowTheCameraAcrossTheViewEdge) {
    // The view is 12.8 x 7.2 units; the square is 1 unit wide.
    auto* near = Watched("near", {0, 0});
    Watched("far", {20, 0});
    engine.Step();
    EXPECT_EQ(events, (std::vector<std::string>{"near visible"})) << "only what starts on screen";
    EXPECT_TRUE(near->IsVisible());

    events.clear();
    MoveCamera(7.0f); // view spans x 0.6..13.4: the near square (-0.5..0.5) is out
    engine.Step();
    EXPECT_EQ(events, (std::vector<std::string>{"near invisible"}));
    EXPECT_FALSE(near->IsVisible());

    events.clear();
    MoveCamera(6.8f); // left edge at 0.4: the square's right edge is back in view
    engine.Step();
    MoveCamera(12.0f); // view 5.6..18.4: "near" out again, "far" (19.5..20.5) still out
    engine.Step();
    MoveCamera(13.2f); // right edge at 19.6
    engine.Step();
    EXPECT_EQ(events, (std::vector<std::string>{"near visible", "near invisible", "far visible"}));

    events.clear();
    engine.Step(5);
    EXPECT_TRUE(events.empty()) << "no repeats while nothing changes";
}

TEST_F(VisibilityTest, SwitchingTheRendererOrItsCameraOffHidesIt) {
    auto* r = Watched("box", {0, 0});
    engine.Step();
    events.clear();

    r->SetEnabled(false);
    engine.Step();
    r->SetEnabled(true);
    engine.Step();
    EXPECT_EQ(events, (std::vector<std::string>{"box invisible", "box visible"}));

    events.clear();
    camera->SetEnabled(false);
    engine.Step();
    EXPECT_EQ(events, (std::vector<std::string>{"box invisible"})) << "no camera sees it";

    events.clear();
    camera->SetEnabled(true);
    camera->_CullingMask = ~(1 << 11);
    r->GetObject().SetLayer(11);
    engine.Step();
    EXPECT_TRUE(events.empty()) << "a camera that skips the object's layer does not see it";
}

TEST_F(VisibilityTest, HooksMayDestroyWhatTheyWatch) {
    // A balloon that leaves the screen destroys itself from its hook.
    class SelfDestruct : public eng::Component {
    public:
        void OnBecameInvisible() override { eng::Destroy(&GetObject()); }
    };
    auto* r = Square("balloon", Red, {0, 0});
    r->GetObject().AddComponent<SelfDestruct>();
    eng::Ref<eng::Object> balloon(&r->GetObject());
    engine.Step();
    MoveCamera(50);
    engine.Step(2);
    EXPECT_FALSE(balloon);
}

} // namespace
