// The factory scene: steps and buttons, the line's move, the decoration stock, the re-sort, the rest
// tilt, and saving the car whenever the factory is left or the app goes away.
#include "engine/core/AppLifecycle.h"
#include "engine/core/Files.h"
#include "engine/image/Image.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/UIEventListener.h"
#include "game/core/MgrLevel.h"
#include "game/factory/AreaPaint.h"
#include "game/factory/BrushButton.h"
#include "game/factory/ColorBar.h"
#include "tests/game/factory/FactoryFixture.h"

#include <array>

namespace {

// Counts the handlers on a button's click event, which is how these tests tell whether the button
// is live: 0 while the line moves, 1 when it works. Comparing with exactly 1 catches a handler put
// back twice as well as one never put back.
size_t ClickHandlers(eng::Object* button) {
    return eng::UIEventListener::Get(*button).Click.Count();
}

} // namespace

TEST_F(FactoryFixture, TheFactoryOpensAtPaintWithThePreviousStepButtonFadedAndTheFinishButtonUpAbove) {
    Open();
    EXPECT_EQ(builder->GetBuildStep(), BuildStep::Paint);
    EXPECT_EQ(eng::TweenAlpha::AlphaOf(*builder->_LeftModeButton), 0);
    EXPECT_EQ(eng::TweenAlpha::AlphaOf(*builder->_RightModeButton), 1);
    EXPECT_FLOAT_EQ(builder->_NextLevel->GetTransform().LocalPosition().y, MS_Builder::FinishHiddenY);
    EXPECT_TRUE(engine->Traced("sound", MS_Builder::MusicName));
}

// Starting a move takes the click handlers off at once, and the line's arrival puts them back. The
// second press therefore finds nobody listening and cannot push the line on by another step.
TEST_F(FactoryFixture, TwoQuickNextPressesMoveOneStepAndTheButtonsComeBackWhenTheLineArrives) {
    Open();
    builder->OnNextStep();
    EXPECT_EQ(ClickHandlers(builder->_RightModeButton.Get()), 0u);
    eng::Object& next = *builder->_RightModeButton;
    // Raises the event directly instead of tapping the screen, so the result does not depend on
    // where the button is or whether a touch could reach it.
    eng::UIEventListener::Get(next).Click.Raise(next); // a second press while the line moves
    EXPECT_TRUE(builder->CarryMoving());
    ASSERT_TRUE(RunUntil([&] { return !builder->CarryMoving(); }, 3));
    EXPECT_EQ(builder->GetBuildStep(), BuildStep::Wheel);
    // Station 1 stands in the middle.
    EXPECT_NEAR(builder->_ModeCenters[1]->GetTransform().Position().x, 0, 1e-3f);
    EXPECT_NEAR(builder->_ModeCenters[1]->GetTransform().Position().y, MS_Builder::StationY, 1e-3f);
    EXPECT_EQ(ClickHandlers(builder->_RightModeButton.Get()), 1u);
    EXPECT_EQ(ClickHandlers(builder->_LeftModeButton.Get()), 1u);
}

TEST_F(FactoryFixture, TappingTheNextButtonTwiceQuicklyGoesOnlyOneStep) {
    Open();
    // The next-step button hangs at the screen's right edge, a little above the middle.
    engine->Tap(0.902f, 0.43f);
    engine->Tap(0.902f, 0.43f);
    ASSERT_TRUE(RunUntil([&] { return !builder->CarryMoving(); }, 3));
    EXPECT_EQ(builder->GetBuildStep(), BuildStep::Wheel);
    engine->Tap(0.902f, 0.43f);
    // Waits for the move to begin before waiting for its end. The line is still standing when the
    // tap is made, so the second wait alone could be met at once and the step read too early.
    ASSERT_TRUE(RunUntil([&] { return builder->CarryMoving(); }, 1));
    ASSERT_TRUE(RunUntil([&] { return !builder->CarryMoving(); }, 3));
    EXPECT_EQ(builder->GetBuildStep(), BuildStep::Paster);
}

