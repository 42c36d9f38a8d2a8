// The parts a finger picks up in the factory: wheels, stickers and decorations, dragged by real
// touches through the widget events of the headless engine.
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/MgrLevel.h"
#include "game/factory/AreaPaint.h"
#include "game/factory/DragRangeObject.h"
#include "game/factory/Paster.h"
#include "tests/game/factory/FactoryFixture.h"

#include <array>
#include <cmath>

namespace {

// A wheel taken off the shelf stays a child of its slot until it is mounted or destroyed. A count
// of 2 therefore means a taken wheel plus its replacement, and 1 a shelf at rest.
size_t WheelsOnSlot(MS_Builder* b, int id) {
    std::vector<Wheel*> wheels;
    b->_WheelPoses[size_t(id)]->GetComponentsInChildren(wheels);
    return wheels.size();
}

} // namespace

// Adds access to the stickers and to the body's pixels to the factory fixture, whose finger
// helpers do the dragging: Hold leaves the finger down at the end, so an Up must follow, while
// DragTo lets go by itself.
class DragParts : public FactoryFixture {
protected:
    Paster* Sticker(int index) {
        std::vector<Paster*> all;
        builder->_Carry->GetComponentsInChildren(all);
        // A wrong index throws from at() and fails the test, where plain indexing would read past
        // the end.
        return all.at(size_t(index));
    }
    /// The body picture's pixel under world point `p`.
    std::array<uint8_t, 4> BodyPixelAt(eng::Vector3 p) {
        auto texture = model->BodyTexture();
        // The body has 100 pixels to the unit and its origin in the middle. Local x = 0.3 on a
        // texture 256 wide is therefore column 30 + 128 = 158.
        eng::Vector3 local = model->_AreaPaint->GetTransform().InverseTransformPoint(p);
        return Pixel(*texture, int(local.x * 100 + float(texture->Width()) / 2),
                     int(local.y * 100 + float(texture->Height()) / 2));
    }
    // Slightly off the body's middle. The tests count on the body's collider lying under this
    // point.
    eng::Vector3 BodyPoint() const { return At(*model->_AreaPaint) + eng::Vector3{0.3f, -0.2f, 0}; }
};

TEST_F(DragParts, TheFirstDragStepAfterAPressDoesNotMoveThePart) {
    Open();
    GoTo(BuildStep::Wheel);
    Wheel* w = ShelfWheel(2);
    eng::Vector3 home = At(*w);
    Down(home);
    Move(home + eng::Vector3{1.5f, 1.5f, 0}); // far beyond the drag threshold in one go
    EXPECT_NEAR((At(*w) - home).Length(), 0, 1e-4f);
    Move(home + eng::Vector3{2.0f, 1.5f, 0});
    // The part follows the finger's movement, not its place. From the second step on it moves 2.0
    // - 1.5 = 0.5 to the right and 1.5 - 1.5 = 0 up, and so stays behind the finger by the lost
    // first step.
    EXPECT_NEAR(At(*w).x - home.x, 0.5f, 0.02f);
    EXPECT_NEAR(At(*w).y - home.y, 0, 0.02f);
}

TEST_F(DragParts, AWheelLetGoNearItsShelfGoesHomeAndOneFarFromTheCarFallsAndGoes) {
    Open();
    GoTo(BuildStep::Wheel);
    Wheel* w = ShelfWheel(0);
    eng::Vector3 home = At(*w);
    DragTo(home, home + eng::Vector3{0, 1.8f, 0});
    // Carry is the state of a part that belongs to its shelf, and it is set on letting go, before
    // the glide home is over.
    EXPECT_EQ(w->GetState(), DragState::Carry);
    engine->RunFor(0.5f, Frame);
    EXPECT_NEAR((At(*w) - home).Length(), 0, 1e-3f);
    EXPECT_EQ(WheelsOnSlot(builder, 0), 1u); // no replacement for a wheel that never left

    // From here on the wheel may be destroyed, so it is watched through a Ref and the raw pointer
    // is no longer used once it has dropped.
    eng::Ref<Wheel> taken(w);
    DragTo(home, home + eng::Vector3{-3, 4, 0});
    EXPECT_EQ(w->GetState(), DragState::Drop);
    engine->RunFor(1, Frame);
    EXPECT_LT(At(*w).y, home.y + 3);         // falling
    EXPECT_EQ(WheelsOnSlot(builder, 0), 2u); // the replacement rose
    engine->RunFor(1.2f, Frame);
    EXPECT_FALSE(taken);
    EXPECT_EQ(WheelsOnSlot(builder, 0), 1u);
    EXPECT_NEAR(At(*ShelfWheel(0)).y, home.y, 1e-3f);
}

