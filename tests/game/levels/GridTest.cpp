// The paged card grid and its page dots: cell order on a page, placement across pages, swipes at and
// beyond the threshold, removals that close the gap or empty the page shown, and the dots following.
#include "game/levels/Grid.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "game/core/App.h"
#include "game/levels/Points.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using eng::Object;
using eng::Vector3;

class GridTest : public ::testing::Test {
protected:
    void SetUp() override {
        App::Instance();
        dots = Object::Create("Dots")->AddComponent<Points>();
        dots->_Point = eng::Asset<eng::Template>("Prefabs/UI/Dot");
        grid = Object::Create("Grid")->AddComponent<Grid>();
        engine.Step();
    }
    /// Adds `n` cards, then builds one dot a page with the first lit, as the scenes filling a grid do.
    std::vector<Object*> Fill(int n) {
        std::vector<Object*> cards;
        for (int i = 0; i < n; ++i) {
            cards.push_back(Object::Create("Card" + std::to_string(i)));
            grid->AddItem(cards.back());
        }
        dots->Build(grid->PageCount(), 0);
        return cards;
    }
    /// A finger dragged well across the screen and lifted: only the end of the drag counts, so the
    /// grid's own x decides.
    void Swipe() {
        engine.TouchDown(0.5f, 0.5f);
        engine.Step();
        engine.TouchMove(0.3f, 0.5f);
        engine.Step();
        engine.TouchUp(0.3f, 0.5f);
        engine.Step();
    }
    void SetGridX(float x) { grid->GetTransform().SetLocalPosition({x, 0, 0}); }
    float GridX() const { return grid->GetTransform().LocalPosition().x; }
    static Vector3 Local(Object* o) { return o->GetTransform().LocalPosition(); }

    TestEngine engine;
    Grid* grid = nullptr;
    Points* dots = nullptr;
};

TEST_F(GridTest, PageWidthFollowsTheScreenAspect) {
    EXPECT_FLOAT_EQ(grid->PageWidth(), eng::Screen::Aspect() * 15.36f);
}

// Every cell of a page is used once, in row order (Horizontal) or column order (Vertical), also when
// the page is not square.
TEST(GridCells, EachCellOnceInSortOrder) {
    TestEngine engine;
    struct Case {
        GridSortType sort;
        int nx, ny;
        std::vector<std::pair<int, int>> order; // (column, row) of cell 0, 1, 2, ...
    };
    const std::vector<Case> cases{
        {GridSortType::Horizontal, 3, 2, {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}}},
        {GridSortType::Vertical, 3, 2, {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}, {2, 1}}},
        {GridSortType::Horizontal, 1, 3, {{0, 0}, {0, 1}, {0, 2}}},
        {GridSortType::Vertical, 2, 1, {{0, 0}, {1, 0}}},
    };
    for (const Case& c : cases) {
        Grid* grid = Object::Create("Grid")->AddComponent<Grid>();
        grid->_SortType = c.sort;
        grid->_CellNumX = c.nx;
        grid->_CellNumY = c.ny;
        grid->_CellWidth = 3;
        grid->_CellHeight = 2;
        engine.Step();
        const auto& cells = grid->Cells();
        ASSERT_EQ(cells.size(), c.order.size());
        std::set<std::pair<float, float>> seen;
        for (size_t i = 0; i < cells.size(); ++i) {
            auto [col, row] = c.order[i];
            EXPECT_FLOAT_EQ(cells[i].x, 3.0f * (1 - c.nx) * 0.5f + 3.0f * col) << "cell " << i;
            EXPECT_FLOAT_EQ(cells[i].y, 2.0f * (c.ny - 1) * 0.5f - 2.0f * row) << "cell " << i;
            seen.insert({cells[i].x, cells[i].y});
        }
        EXPECT_EQ(seen.size(), cells.size()) << "no cell twice";
    }
}

TEST_F(GridTest, ItemsFillAPageThenTheNextOneAScreenFurther) {
    auto cards = Fill(5);
    EXPECT_EQ(grid->PageCount(), 2);
    const float w = grid->PageWidth();
    const auto& cells = grid->Cells();
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Local(cards[size_t(i)]), Vector3(cells[size_t(i)]));
    EXPECT_EQ(Local(cards[4]), Vector3(cells[0].x + w, cells[0].y, 0));
    EXPECT_EQ(cards[4]->Parent(), &grid->GetObject());
    EXPECT_EQ(dots->Count(), 2);
    EXPECT_TRUE(dots->IsLit(0));
    EXPECT_FALSE(dots->IsLit(1));
}

TEST_F(GridTest, ChildrenInTheSceneBecomeItemsInChildOrder) {
    Object* holder = Object::Create("Holder");
    Object* a = Object::Create("A", holder);
    Object* b = Object::Create("B", holder);
    Grid* own = holder->AddComponent<Grid>();
    engine.Step();
    ASSERT_EQ(own->ItemCount(), 2);
    EXPECT_EQ(own->ItemAt(0), a);
    EXPECT_EQ(own->ItemAt(1), b);
    EXPECT_EQ(Local(b), Vector3(own->Cells()[1]));
}