TEST_F(FactoryFixture, APressThatChangesNoStepLeavesEveryButtonWorking) {
    Open();
    builder->OnPreviousStep(); // at Paint: nothing to go back to
    for (eng::Object* b :
         {builder->_LeftModeButton.Get(), builder->_RightModeButton.Get(), builder->_NextLevel.Get()})
        EXPECT_EQ(ClickHandlers(b), 1u);
    builder->OnFinish(); // the finish button is only for the decoration step
    EXPECT_EQ(builder->GetBuildStep(), BuildStep::Paint);
    // Three moves lead from Paint through Wheel and Paster to Decorate. Each one has to arrive
    // before the next step is asked for.
    for (int i = 0; i < 3; ++i) {
        builder->OnNextStep();
        ASSERT_TRUE(RunUntil([&] { return !builder->CarryMoving(); }, 3));
    }
    EXPECT_EQ(builder->GetBuildStep(), BuildStep::Decorate);
    builder->OnNextStep(); // the last step: nothing further
    EXPECT_FALSE(builder->CarryMoving());
    EXPECT_EQ(ClickHandlers(builder->_NextLevel.Get()), 1u);
    // Reaching the decoration step brings the finish button down from its hidden height to 0 at
    // full scale. That takes time, so the frames have to run before its place is read.
    engine->RunFor(1.1f, Frame);
    EXPECT_NEAR(builder->_NextLevel->GetTransform().LocalPosition().y, 0, 1e-3f);
    EXPECT_NEAR(builder->_NextLevel->GetTransform().LocalScale().x, 1, 1e-3f);
    builder->OnFinish();
    EXPECT_EQ(builder->GetBuildStep(), BuildStep::End);
    EXPECT_TRUE(engine->Traced("load-requested", "selectexp"));
}

TEST_F(FactoryFixture, TheBackgroundLayersFollowTheLineAtTheirRatesAndTheGearsTurn) {
    Open();
    auto x = [](const eng::Ref<eng::Object>& o) { return o->GetTransform().Position().x; };
    // The starting places are kept because only the distances moved are compared, so the test does
    // not depend on where the scene puts each layer.
    float carry = x(builder->_Carry), wall = x(builder->_Wall), bg1 = x(builder->_BG1),
          bg2 = x(builder->_BG2), gears = x(builder->_Wheel);
    eng::Object* gear = &builder->_Wheel->GetTransform().Child(0)->GetObject();
    float angle = gear->GetTransform().Angle();
    builder->OnNextStep();
    engine->RunFor(0.2f, Frame);
    EXPECT_NE(gear->GetTransform().Angle(), angle);
    ASSERT_TRUE(RunUntil([&] { return !builder->CarryMoving(); }, 3));
    // The line goes left for a next step, so d is negative. Each layer covers a fixed share of it:
    // if the line moved by -20, the wall would move by -1, the two backgrounds by -2 and -4, and
    // the gears by -5.
    float d = x(builder->_Carry) - carry;
    EXPECT_LT(d, 0);
    EXPECT_NEAR(x(builder->_Wall) - wall, d / 20, 1e-3f);
    EXPECT_NEAR(x(builder->_BG1) - bg1, d / 10, 1e-3f);
    EXPECT_NEAR(x(builder->_BG2) - bg2, d / 5, 1e-3f);
    EXPECT_NEAR(x(builder->_Wheel) - gears, d * 0.25f, 1e-3f);
    angle = gear->GetTransform().Angle();
    engine->RunFor(0.2f, Frame);
    EXPECT_EQ(gear->GetTransform().Angle(), angle); // still once the line stands
}

// An angle above 180 has 360 taken off, so 350 is stored as -10, while 180 itself and 20 stay as
// they are. The range is open at -180 and closed at 180. Setting the End step directly records the
// value without driving the line through the stations.
TEST_F(FactoryFixture, TheInclineIsTheModelsTiltInTheHalfOpenRange) {
    for (auto [tilt, incline] :
         {std::pair{350.0f, -10.0f}, std::pair{180.0f, 180.0f}, std::pair{20.0f, 20.0f}}) {
        SCOPED_TRACE(tilt);
        // Lets go of the previous case's engine before Open sets up a new one, so each tilt starts
        // from a freshly opened factory.
        engine.reset();
        Open();
        model->GetTransform().SetAngle(tilt);
        builder->SetBuildStep(BuildStep::End);
        EXPECT_NEAR(App::Data()->_Incline, incline, 1e-3f);
    }
}