TEST_F(DragParts, AWheelHalfwayBetweenBothSlotsTakesTheLeftOne) {
    Open();
    GoTo(BuildStep::Wheel);
    Wheel* w = ShelfWheel(5);
    eng::Vector3 mid = (At(*model->_LeftWheel) + At(*model->_RightWheel)) * 0.5f;
    // The first step is lost, so the finger goes a little further.
    Hold(At(*w), mid, 12);
    // This is how far the wheel lags behind the finger. Moving the finger on by the same amount
    // puts the wheel itself on the midpoint, where the tie between the slots is decided.
    eng::Vector3 off = mid - At(*w);
    Move(mid + off);
    Up(mid + off);
    // The record has the wheel as soon as the finger lifts; the model gets it after the flight
    // that runs below.
    EXPECT_EQ(Car()._LeftWheelID, 5);
    EXPECT_EQ(Car()._RightWheelID, 0);
    engine->RunFor(0.4f, Frame);
    EXPECT_EQ(model->_LeftWheel.Get(), w);
    EXPECT_EQ(w->GetState(), DragState::Binding);
}

TEST_F(DragParts, TwoWheelsLetGoOnOneSlotWithinAFlightLeaveTheLastOneMountedAndNothingBehind) {
    Open();
    GoTo(BuildStep::Wheel);
    eng::Ref<Wheel> old = model->_LeftWheel;
    eng::Ref<Wheel> first = ShelfWheel(1), second = ShelfWheel(6);
    model->BindLeftWheel(*first);
    // This is shorter than a flight, so the second wheel is bound while the first is still in the
    // air. The first must then neither mount late nor stay behind unowned.
    engine->RunFor(0.1f, Frame);
    model->BindLeftWheel(*second);
    engine->RunFor(0.6f, Frame);
    EXPECT_EQ(model->_LeftWheel, second);
    EXPECT_EQ(second->GetState(), DragState::Binding);
    EXPECT_FALSE(first);
    EXPECT_FALSE(old);
    EXPECT_EQ(Car()._LeftWheelID, 6);
}

TEST_F(DragParts, AStickerLetGoOverTheBodyIsPrintedWhereItWasAndGrowsBackOnItsShelf) {
    Open();
    GoTo(BuildStep::Paster);
    Paster* s = Sticker(0); // the star
    eng::Vector3 home = s->GetTransform().LocalPosition();
    eng::Vector3 target = BodyPoint();
    auto before = BodyPixelAt(target);
    Hold(At(*s), target, 14);
    engine->RunFor(0.1f, Frame);
    ASSERT_TRUE(s->OverBody());
    // The print lands where the sticker is, not where the finger is, and the lost first step keeps
    // the two apart. The pixel is therefore looked up at the sticker's own position.
    eng::Vector3 printedAt = At(*s);
    Up(target);
    EXPECT_TRUE(engine->Traced("sound", "sticker_pulloff"));
    engine->RunFor(0.21f, Frame);
    EXPECT_TRUE(engine->Traced("sound", "sticker_pullup"));
    auto after = BodyPixelAt(printedAt);
    EXPECT_NE(after, before);
    auto star = s->_Texture.Get();
    // The middle of the star must arrive unchanged at the middle of the print, so a shifted or
    // blended print would fail here.
    EXPECT_EQ(after, Pixel(*star, star->Width() / 2, star->Height() / 2));
    engine->RunFor(0.06f, Frame);
    // About 0.27 after letting go the sticker is already back at its place but still tiny. The
    // next 0.3 lets it grow to 0.7, its size on the shelf.
    EXPECT_EQ(s->GetTransform().LocalPosition(), home);
    EXPECT_LT(s->GetTransform().LocalScale().x, 0.3f);
    engine->RunFor(0.3f, Frame);
    EXPECT_NEAR(s->GetTransform().LocalScale().x, 0.7f, 1e-3f);
}

