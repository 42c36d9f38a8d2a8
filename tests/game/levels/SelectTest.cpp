// The level select scene from content: cards on a paged grid with their dots, a swipe through the
// pages with a real finger, and one card chosen per visit.
#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/App.h"
#include "game/levels/ExpButton.h"
#include "game/levels/Grid.h"
#include "game/levels/MS_SE.h"
#include "game/levels/Points.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using eng::Object;

/// The levels whose maps carry a card, in level order (exp9 before exp10).
std::vector<std::string> CardLevels() {
    std::vector<std::string> names;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(TOYCARS_CONTENT_DIR) / "Levels")) {
        if (entry.path().extension() != ".tmj") continue;
        std::ifstream in(entry.path());
        auto map = nlohmann::json::parse(in, nullptr, false);
        for (const auto& p : map.value("properties", nlohmann::json::array()))
            if (p.value("name", "") == "card") names.push_back(entry.path().stem().string());
    }
    auto number = [](const std::string& n) { return std::stoi(n.substr(3)); };
    std::sort(names.begin(), names.end(),
              [&](const std::string& a, const std::string& b) { return number(a) < number(b); });
    return names;
}

class LevelSelect : public ::testing::Test {
protected:
    void SetUp() override {
        engine.LoadScene("selectexp");
        engine.Step(5);
        select = MS_SE::Current();
        ASSERT_NE(select, nullptr);
        grid = select->_Grid.Get();
        dots = select->_Points.Get();
        ASSERT_NE(grid, nullptr);
        ASSERT_NE(dots, nullptr);
    }
    /// The card of level `n` (1-based) and where it is on the screen (0..1, y down).
    Object* Card(int n) const { return grid->ItemAt(n - 1)->FindChild("Card"); }
    eng::Vector2 OnScreen(Object* o) const {
        eng::Vector3 s = eng::Camera::Main()->WorldToScreenPoint(o->GetTransform().Position());
        return eng::Input::ScreenToNormalized({s.x, s.y});
    }
    void Tap(Object* o) {
        eng::Vector2 p = OnScreen(o);
        engine.Tap(p.x, p.y);
        engine.Step(2);
    }

    TestEngine engine;
    MS_SE* select = nullptr;
    Grid* grid = nullptr;
    Points* dots = nullptr;
};

TEST_F(LevelSelect, OneCardPerLevelAndOneDotPerPage) {
    const std::vector<std::string> levels = CardLevels();
    ASSERT_GE(levels.size(), 5u);
    ASSERT_EQ(grid->ItemCount(), int(levels.size()));
    for (int n = 1; n <= int(levels.size()); ++n)
        EXPECT_EQ(Card(n)->GetComponent<ExpButton>()->_ExpName, levels[size_t(n - 1)]);
    EXPECT_EQ(dots->Count(), grid->PageCount());
    EXPECT_TRUE(dots->IsLit(0));
    EXPECT_TRUE(engine.Traced("sound", MS_SE::MusicName));
}

TEST_F(LevelSelect, AFingerSwipesToTheNextPage) {
    const float w = grid->PageWidth();
    engine.TouchDown(0.8f, 0.5f);
    engine.Step();
    engine.TouchMove(0.6f, 0.5f);
    engine.Step();
    engine.TouchMove(0.3f, 0.5f);
    engine.Step();
    EXPECT_LT(grid->GetTransform().LocalPosition().x, -0.3f * w) << "the pages follow the finger";
    engine.TouchUp(0.3f, 0.5f);
    engine.Step();
    EXPECT_EQ(grid->GetPage(), 1);
    EXPECT_TRUE(dots->IsLit(1));
    EXPECT_TRUE(engine.Traced("sound", "card_flip"));
    engine.RunFor(0.5f);
    EXPECT_NEAR(grid->GetTransform().LocalPosition().x, -w, 1e-3f);
    const float x = OnScreen(Card(3)).x;
    EXPECT_GT(x, 0.1f) << "the third card is on screen";
    EXPECT_LT(x, 0.9f);
}

TEST_F(LevelSelect, ASwipeThatBeginsOnACardIsNotAClickButAWobblingTapIs) {
    const float w = grid->PageWidth();
    // The finger goes down on the first card and swipes left, a little at a time as a child does;
    // the card moves with the page and is under the finger again when it lifts.
    eng::Vector2 p = OnScreen(Card(1));
    engine.TouchDown(p.x, p.y);
    engine.Step();
    for (int i = 1; i <= 6; ++i) {
        engine.TouchMove(p.x - 0.02f * float(i), p.y);
        engine.Step();
    }
    EXPECT_LT(grid->GetTransform().LocalPosition().x, -0.05f * w) << "the page moved";
    engine.TouchUp(p.x - 0.12f, p.y);
    engine.Step(2);
    EXPECT_FALSE(engine.Traced("load-requested")) << "a swipe does not start the level";
    EXPECT_TRUE(select->_isCanOnClick);
    engine.RunFor(1.0f); // the page settles back

    // A tap that wobbles less than the click distance still chooses the card and leaves the page.
    const float settled = grid->GetTransform().LocalPosition().x;
    p = OnScreen(Card(1));
    engine.TouchDown(p.x, p.y);
    engine.Step();
    engine.TouchMove(p.x + 0.012f, p.y + 0.01f);
    engine.Step();
    EXPECT_EQ(grid->GetTransform().LocalPosition().x, settled) << "a wobble does not move the page";
    engine.TouchUp(p.x + 0.012f, p.y + 0.01f);
    engine.Step(2);
    EXPECT_TRUE(engine.Traced("load-requested", "exp1"));
}

TEST_F(LevelSelect, TheFirstCardChosenWins) {
    Object* card = Card(1);
    std::vector<eng::SpriteRenderer*> sprites;
    card->GetComponentsInChildren(sprites, true);
    std::vector<int> before;
    for (auto* s : sprites)
        before.push_back(s->_SortingOrder);
    Tap(card);
    EXPECT_TRUE(engine.Traced("load-requested", "exp1"));
    EXPECT_TRUE(engine.Traced("sound", "touch_blinking"));
    EXPECT_FALSE(select->_isCanOnClick);
    for (size_t i = 0; i < sprites.size(); ++i)
        EXPECT_EQ(sprites[i]->_SortingOrder, before[i] + ExpButton::FrontOrder)
            << "the card comes to the front";
    EXPECT_FALSE(card->GetComponent<eng::Collider2D>()->Enabled());
    // Another card does not react; the chosen level loads after a second.
    card->GetComponent<ExpButton>()->OnClick();
    Card(2)->GetComponent<ExpButton>()->OnClick();
    EXPECT_FALSE(engine.Traced("load-requested", "exp2"));
    EXPECT_EQ(engine.CountTraced("load-requested"), 1);
    // The level's pictures are decoded on worker threads while "Loading" shows, which takes longer
    // under the sanitizers on a busy machine; give it time rather than a fixed count of frames.
    for (int second = 0; second < 30 && !engine.Traced("scene-loaded", "exp1"); ++second)
        engine.RunFor(1);
    EXPECT_TRUE(engine.Traced("scene-loaded", "exp1"));
}

} // namespace