TEST_F(FactoryFixture, TheStockQueuesFollowTheBodyAndWhatTheCarCarries) {
    struct Case {
        int body;
        bool rocketZeroOnCar;
        std::vector<int> rockets, topLights;
    };
    // A rocket already on the car leaves the queue, so mounting rocket 0 turns 0, 1, 2 into 1, 2.
    // Body 2 gets rockets but no top lights, and body 5 gets neither.
    const std::vector<Case> cases = {
        {0, false, {0, 1, 2}, {0, 1, 2, 3}},
        {0, true, {1, 2}, {0, 1, 2, 3}},
        {2, false, {0, 1, 2}, {}},
        {5, false, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("body " + std::to_string(c.body) + (c.rocketZeroOnCar ? " with rocket 0" : ""));
        engine.reset();
        CarData car(c.body);
        if (c.rocketZeroOnCar) car._Rockets = {DecorateData{0, {-2, 0, 0}, {0, 0, 0, 1}, 35}};
        Open(car, 0.05f);
        // Read before the stations take the front IDs to their backs.
        builder->FillStock();
        EXPECT_EQ(builder->Stock(DecorateKind::Rocket), c.rockets);
        EXPECT_EQ(builder->Stock(DecorateKind::Toplight), c.topLights);
        engine->RunFor(1.2f, Frame);
        bool empty = c.body > 3;
        EXPECT_EQ(OnStation(DecorateKind::Rocket).size(), empty ? 0u : 1u);
        // The station shows the front of the queue: with rocket 0 on the car the queue is 1, 2 and
        // rocket 1 stands there.
        if (!c.rockets.empty()) {
            EXPECT_EQ(OnStation(DecorateKind::Rocket)[0]->_ID, c.rockets.front());
        }
    }
}

TEST_F(FactoryFixture, BodyTwoLosesItsTopLightStationAndTheOthersCloseUp) {
    Open(CarData(2), 1.2f);
    // The fourth slot stays in the list but refers to nothing, so code that walks the stations has
    // to test each one before using it.
    EXPECT_FALSE(builder->_DecoratePoses[3]);
    std::vector<float> xs;
    for (int k = 0; k < 3; ++k)
        xs.push_back(builder->_DecoratePoses[size_t(k)]->GetTransform().LocalPosition().x);
    EXPECT_NEAR(xs[1] - xs[0], 4, 1e-3f);
    EXPECT_NEAR(xs[2] - xs[1], 4, 1e-3f);
    EXPECT_NEAR(builder->_DecoratePoses[0]->GetTransform().LocalPosition().y, 0, 1e-3f);
}

TEST_F(FactoryFixture, TheLastSmokeLeavesItsStationEmptyAndComesBackWhenAMountedOneGoes) {
    CarData car;
    car._Smokes = {DecorateData{0, {-2.2f, -0.6f, 0}, {0, 0, 0, 1}, 35},
                   DecorateData{1, {-2.2f, -0.3f, 0}, {0, 0, 0, 1}, 36}};
    Open(car, 1.2f);
    // Smokes 0 and 1 are on the car, which leaves 2. It counts as stock even while it stands on
    // the station, and leaves the queue only when it is bound to the car.
    ASSERT_EQ(builder->Stock(DecorateKind::Smoke), std::vector<int>{2});
    auto shown = OnStation(DecorateKind::Smoke);
    ASSERT_EQ(shown.size(), 1u);
    Decorate* last = shown[0];
    last->SetState(DragState::PreDrag);
    last->SetState(DragState::Drag); // taken from the station
    engine->RunFor(1.2f, Frame);
    EXPECT_TRUE(OnStation(DecorateKind::Smoke).empty());
    last->SetState(DragState::Binding);
    EXPECT_TRUE(builder->Stock(DecorateKind::Smoke).empty());
    Decorate* mounted = nullptr;
    for (Decorate* d : builder->MountedDecorations())
        if (d->_Type == DecorateKind::Smoke && d->_ID == 0) mounted = d;
    ASSERT_NE(mounted, nullptr);
    // Destroying a mounted decoration gives its ID back to the stock, and the empty station then
    // takes it up without any call from the test.
    mounted->SetState(DragState::Destroy);
    engine->RunFor(1.2f, Frame);
    auto back = OnStation(DecorateKind::Smoke);
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0]->_ID, 0);
}