TEST_F(DragParts, AStickerLetGoAwayFromTheBodyGlidesHomeUnprinted) {
    Open();
    GoTo(BuildStep::Paster);
    Paster* s = Sticker(3);
    eng::Vector3 home = s->GetTransform().LocalPosition();
    std::vector<uint8_t> picture = model->BodyTexture()->Pixels();
    DragTo(At(*s), At(*s) + eng::Vector3{0, 3, 0});
    engine->RunFor(0.4f, Frame);
    EXPECT_NEAR((s->GetTransform().LocalPosition() - home).Length(), 0, 1e-3f);
    EXPECT_NEAR(s->GetTransform().LocalScale().x, 0.7f, 1e-3f);
    // The whole picture is compared with the copy taken before the drag, so a print anywhere on
    // the body would show.
    EXPECT_EQ(model->BodyTexture()->Pixels(), picture);
}

TEST_F(DragParts, APropLetGoWithItsPointOnTheBodyStaysThereAtNineTenths) {
    Open();
    GoTo(BuildStep::Decorate);
    // The stations fill some time after the step is reached, so asking for their parts any earlier
    // could find none.
    engine->RunFor(1.2f, Frame);
    Decorate* prop = OnStation(DecorateKind::prop).at(0);
    Hold(At(*prop), BodyPoint(), 14);
    engine->RunFor(0.1f, Frame);
    ASSERT_TRUE(prop->PointOnBody());
    eng::Vector3 there = At(*prop);
    Up(BodyPoint());
    // With its point on the body the prop is bound at once, where it is. One that only touches
    // with its range goes through PreBinding first, as the next test shows.
    EXPECT_EQ(prop->GetState(), DragState::Binding);
    engine->RunFor(0.3f, Frame);
    EXPECT_NEAR((At(*prop) - there).Length(), 0, 0.05f);
    EXPECT_NEAR(prop->GetTransform().LocalScale().x, 0.9f, 1e-3f);
    EXPECT_EQ(prop->GetObject().Parent(), &model->GetObject());
    EXPECT_TRUE(engine->Traced("sound", "confirm_studio"));
}

TEST_F(DragParts, APropWithOnlyItsRangeOnTheBodySlidesJustInsideTheNearestEdge) {
    Open();
    GoTo(BuildStep::Decorate);
    engine->RunFor(1.2f, Frame);
    Decorate* prop = OnStation(DecorateKind::prop).at(0);
    // Below the body's lowest edge, by less than the range's radius.
    eng::Vector3 under = At(*model->_AreaPaint);
    // The ray starts 3 below the middle of the body and runs straight up, so its first hit is the
    // lower edge. Layer 8 is the one the body's collider is on.
    eng::RaycastHit2D edge = eng::Physics2D::Raycast(under.XY() + eng::Vector2{0, -3}, {0, 1}, 10, 1u << 8);
    ASSERT_TRUE(edge);
    eng::Vector3 drop{edge.point.x, edge.point.y - 0.3f, 0};
    Hold(At(*prop), drop, 14);
    engine->RunFor(0.1f, Frame);
    Up(drop);
    ASSERT_FALSE(prop->PointOnBody());
    EXPECT_EQ(prop->GetState(), DragState::PreBinding);
    engine->RunFor(0.35f, Frame);
    EXPECT_EQ(prop->GetState(), DragState::Binding);
    eng::Vector3 point = At(*prop->_RecPos);
    // Together the two checks pin the point down: it lies inside the body, but 0.15 further down
    // is outside, so it was moved in no deeper than that.
    EXPECT_TRUE(eng::Physics2D::OverlapPoint(point.XY(), 1u << 8));
    EXPECT_FALSE(eng::Physics2D::OverlapPoint((point + eng::Vector3{0, -0.15f, 0}).XY(), 1u << 8));
}

