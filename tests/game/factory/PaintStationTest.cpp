// The paint station of the test scene: brush buttons take up their tools and show the colour, the
// colour bar picks colours by press and by sliding, and keeps the choice across launches.
#include "engine/core/Settings.h"
#include "engine/render/SpriteRenderer.h"
#include "game/factory/BrushButton.h"
#include "tests/game/factory/PaintFixture.h"

#include <algorithm>
#include <cmath>

namespace {

using PaintStationTest = PaintFixture;

// Projects the object's world position through the main camera into screen pixels, then scales it
// to the normalized coordinates that the touch calls take. A scene with a main camera has to be
// loaded first, as the camera is used unchecked.
eng::Vector2 OnScreen(eng::Object& o) {
    const eng::Vector3 s = eng::Camera::Main()->WorldToScreenPoint(o.GetTransform().Position());
    return eng::Input::ScreenToNormalized({s.x, s.y});
}

TEST_F(PaintStationTest, EachBrushButtonTakesUpItsToolAndTiltsAlone) {
    auto* station = dynamic_cast<MS_PaintTest*>(PaintStation::Current());
    ASSERT_NE(station, nullptr);
    const std::vector<BrushButton*> buttons = station->PaintBrushButtons();
    ASSERT_EQ(buttons.size(), 4u);
    EXPECT_EQ(paint->Tool(), PaintTool::Pencil) << "the first button is taken up at the start";
    const PaintTool expected[] = {PaintTool::Pencil, PaintTool::Brush, PaintTool::Spray, PaintTool::Scatter};
    // Button 0 is already taken up at the start, so the order begins elsewhere: every tap has to
    // change the tool, and the last one proves the first button can be chosen again.
    for (size_t i : {2u, 1u, 3u, 0u}) {
        SCOPED_TRACE(i);
        const eng::Vector2 p = OnScreen(buttons[i]->GetObject());
        engine->Tap(p.x, p.y);
        engine->RunFor(0.3f);
        EXPECT_EQ(paint->Tool(), expected[i]);
        EXPECT_EQ(station->_CurrentBrush.Get(), buttons[i]);
        for (size_t j = 0; j < buttons.size(); ++j) {
            const float angle = buttons[j]->GetTransform().Rotation().EulerAngles().z;
            // Brings the angle into -180..180 before comparing. An upright button read as 359.9
            // degrees becomes -0.1 and passes the half-degree tolerance around 0.
            const float tilt = std::remainder(angle, 360.0f);
            EXPECT_NEAR(tilt, j == i ? BrushButton::SelectedAngle : 0, 0.5f) << j;
        }
    }
    EXPECT_TRUE(engine->Traced("sound", "touch_press"));
}

TEST_F(PaintStationTest, PressingAColourPaintsWithItAndShowsItOnTheButtons) {
    eng::Object* item = engine->Engine().FindObject("Color 7");
    ASSERT_NE(item, nullptr);
    const eng::Vector2 p = OnScreen(*item);
    engine->Tap(p.x, p.y);
    engine->Step(2);
    EXPECT_EQ(bar->ColorIndex(), 7);
    EXPECT_EQ(paint->_PaintColor, bar->_Colors[7]);
    EXPECT_EQ(bar->_CurrentItem->GetTransform().Position().x, item->GetTransform().Position().x);
    auto* tip = engine->Engine()
                    .FindObject("BrushButtons")
                    ->FindChild("Spray/Color")
                    ->GetComponent<eng::SpriteRenderer>();
    EXPECT_EQ(tip->_Color, bar->_Colors[7]);
    EXPECT_TRUE(engine->Traced("sound", "touch_clolor"));
    // The fallback of -1 is no valid index, so a choice that was never saved fails here instead of
    // passing as a colour.
    EXPECT_EQ(eng::Settings::GetInt(ColorBar::ColorKey, -1), 7);
}

TEST_F(PaintStationTest, SlidingAlongTheBarPicksColourAfterColour) {
    eng::Object* from = engine->Engine().FindObject("Color 2");
    eng::Object* to = engine->Engine().FindObject("Color 5");
    const eng::Vector2 a = OnScreen(*from), b = OnScreen(*to);
    engine->TouchDown(a.x, a.y);
    engine->Step();
    EXPECT_EQ(bar->ColorIndex(), 2);
    for (int i = 1; i <= 10; ++i) {
        // Ten equal steps in x at a constant height, ending exactly on the target at i = 10, so
        // the finger crosses the bar instead of jumping to Color 5.
        engine->TouchMove(a.x + (b.x - a.x) * float(i) / 10, a.y);
        engine->Step();
    }
    EXPECT_EQ(bar->ColorIndex(), 5);
    engine->TouchUp(b.x, b.y);
    engine->Step();
    EXPECT_FALSE(bar->Dragging());
    // A finger that did not start on the bar picks nothing passing over it.
    engine->TouchDown(0.05f, a.y);
    // The touch begins beside the bar and then moves onto Color 2. The choice stands at 5 by now,
    // so a wrong pick would show as a changed index.
    engine->Step();
    engine->TouchMove(a.x, a.y);
    engine->Step();
    EXPECT_EQ(bar->ColorIndex(), 5);
}

TEST_F(PaintStationTest, TheScatterToolTakesTheSelectedColoursSet) {
    // The colour is chosen before the tool, so the set compared below must be entry 3 of the
    // table.
    bar->SelectColor(3);
    auto* station = PaintStation::Current();
    station->PaintBrushButtons()[3]->Select();
    EXPECT_EQ(paint->Tool(), PaintTool::Scatter);
    EXPECT_EQ(bar->GetSubColors(), bar->_SubColors[3]._Colors);
    // Scatter stamps only ever use colours of that set.
    UseOpaqueCanvas(200, 100, eng::Color::Black());
    paint->UseMultiScatter(eng::Resources::Load<eng::Texture>("Area Paint/Brushes/Scatter"),
                           bar->GetSubColors());
    for (int i = 0; i < 8; ++i) {
        // The eight stamps are centred at x = 20, 42, up to 174, at half height on the 200 by 100
        // canvas.
        paint->ScatterStamp(20 + 22 * i, 50);
        engine->Step(1, 0.2f);
    }
    // Where a star covers a pixel fully, it is exactly one of the set's colours.
    std::vector<Rgba8> set;
    // The colours are turned into bytes once, so that they can be compared exactly with the canvas
    // pixels.
    for (const eng::Color& c : bar->GetSubColors())
        set.push_back(Rgba8::From(c));
    int painted = 0, inSet = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x) {
            const uint8_t* px = Pixel(x, y);
            // Black is the canvas background, so black pixels count as unpainted.
            if (px[0] == 0 && px[1] == 0 && px[2] == 0) continue;
            ++painted;
            inSet += std::find(set.begin(), set.end(), Rgba8{px[0], px[1], px[2], 255}) != set.end();
        }
    EXPECT_GT(painted, 400);
    // Partly covered pixels mix with the black behind them and match no colour of the set, so only
    // more than half must match: 401 painted pixels need at least 201 matches.
    EXPECT_GT(inSet, painted / 2);
}