TEST_F(FactoryFixture, ATopLightTakenOffTheCarComesBackToAnEmptyStation) {
    CarData car;
    car._TopLightID = 0;
    Open(car, 1.2f);
    // Only two top lights in this factory: one on the car, one on the station.
    builder->_TopLightsPrefabs.resize(2);
    // The light standing here was dealt from the full set of prefabs. It is removed so that the
    // station can be dealt again from the shortened list; the stock is rebuilt first because the
    // stations draw from it.
    for (Decorate* d : OnStation(DecorateKind::Toplight))
        eng::Destroy(&d->GetObject());
    builder->FillStock();
    builder->FillStations();
    engine->RunFor(1.2f, Frame);
    auto shown = OnStation(DecorateKind::Toplight);
    ASSERT_EQ(shown.size(), 1u);
    Decorate* light = shown[0];
    light->SetState(DragState::PreDrag);
    light->SetState(DragState::Drag);
    engine->RunFor(1.2f, Frame);
    EXPECT_TRUE(OnStation(DecorateKind::Toplight).empty()); // the last one is in the hand
    // The car holds one top light, so binding light 1 pushes light 0 off. Light 0 returns to the
    // stock and fills the station that was empty while light 1 was in the hand.
    model->BindTopLight(*light);
    engine->RunFor(1.5f, Frame);
    EXPECT_EQ(model->_TopLight.Get(), light);
    EXPECT_EQ(Car()._TopLightID, 1);
    auto refilled = OnStation(DecorateKind::Toplight);
    ASSERT_EQ(refilled.size(), 1u);
    EXPECT_EQ(refilled[0]->_ID, 0);
}

// All four start with order 5, so orders from 35 up can only come from the sort. Going by the
// stored heights 0.8, 0.1, -0.2 and -0.6, the orders would be 35, 36, 37 and 38, and the lowest
// decoration is drawn last, over the others.
TEST_F(FactoryFixture, MountedDecorationsAreSortedByHeightLowestOnTop) {
    CarData car;
    car._Props = {DecorateData{0, {0, 0.8f, 0}, {0, 0, 0, 1}, 5},
                  DecorateData{1, {0.5f, -0.6f, 0}, {0, 0, 0, 1}, 5},
                  DecorateData{2, {-0.5f, 0.1f, 0}, {0, 0, 0, 1}, 5}};
    car._Rockets = {DecorateData{1, {-1.8f, -0.2f, 0}, {0, 0, 0, 1}, 5}};
    Open(car);
    auto mounted = builder->MountedDecorations();
    ASSERT_EQ(mounted.size(), 4u);
    for (size_t i = 0; i < mounted.size(); ++i) {
        EXPECT_EQ(mounted[i]->Renderer()->_SortingOrder, 35 + int(i));
        if (i > 0) {
            EXPECT_GE(mounted[i - 1]->_RecPos->GetTransform().Position().y,
                      mounted[i]->_RecPos->GetTransform().Position().y);
        }
    }
    for (Decorate* d : mounted)
        if (d->_Type == DecorateKind::Rocket) {
            // The flame sits one order below its own rocket so that it is drawn behind it; a
            // rocket at 37 has its flame at 36. The flame has to be renumbered whenever the rocket
            // is.
            EXPECT_EQ(d->Flame()->GetComponent<eng::SpriteRenderer>()->_SortingOrder,
                      d->Renderer()->_SortingOrder - 1);
        }
}