TEST_F(DragParts, OfEquallyNearEdgesTheEarlierRayWins) {
    Open();
    auto wall = [](const char* name, eng::Vector2 at) {
        eng::Object* o = eng::Object::Create(name);
        // Layer 11 keeps the walls apart from the body's layer, so the rays with this mask meet
        // nothing but them.
        o->SetLayer(11);
        o->GetTransform().SetPosition(eng::Vector3(at));
        o->AddComponent<eng::BoxCollider2D>()->SetSize({1, 1});
        return o;
    };
    eng::Vector2 from{40, 40};
    // A wall is 1 wide, so its near face is half a unit closer than its centre: 3.5 - 0.5 = 3 for
    // the left and the lower one, an exact tie. The upper one added later is at 3.4 - 0.5 = 2.9.
    wall("Left", from + eng::Vector2{-3.5f, 0});
    wall("Down", from + eng::Vector2{0, -3.5f});
    engine->Step(1, Frame);
    auto edge = Decorate::NearestEdge(from, 1u << 11, 100);
    ASSERT_TRUE(edge);
    EXPECT_NEAR(edge->x, from.x - 3, 1e-3f); // left comes before down in the list
    wall("Up", from + eng::Vector2{0, 3.4f});
    engine->Step(1, Frame);
    edge = Decorate::NearestEdge(from, 1u << 11, 100);
    EXPECT_NEAR(edge->y, from.y + 2.9f, 1e-3f); // strictly nearer wins
    // With nothing on the asked layer the result is empty and not some default point, so callers
    // have to test it.
    EXPECT_FALSE(Decorate::NearestEdge(from, 1u << 12, 100));
}

TEST_F(DragParts, ADecorationLetGoNearItsStationGlidesBackAndTheStationIsNotRefilled) {
    Open();
    GoTo(BuildStep::Decorate);
    engine->RunFor(1.2f, Frame);
    Decorate* rocket = OnStation(DecorateKind::Rocket).at(0);
    // A copy of the stock, to be compared after the glide. A refill would take an id out of it.
    std::vector<int> stock = builder->Stock(DecorateKind::Rocket);
    eng::Vector3 home = At(*rocket);
    DragTo(home, home + eng::Vector3{1.5f, 1, 0});
    EXPECT_EQ(rocket->GetState(), DragState::Carry);
    engine->RunFor(0.35f, Frame);
    EXPECT_NEAR((At(*rocket) - home).Length(), 0, 1e-3f);
    engine->RunFor(1, Frame);
    EXPECT_EQ(OnStation(DecorateKind::Rocket).size(), 1u);
    EXPECT_EQ(builder->Stock(DecorateKind::Rocket), stock);
}

TEST_F(DragParts, HoldingAMountedDecorationPausesPaintingUntilItIsLetGo) {
    CarData car;
    car._Props = {DecorateData{2, {-1.6f, 0.1f, 0}, {0, 0, 0, 1}, 35}};
    Open(car);
    Decorate* prop = builder->MountedDecorations().at(0);
    AreaPaint* paint = model->_AreaPaint.Get();
    paint->UseRoundBrush({0, 0, 1, 1}, 8);
    ASSERT_TRUE(paint->CanPaint());
    std::vector<uint8_t> picture = model->BodyTexture()->Pixels();
    Hold(At(*prop), At(*prop) + eng::Vector3{1.2f, 0.2f, 0});
    EXPECT_EQ(prop->GetState(), DragState::Drag);
    EXPECT_TRUE(paint->Paused());
    // A held decoration has its full size; the 0.9 applies only while it is mounted.
    EXPECT_NEAR(prop->GetTransform().LocalScale().x, 1, 1e-3f);
    engine->Step(2, Frame);
    EXPECT_EQ(model->BodyTexture()->Pixels(), picture);
    Up(At(*prop));
    EXPECT_FALSE(paint->Paused());
    EXPECT_EQ(prop->GetState(), DragState::Binding);
    // The counter-check: with the same brush a drag over the body does paint, so the unchanged
    // picture above was due to the pause and not to a brush that never worked.
    DragTo(BodyPoint(), BodyPoint() + eng::Vector3{0.8f, 0, 0});
    EXPECT_NE(model->BodyTexture()->Pixels(), picture);
}

