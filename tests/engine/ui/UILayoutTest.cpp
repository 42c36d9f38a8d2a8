// Layout: the root's units on screens of different shapes, adding children to the root, the grid,
// and the scroll view.
#include "engine/core/Template.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "tests/engine/ui/UIFixture.h"

#include <nlohmann/json.hpp>

using namespace uitest;
using eng::Vector2;
using eng::Vector3;

namespace {

TEST_F(UITest, TheLayoutIs1024UnitsWideOnEveryScreen) {
    struct Case {
        int w, h;
        float height;
    } cases[] = {{1280, 720, 576}, {2048, 1536, 768}, {2400, 1080, 460.8f}, {1024, 1024, 1024}};
    for (const Case& c : cases) {
        eng::Screen::SetSize(c.w, c.h);
        root->Refresh();
        EXPECT_NEAR(eng::UIRoot::LayoutHeight(), c.height, 0.01f) << c.w << "x" << c.h;
        EXPECT_NEAR(root->ActiveHeight(), c.height, 0.01f);
        EXPECT_NEAR(root->GetCamera()->_OrthographicSize * 2, c.height, 0.01f)
            << "the camera shows the layout";
        EXPECT_NEAR(root->GetCamera()->WorldViewRect().w, 1024, 0.05f);
    }
    eng::Screen::SetSize(1280, 720);
}

TEST_F(UITest, AddChildGivesTheCopyTheParentsLayer) {
    auto tmpl = std::make_shared<eng::Template>(
        "test/popup",
        std::make_shared<const nlohmann::json>(nlohmann::json::parse(
            R"({"name": "Popup", "children": [{"name": "Ok", "components": [{"type": "UISprite"}]}]})")));
    eng::Object* popup = eng::UIRoot::AddChild(&root->GetObject(), tmpl);
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->Parent(), &root->GetObject());
    EXPECT_EQ(popup->Layer(), root->GetObject().Layer());
    EXPECT_EQ(popup->FindChild("Ok")->Layer(), root->GetObject().Layer());
    EXPECT_EQ(eng::UIRoot::Find(), root);
    EXPECT_EQ(eng::UIRoot::Of(*popup->FindChild("Ok")), root);
    EXPECT_EQ(eng::UIRoot::AddChild(&root->GetObject(), "NoSuch/Popup"), nullptr);
    EXPECT_TRUE(engine.Traced("log", "NoSuch/Popup"));
    EXPECT_EQ(eng::UIRoot::AddChild(nullptr, tmpl), nullptr);
}

TEST_F(UITest, GridLinesUpItsChildrenWheneverItIsSwitchedOn) {
    eng::Object* row = eng::Object::Create("dots", &root->GetObject());
    auto* grid = row->AddComponent<eng::UIGrid>();
    grid->SetEnabled(false);
    grid->_CellWidth = 50;
    grid->_CellHeight = 40;
    std::vector<eng::Object*> dots;
    for (int i = 0; i < 5; ++i) {
        dots.push_back(eng::Object::Create("dot" + std::to_string(i), row));
        dots.back()->GetTransform().SetLocalPosition({0, 0, 7});
    }
    struct Case {
        const char* name;
        eng::UIGridArrangement arrangement;
        int maxPerLine;
        Vector2 pivot;
        Vector3 third, fifth; // local positions of dot 2 and dot 4
    } cases[] = {
        {"one row", eng::UIGridArrangement::Horizontal, 0, {0, 1}, {100, 0, 7}, {200, 0, 7}},
        {"rows of two", eng::UIGridArrangement::Horizontal, 2, {0, 1}, {0, -40, 7}, {0, -80, 7}},
        {"columns of two", eng::UIGridArrangement::Vertical, 2, {0, 1}, {50, 0, 7}, {100, 0, 7}},
        {"one row, centred", eng::UIGridArrangement::Horizontal, 0, {0.5f, 0.5f}, {0, 0, 7}, {100, 0, 7}},
        {"rows of three, centred",
         eng::UIGridArrangement::Horizontal,
         3,
         {0.5f, 0.5f},
         {50, 20, 7},
         {0, -20, 7}},
    };
    for (const Case& c : cases) {
        grid->_Arrangement = c.arrangement;
        grid->_MaxPerLine = c.maxPerLine;
        grid->_Pivot = c.pivot;
        grid->SetEnabled(true);
        EXPECT_EQ(dots[2]->GetTransform().LocalPosition(), c.third) << c.name;
        EXPECT_EQ(dots[4]->GetTransform().LocalPosition(), c.fifth) << c.name;
        engine.Step();
        EXPECT_FALSE(grid->Enabled()) << "switches itself off once laid out";
    }
    // Removing the last dot and switching the grid on again re-lays the rest: a destroyed dot (still
    // there until the end of the frame) and an inactive one take no cell.
    grid->_Pivot = {0.5f, 0.5f};
    grid->_MaxPerLine = 0;
    grid->_Arrangement = eng::UIGridArrangement::Horizontal;
    eng::Destroy(dots[4]);
    dots[1]->SetActive(false);
    grid->SetEnabled(true);
    EXPECT_EQ(dots[0]->GetTransform().LocalPosition(), Vector3(-50, 0, 7));
    EXPECT_EQ(dots[2]->GetTransform().LocalPosition(), Vector3(0, 0, 7));
    EXPECT_EQ(dots[3]->GetTransform().LocalPosition(), Vector3(50, 0, 7));
}