TEST_F(FactoryFixture, LeavingSavesTheDecorationsAndThePaintedPictureWhichLoadsBackExactly) {
    CarData car(3);
    car._Rockets = {DecorateData{2, {-2.1f, 0.2f, 0}, {0, 0, 0, 1}, 5}};
    Open(car);
    eng::Texture& body = *model->BodyTexture();
    std::vector<uint8_t> painted = body.Pixels();
    // Gives the visible pixels a pattern that differs from place to place, so shifted or flipped
    // rows would show up. Values wrap at 256: at byte 40 red is 280 - 256 = 24 and green is 0.
    // Pixels with zero alpha are left alone, and alpha itself never changes.
    for (size_t i = 0; i + 3 < painted.size(); i += 4)
        if (painted[i + 3]) painted[i] = uint8_t(i * 7), painted[i + 1] = uint8_t(i / 4096);
    body.MutablePixels() = painted;
    body.Apply();
    App::Level()->LoadScene("selectexp", 0, LoadMode::Default);
    // The garage's list has it at once; the files follow from the save worker.
    ASSERT_FALSE(Car()._BodyName.empty());
    ASSERT_EQ(Car()._Rockets.size(), 1u);
    EXPECT_EQ(Car()._Rockets[0]._ID, 2);
    EXPECT_EQ(Car()._Rockets[0]._Ord, 35);
    // The list holds the very same car object as the current one, not a copy, so later changes to
    // the current car show in the garage too.
    EXPECT_EQ(App::Data()->_CarDatas.front(), App::Data()->_Car);
    engine->RunFor(1, Frame);
    EXPECT_FALSE(App::Data()->SavesPending());
    EXPECT_TRUE(eng::Files::Exists(App::Data()->PicturePath(Car()._BodyName)));

    // Back into the factory with the saved car.
    CarData saved = Car();
    Open(saved);
    // Compares every byte, alpha included, so any loss or change of row order between saving and
    // loading fails here.
    EXPECT_EQ(model->BodyTexture()->Pixels(), painted);
    ASSERT_EQ(builder->MountedDecorations().size(), 1u);
}

TEST_F(FactoryFixture, ThePausedOrQuittingAppKeepsTheCar) {
    for (auto e : {eng::AppLifecycleEvent::Paused, eng::AppLifecycleEvent::Quitting}) {
        engine.reset();
        Open();
        std::string file = App::Data()->SaveFilePath();
        EXPECT_FALSE(eng::Files::Exists(file));
        eng::AppLifecycle::Raise(e);
        // No frame runs between the event and this check, so the file has to be on disk by the
        // time Raise returns. Leaving for another scene is different: there the files may follow
        // later.
        EXPECT_TRUE(eng::Files::Exists(file));
        EXPECT_FALSE(Car()._BodyName.empty());
    }
}

TEST_F(FactoryFixture, TheWheelStepPutsThePaintAwayAndPaintTakesUpTheLastBrushAgain) {
    Open();
    ASSERT_NE(builder->_AreaPaint.Get(), nullptr);
    EXPECT_EQ(builder->_AreaPaint->Tool(), PaintTool::Pencil); // the first brush button
    // Picks a brush other than the first one. With the pencil, the last check could not tell a
    // remembered brush from a reset to the default.
    builder->_BrushButtons[2]->Select();                       // the spray
    builder->OnNextStep();
    ASSERT_TRUE(RunUntil([&] { return !builder->CarryMoving(); }, 3));
    EXPECT_EQ(builder->_AreaPaint->Tool(), PaintTool::Stop);
    EXPECT_FALSE(builder->CanPaint());
    builder->OnPreviousStep();
    ASSERT_TRUE(RunUntil([&] { return !builder->CarryMoving(); }, 3));
    EXPECT_EQ(builder->_AreaPaint->Tool(), PaintTool::Spray);
}

TEST_F(FactoryFixture, AColourSlideThatReachesTheCarStopsPickingColours) {
    Open();
    ColorBar* bar = builder->_ColorBar.Get();
    ASSERT_NE(bar, nullptr);
    bar->OnItemPress(*bar->_ColoItems[3], true);
    EXPECT_TRUE(bar->Dragging());
    // Raises the drag-over event on the car's body with the colour item as the thing dragged,
    // which stands in for a finger sliding from the bar onto the car. This event alone has to end
    // the drag, since the press is never released.
    eng::UIEventListener::Get(*model->_Body).DragOver.Raise(*model->_Body, bar->_ColoItems[3].Get());
    EXPECT_FALSE(bar->Dragging());
}