TEST_F(PaintStationTest, TheColourChosenLastComesBackAfterARestart) {
    const std::string dataDir = TestEngine::MakeTempDir();
    Boot(dataDir);
    bar->SelectColor(9);
    // The second boot gets the same directory as the first, so the saved setting is what carries
    // index 9 across. A new directory here would lose it.
    Boot(dataDir);
    EXPECT_EQ(bar->ColorIndex(), 9);
    EXPECT_EQ(paint->_PaintColor, bar->_Colors[9]);
}

TEST_F(PaintStationTest, ASavedColourOutsideTheTableIsClamped) {
    struct Case {
        int saved, selected;
    };
    // The table's last index is 11. The cases cover far above it (99), below zero (-4) and the
    // first index past the end (12).
    for (const Case c : {Case{99, 11}, Case{-4, 0}, Case{12, 11}}) {
        SCOPED_TRACE(c.saved);
        const std::string dataDir = TestEngine::MakeTempDir();
        eng::Settings::Open(dataDir);
        // The bad index is stored before the boot, so the bar meets it while starting up, as it
        // would a real saved choice.
        eng::Settings::SetInt(ColorBar::ColorKey, c.saved);
        Boot(dataDir);
        EXPECT_EQ(bar->ColorIndex(), c.selected);
        EXPECT_EQ(paint->_PaintColor, bar->_Colors[size_t(c.selected)]);
        // The clamped index also replaces the saved one: after starting with 99, the settings hold
        // 11.
        EXPECT_EQ(eng::Settings::GetInt(ColorBar::ColorKey, -1), c.selected);
    }
}

TEST(ColorBarItems, TheIndexIsTheNumberAfterTheFirstSpace) {
    EXPECT_EQ(ColorBar::ItemIndex("Color 3"), 3);
    EXPECT_EQ(ColorBar::ItemIndex("Color 11"), 11);
    EXPECT_EQ(ColorBar::ItemIndex("Color"), std::nullopt);
    EXPECT_EQ(ColorBar::ItemIndex("Color x"), std::nullopt);
    // Everything after the first space has to be the number. Here that is "3 b", and the trailing
    // text makes the whole name invalid.
    EXPECT_EQ(ColorBar::ItemIndex("Color 3 b"), std::nullopt);
}

} // namespace