TEST_F(UITest, ScrollViewFollowsTheDragAndSpringsBackInsideItsPanel) {
    eng::Object* view = eng::Object::Create("view", &root->GetObject());
    auto* panel = view->AddComponent<eng::UIPanel>();
    panel->SetClipRegion(0, 0, 400, 200);
    auto* scroll = view->AddComponent<eng::UIScrollView>();
    eng::Object* content = eng::Object::Create("content", view);
    // Eight tiles of 100 from x = -200: the content is 800 wide, twice the panel.
    std::vector<eng::Object*> tiles;
    for (int i = 0; i < 8; ++i)
        tiles.push_back(Square("tile" + std::to_string(i), {-150 + 100.0f * float(i), 0}, 100, content));
    EventLog tileLog;
    tileLog.Listen(*tiles[1]);
    engine.Step();
    EXPECT_EQ(scroll->RestrictOffset(), Vector2(0, 0));

    // Drag left by 200 units over a tile: the content follows, the tile gets no click.
    scroll->_Momentum = false;
    Swipe({-50, 0}, {-250, 0}, 8);
    engine.Step();
    EXPECT_NEAR(content->GetTransform().LocalPosition().x, -200, 1);
    EXPECT_NEAR(content->GetTransform().LocalPosition().y, 0, 1e-3f) << "horizontal only";
    EXPECT_TRUE(tileLog.Has("press+"));
    EXPECT_FALSE(tileLog.Has("click"));
    // A tile scrolled out of the panel is clipped for touches.
    EXPECT_EQ(eng::UICamera::Raycast({0, 0}).object, nullptr);

    // Too far right: it springs back so that its left edge meets the panel's.
    tileLog.events.clear();
    Swipe({-100, 0}, {200, 0}, 8);
    engine.RunFor(1.5f);
    EXPECT_NEAR(content->GetTransform().LocalPosition().x, 0, 0.5f);
    // A flick glides on after the finger lifts, but never past the content's far end.
    scroll->_Momentum = true;
    Swipe({0, 0}, {-100, 0}, 2);
    float atRelease = content->GetTransform().LocalPosition().x;
    engine.RunFor(2);
    float settled = content->GetTransform().LocalPosition().x;
    EXPECT_LT(settled, atRelease - 10);
    EXPECT_GE(settled, -400.5f);
    EXPECT_EQ(scroll->RestrictOffset(), Vector2(0, 0));
    scroll->ResetPosition();
    // A plain tap on a tile still clicks it.
    Tap(eng::Vector2(-50, 0));
    EXPECT_TRUE(tileLog.Has("click"));
    scroll->ResetPosition();
    EXPECT_EQ(content->GetTransform().LocalPosition(), Vector3(0, 0, 0));
}

} // namespace

#include "game/core/MgrPrefab.h"

namespace {

TEST_F(UITest, PopupsOfTheGameGoUnderTheWidgetRoot) {
    auto* prefab = eng::Object::Create("MgrPrefab")->AddComponent<MgrPrefab>();
    eng::Object* gate = prefab->ShowParentalGate(nullptr);
    ASSERT_TRUE(gate);
    EXPECT_EQ(gate->Parent(), &root->GetObject());
    EXPECT_EQ(gate->Layer(), root->GetObject().Layer());
}

} // namespace