TEST_F(DragParts, ASecondFingerOnAHeldPartIsIgnoredDownAndUp) {
    struct Case {
        const char* what;
        BuildStep step;
        std::function<DragObject*()> part;
        std::function<eng::Vector3()> to;
    };
    // The parts are given as functions because they do not exist yet. Each case opens a factory of
    // its own, and only then can its part and its target be looked up.
    const std::vector<Case> cases = {
        {"wheel", BuildStep::Wheel, [this]() -> DragObject* { return ShelfWheel(3); },
         [this] { return At(*model->_LeftWheel); }},
        {"sticker", BuildStep::Paster, [this]() -> DragObject* { return Sticker(1); },
         [this] { return BodyPoint(); }},
        {"decoration", BuildStep::Decorate,
         [this]() -> DragObject* { return OnStation(DecorateKind::prop).at(0); },
         [this] { return BodyPoint(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Open starts over without the old engine, so no part, record or picture of the case
        // before carries over.
        engine.reset();
        Open();
        GoTo(c.step);
        engine->RunFor(1.2f, Frame);
        DragObject* part = c.part();
        std::vector<uint8_t> picture = model->BodyTexture()->Pixels();
        eng::Vector3 to = c.to();
        Hold(At(*part), to, 14);
        eng::Vector3 held = At(*part);
        // The last argument is the finger: 1 is the second one, while the finger holding the part
        // is 0. It goes through a whole press, move and lift on the part, and none of that may
        // move it or let it go.
        Down(held, 1);
        Move(held + eng::Vector3{0, 2, 0}, 1);
        Up(held + eng::Vector3{0, 2, 0}, 1);
        engine->RunFor(1, Frame);
        EXPECT_TRUE(part->IsPressed());
        EXPECT_EQ(part->TouchId(), 0);
        EXPECT_NEAR((At(*part) - held).Length(), 0, 1e-3f);
        EXPECT_EQ(model->BodyTexture()->Pixels(), picture);
        if (auto* w = dynamic_cast<Wheel*>(part)) {
            EXPECT_EQ(w->GetState(), DragState::Drag);
            EXPECT_EQ(WheelsOnSlot(builder, 3), 2u); // one replacement only
            // The wheel hangs over the left slot but is still held, so the record keeps the old id
            // 0.
            EXPECT_EQ(Car()._LeftWheelID, 0);
        }
        if (auto* d = dynamic_cast<Decorate*>(part)) {
            EXPECT_EQ(d->GetState(), DragState::Drag);
        }
        Up(to);
        EXPECT_FALSE(part->IsPressed());
    }
}

TEST_F(DragParts, APulledOffTopLightLeavesTheRecordUntilOneIsMountedAgain) {
    CarData car;
    car._TopLightID = 1;
    Open(car);
    GoTo(BuildStep::Decorate);
    Decorate* light = model->_TopLight.Get();
    ASSERT_NE(light, nullptr);
    eng::Vector3 anchor = At(*model->_TopLightPos);
    Hold(anchor, anchor + eng::Vector3{0, 3, 0});
    EXPECT_TRUE(model->_TopLightHint->ActiveSelf());
    // Pulling the light off clears the model's reference and the record straight away, while the
    // finger is still down. The hint at the anchor shows for just as long as the light is held.
    EXPECT_FALSE(model->_TopLight);
    EXPECT_EQ(Car()._TopLightID, -1);
    Up(anchor + eng::Vector3{0, 3, 0});
    EXPECT_FALSE(model->_TopLightHint->ActiveSelf());
    EXPECT_EQ(light->GetState(), DragState::Drop);
    engine->RunFor(1.2f, Frame);
    App::Level()->LoadScene("selectexp", 0, LoadMode::Default);
    // Leaving the factory must not bring the old light back: -1, which stands for no top light, is
    // what ends up in the saved cars.
    EXPECT_EQ(App::Data()->_CarDatas.front()->_TopLightID, -1);
}

TEST_F(DragParts, AMountedTopLightPutBackIsInTheRecordAgain) {
    CarData car;
    car._TopLightID = 2;
    Open(car);
    GoTo(BuildStep::Decorate);
    Decorate* light = model->_TopLight.Get();
    eng::Vector3 anchor = At(*model->_TopLightPos);
    Hold(anchor, anchor + eng::Vector3{0, 2, 0});
    ASSERT_EQ(Car()._TopLightID, -1);
    // The light comes down in eight steps of 0.3, from 2 above the anchor to 2 - 2.1 = -0.1, so it
    // is within reach of the anchor when the finger lifts.
    for (int i = 0; i < 8; ++i)
        Move(anchor + eng::Vector3{0, 2 - 0.3f * float(i), 0});
    Up(anchor);
    engine->RunFor(0.4f, Frame);
    // It is the very same object that is mounted again, not a new light with the same id.
    EXPECT_EQ(model->_TopLight.Get(), light);
    EXPECT_EQ(Car()._TopLightID, 2);
}

TEST_F(DragParts, WhenNoRayFindsTheBodyTheDecorationFallsInsteadOfFlyingToTheOrigin) {
    Open();
    GoTo(BuildStep::Decorate);
    engine->RunFor(1.2f, Frame);
    eng::Ref<Decorate> smoke = OnStation(DecorateKind::Smoke).at(0);
    // The id is kept apart because the decoration is destroyed before the stock is searched for
    // it.
    int id = smoke->_ID;
    // The mask affects only the rays that look for an edge. The range still touches the body, as
    // the assertion before the release makes sure, so the search is started and finds nothing.
    smoke->_LayerMask = 1 << 12; // nothing there
    eng::Vector3 under = At(*model->_AreaPaint);
    eng::RaycastHit2D edge = eng::Physics2D::Raycast(under.XY() + eng::Vector2{0, -3}, {0, 1}, 10, 1u << 8);
    eng::Vector3 drop{edge.point.x, edge.point.y - 0.3f, 0};
    Hold(At(*smoke), drop, 14);
    engine->RunFor(0.1f, Frame);
    ASSERT_TRUE(smoke->RangeOnBody());
    Up(drop);
    EXPECT_EQ(smoke->GetState(), DragState::Drop);
    engine->RunFor(1.2f, Frame);
    EXPECT_FALSE(smoke);
    auto& stock = builder->Stock(DecorateKind::Smoke);
    // A decoration that fell gives its id back to the stock, so its station can offer it again.
    EXPECT_NE(std::find(stock.begin(), stock.end(), id), stock.end());
}

TEST_F(DragParts, PartsLetGoAsTheLineStartsOrOffTheScreenEndHomeOrOnTheCar) {
    Open();
    GoTo(BuildStep::Wheel);
    // A wheel barely moved when the line leaves: home, on its moving shelf.
    Wheel* still = ShelfWheel(7);
    // The place is local to the shelf, because the shelf itself travels with the line and a world
    // position would be out of date by the end.
    eng::Vector3 home = still->GetTransform().LocalPosition();
    Hold(At(*still), At(*still) + eng::Vector3{0.5f, 0.5f, 0}, 4);
    builder->OnNextStep();
    Up(At(*still));
    engine->RunFor(0.4f, Frame);
    EXPECT_EQ(still->GetState(), DragState::Carry);
    EXPECT_NEAR((still->GetTransform().LocalPosition() - home).Length(), 0, 1e-3f);
    // The line has to stand still before the next part is tried, or the steps would run into each
    // other.
    ASSERT_TRUE(RunUntil([&] { return !builder->CarryMoving(); }, 3));

    // A sticker let go over the body as the line moves on is printed where it was let go.
    Paster* s = Sticker(0);
    eng::Vector3 target = BodyPoint();
    auto before = BodyPixelAt(target);
    Hold(At(*s), target, 14);
    engine->RunFor(0.1f, Frame);
    eng::Vector3 printedAt = At(*s);
    ASSERT_TRUE(s->OverBody());
    Up(target);
    builder->OnNextStep();
    engine->RunFor(0.4f, Frame);
    EXPECT_NE(BodyPixelAt(printedAt), before);
    ASSERT_TRUE(RunUntil([&] { return !builder->CarryMoving(); }, 3));
    engine->RunFor(0.5f, Frame);

    // A wheel let go on a slot as the line moves on ends on the car with its collider working.
    builder->OnPreviousStep();
    ASSERT_TRUE(RunUntil([&] { return !builder->CarryMoving(); }, 3));
    Wheel* w = ShelfWheel(2);
    eng::Vector3 slot = At(*model->_RightWheel);
    Hold(At(*w), slot, 16);
    // As before, the finger goes on by the wheel's lag so that the wheel itself is on the slot.
    eng::Vector3 off = slot - At(*w);
    Move(slot + off);
    builder->OnPreviousStep();
    Up(slot + off);
    engine->RunFor(0.5f, Frame);
    EXPECT_EQ(model->_RightWheel.Get(), w);
    // The wheel must hang on the model by now. Left on its shelf, it would be carried off with the
    // line.
    EXPECT_EQ(w->GetObject().Parent(), &model->GetObject());
    // A collider left switched off would keep the wheel from ever being picked up again.
    EXPECT_TRUE(w->GetObject().GetComponent<eng::Collider2D>()->Enabled());
    EXPECT_NEAR((At(*w) - slot).Length(), 0, 0.2f);
    ASSERT_TRUE(RunUntil([&] { return !builder->CarryMoving(); }, 3));

    // A decoration thrown off the screen falls, goes and its station shows it again.
    GoTo(BuildStep::Decorate);
    engine->RunFor(1.2f, Frame);
    eng::Ref<Decorate> prop = OnStation(DecorateKind::prop).at(0);
    DragTo(At(*prop), eng::Vector3{20, 0, 0}, 10);
    EXPECT_EQ(prop->GetState(), DragState::Drop);
    engine->RunFor(1.2f, Frame);
    EXPECT_FALSE(prop);
    // The count of 1 is the refill, since the thrown prop is gone by now.
    EXPECT_EQ(OnStation(DecorateKind::prop).size(), 1u);
}

TEST_F(DragParts, ARangeObjectNarrowerThanTheViewStaysPutAndReenablingDoesNotShiftItAgain) {
    Open();
    auto make = [](eng::Vector2 range, RangeSide side, eng::Vector3 at) {
        eng::Object* o = eng::Object::Create("Range");
        o->GetTransform().SetPosition(at);
        // The object is switched off while it is set up, because it takes its starting place from
        // range and side when it is enabled. Both must be set before that.
        o->SetActive(false);
        o->AddComponent<eng::BoxCollider2D>()->SetSize({2, 2});
        auto* r = o->AddComponent<DragRangeObject>();
        r->_MoveRange = range;
        r->_Side = side;
        o->SetActive(true);
        return r;
    };
    // Wider than any view: it starts with its right edge at the view's, and may slide back.
    DragRangeObject* wide = make({60, 4}, RangeSide::Right, {0, 3, 0});
    float shifted = At(*wide).x;
    // Half of the range is 30. With its right edge at the view's, the centre lies 30 to the left
    // of that edge, which is below -10 for any view edge less than 20 from the middle.
    EXPECT_LT(shifted, -10);
    // Switching it off and on runs the enabling again. The shift must not be added a second time.
    wide->SetEnabled(false);
    wide->SetEnabled(true);
    EXPECT_FLOAT_EQ(At(*wide).x, shifted);
    EXPECT_FLOAT_EQ(wide->RangeY().x, wide->RangeY().y); // lower than the view: no vertical play

    DragRangeObject* narrow = make({4, 4}, RangeSide::Center, {0, 3, 0});
    engine->Step(1, Frame);
    // The drag goes both sideways and down, so it would show play in either direction; a range of
    // 4 by 4 leaves none.
    Hold({0, 3, 0}, {3, 1, 0}, 8);
    EXPECT_NEAR(At(*narrow).x, 0, 1e-4f);
    EXPECT_NEAR(At(*narrow).y, 3, 1e-4f);
    Up({3, 1, 0});
}