// Swipes: the test against the threshold is strict, and swipes past the first or last page snap back.
TEST_F(GridTest, SwipesTurnThePageOnlyBeyondTheThreshold) {
    Fill(9); // three pages
    const float w = grid->PageWidth();
    struct Case {
        const char* what;
        int pageBefore;
        float shift; // grid x + page * width when the finger lifts
        int pageAfter;
    };
    const std::vector<Case> cases{
        {"exactly the threshold left", 0, -0.2f * w, 0},
        {"beyond the threshold left", 0, -0.2f * w - 0.01f, 1},
        {"exactly the threshold right", 1, 0.2f * w, 1},
        {"beyond the threshold right", 1, 0.2f * w + 0.01f, 0},
        {"left past the last page", 2, -0.6f * w, 2},
        {"right past the first page", 0, 0.6f * w, 0},
        {"a small drag", 1, -0.1f * w, 1},
    };
    for (const Case& c : cases) {
        grid->SetPage(c.pageBefore);
        SetGridX(c.shift - float(c.pageBefore) * w);
        engine.ClearTrace();
        Swipe();
        EXPECT_EQ(grid->GetPage(), c.pageAfter) << c.what;
        EXPECT_EQ(engine.Traced("sound", "card_flip"), c.pageAfter != c.pageBefore) << c.what;
        EXPECT_TRUE(dots->IsLit(c.pageAfter)) << c.what;
        engine.RunFor(0.4f);
        EXPECT_NEAR(GridX(), -float(c.pageAfter) * w, 1e-3f) << c.what << ": the grid settles on its page";
    }
}

TEST_F(GridTest, TheSnapBackRunsInRealTime) {
    Fill(5);
    SetGridX(-3);
    eng::Time::SetTimeScale(0);
    Swipe();
    engine.Step(24); // frames still pass in real time while the game is paused
    eng::Time::SetTimeScale(1);
    EXPECT_NEAR(GridX(), 0, 1e-3f);
}

TEST_F(GridTest, RemovingACardOfAnEarlierPageSlidesTheRestBack) {
    auto cards = Fill(6);
    const auto& cells = grid->Cells();
    const float w = grid->PageWidth();
    grid->RemoveItem(cards[1]);
    EXPECT_EQ(grid->ItemCount(), 5);
    engine.Step();
    // Mid-slide: the card from the first cell of page 1 is on its way to the last cell of page 0.
    EXPECT_LT(Local(cards[4]).x, cells[0].x + w);
    EXPECT_GT(Local(cards[4]).x, cells[3].x);
    engine.RunFor(Grid::SlideSeconds + 0.05f);
    EXPECT_EQ(Local(cards[2]), Vector3(cells[1]));
    EXPECT_EQ(Local(cards[3]), Vector3(cells[2]));
    EXPECT_EQ(Local(cards[4]), Vector3(cells[3]));
    EXPECT_EQ(Local(cards[5]), Vector3(cells[0].x + w, cells[0].y, 0));
    EXPECT_EQ(Local(cards[0]), Vector3(cells[0])) << "cards before the gap stay";
    EXPECT_EQ(dots->Count(), 2) << "both pages still have cards";
}

TEST_F(GridTest, RemovingTheOnlyCardOfTheLastPageShownGoesBackAPage) {
    auto cards = Fill(5);
    const float w = grid->PageWidth();
    grid->SetPage(1);
    SetGridX(-w);
    eng::Ref<Object> removed(cards[4]);
    grid->RemoveItem(cards[4]);
    EXPECT_FALSE(removed) << "destroyed at once";
    EXPECT_EQ(grid->GetPage(), 0);
    EXPECT_EQ(dots->Count(), 1);
    EXPECT_TRUE(dots->IsLit(0));
    engine.RunFor(Grid::SlideSeconds + 0.05f);
    EXPECT_NEAR(GridX(), 0, 1e-3f);
}

TEST_F(GridTest, RemovingTheLastCardKeepsPageZeroAndRemovesTheLastDot) {
    auto cards = Fill(1);
    grid->RemoveItem(cards[0]);
    EXPECT_EQ(grid->PageCount(), 0);
    EXPECT_EQ(grid->GetPage(), 0);
    EXPECT_EQ(dots->Count(), 0);
    engine.RunFor(0.4f);
    EXPECT_NEAR(GridX(), 0, 1e-3f);
}

TEST_F(GridTest, RemovingSomethingNotInTheGridChangesNothing) {
    Fill(2);
    Object* stranger = Object::Create("Stranger");
    grid->RemoveItem(stranger);
    grid->RemoveItem(nullptr);
    EXPECT_EQ(grid->ItemCount(), 2);
    EXPECT_EQ(dots->Count(), 1);
    EXPECT_FALSE(stranger->IsDestroying());
}

TEST_F(GridTest, DotsLightOnePageAndRemoveFromTheEnd) {
    dots->Build(3, 1);
    EXPECT_EQ(dots->Count(), 3);
    EXPECT_FALSE(dots->IsLit(0));
    EXPECT_TRUE(dots->IsLit(1));
    dots->SetCurrent(2);
    EXPECT_FALSE(dots->IsLit(1));
    EXPECT_TRUE(dots->IsLit(2));
    Object* second = dots->DotAt(1);
    dots->RemoveLast();
    EXPECT_EQ(dots->Count(), 2);
    EXPECT_EQ(dots->DotAt(1), second);
    EXPECT_FLOAT_EQ(Local(dots->DotAt(0)).x, -Local(dots->DotAt(1)).x) << "the row stays centred";
    dots->Build(1, 0);
    EXPECT_EQ(dots->Count(), 1) << "a new build replaces the row";
    dots->RemoveLast();
    dots->RemoveLast();
    EXPECT_EQ(dots->Count(), 0);
}

} // namespace
