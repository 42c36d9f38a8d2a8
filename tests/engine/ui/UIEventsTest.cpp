// Widget events from touches: press, click, drag and drag-over on widgets and on world colliders,
// which object takes them, transparent and clipped widgets, and the listener's handler lists.
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIEventHandler.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "tests/engine/ui/UIFixture.h"

using namespace uitest;
using eng::Vector2;

namespace {

// A draggable part as the factory writes one: the component itself handles the events and reads
// the event camera's state while they run.
class DragProbe : public eng::Component, public eng::UIEventHandler {
public:
    static constexpr const char* TypeName = "DragProbe";
    // -2 marks that no press or release has come yet; -1 would not do, because CurrentTouchId
    // gives that outside events.
    int pressTouch = -2, releaseTouch = -2;
    eng::Vector3 hitPoint;
    eng::Camera* camera = nullptr;
    int drags = 0;
    bool basedOnDelta = false;
    int clicks = 0;
    void OnPress(bool down) override {
        (down ? pressTouch : releaseTouch) = eng::UICamera::CurrentTouchId();
        if (down) {
            // The hit point and camera belong to the touch being handled, so they are copied here
            // for the test to compare after the event has ended.
            hitPoint = eng::UICamera::LastWorldPosition();
            camera = eng::UICamera::CurrentCamera();
        }
    }
    // Sets the click rule on the touch during the drag itself, so it is already in place when the
    // release decides whether OnClick runs.
    void OnDrag(Vector2) override {
        ++drags;
        if (basedOnDelta)
            eng::UICamera::CurrentTouch()->clickNotification = eng::ClickNotification::BasedOnDelta;
    }
    void OnClick() override { ++clicks; }
};

// The button covers x 50 to 150 and y 0 to 100 in layout units. So (149, 99) is just inside its
// corner, (160, 50) is 10 units past its right side, and (400, 50) is far off it.
TEST_F(UITest, TapsPressAndClickTheWidgetUnderTheFinger) {
    auto* button = Square("button", {100, 50}, 100);
    EventLog log;
    log.Listen(*button);
    struct Case {
        const char* name;
        Vector2 down, up;
        bool pressed, clicked;
    } cases[] = {
        {"tap inside", {100, 50}, {100, 50}, true, true},
        {"tap on the edge", {149, 99}, {149, 99}, true, true},
        {"tap beside it", {160, 50}, {160, 50}, false, false},
        {"small slip stays a click", {100, 50}, {108, 50}, true, true},
        {"slide off and let go elsewhere", {100, 50}, {400, 50}, true, false},
    };
    for (const Case& c : cases) {
        log.events.clear();
        // For the plain taps this moves to the point already touched, so one sequence serves both
        // the taps and the slides.
        Down(c.down);
        Move(c.up);
        Up(c.up);
        EXPECT_EQ(log.Has("press+"), c.pressed) << c.name;
        // A press that began on the button is always paired with a release there, even when the
        // finger lets go elsewhere; what the slide loses is the click.
        EXPECT_EQ(log.Has("press-"), c.pressed) << c.name;
        EXPECT_EQ(log.Has("click"), c.clicked) << c.name;
    }
    // Sliding away and back over the button before letting go still clicks it.
    log.events.clear();
    // The finger travels 300 units away, yet the click still comes: by default it depends on what
    // lies under the finger at the release, not on the distance covered.
    Down({100, 50});
    Move({400, 50});
    Move({110, 60});
    Up({110, 60});
    EXPECT_TRUE(log.Has("click"));
    EXPECT_EQ(log.events.front(), "press+");
    EXPECT_EQ(log.events.back(), "click") << "the click comes after the release";
}

TEST_F(UITest, DragsReportTheMovementSinceThePreviousEvent) {
    auto* handle = Square("handle", {0, 0}, 200);
    EventLog log;
    log.Listen(*handle);
    // Six steps of (10, -5) units, each 12.5 pixels across and 6.25 down. The end point (60, -30)
    // is still on the handle, which reaches 100 units each way, so the release also clicks.
    Swipe({0, 0}, {60, -30}, 6);
    ASSERT_TRUE(log.Has("dragstart"));
    EXPECT_EQ(log.Count("dragend"), 1);
    EXPECT_TRUE(log.Has("click")) << "let go while still over the handle";
    // The deltas add up to the whole movement, in screen pixels (1.25 per layout unit at 1280 wide).
    EXPECT_NEAR(log.dragSum.x, 60 * 1.25f, 1.0f);
    // Expects -37.5: drag deltas count y upwards, as the layout does, although touch positions
    // count it downwards.
    EXPECT_NEAR(log.dragSum.y, -30 * 1.25f, 1.0f);
    // Order: press, drag start, drags, drag end, release.
    auto first = std::find(log.events.begin(), log.events.end(), "dragstart");
    auto end = std::find(log.events.begin(), log.events.end(), "dragend");
    auto release = std::find(log.events.begin(), log.events.end(), "press-");
    EXPECT_EQ(log.events.front(), "press+");
    EXPECT_LT(first, end);
    EXPECT_LT(end, release);
}

// The name after "over:" or "out:" is the dragged object's, while the log it lands in tells which
// widget was entered or left. Each widget therefore has a log of its own.
TEST_F(UITest, ADragTellsWhatItComesOverAndLeaves) {
    auto* source = Square("source", {-200, 0});
    auto* a = Square("a", {0, 0});
    auto* b = Square("b", {200, 0});
    EventLog logA, logB, logSource;
    logA.Listen(*a);
    logB.Listen(*b);
    logSource.Listen(*source);
    Down({-200, 0});
    // A short first move starts the drag while the finger is still near the source's middle, so
    // the source is the first object the drag comes over.
    Move({-190, 0});
    EXPECT_TRUE(logSource.Has("over:source")) << "the drag starts over the pressed object itself";
    Move({0, 0});
    EXPECT_TRUE(logA.Has("over:source"));
    Move({200, 0});
    EXPECT_TRUE(logA.Has("out:source"));
    EXPECT_TRUE(logB.Has("over:source"));
    Up({200, 0});
    // The press stays with the source for the whole touch. Widgets passed on the way get over and
    // out events, and letting go above b clicks neither b nor the source.
    EXPECT_FALSE(logA.Has("press+")) << "only the pressed object gets the press";
    EXPECT_FALSE(logB.Has("click"));
    EXPECT_FALSE(logSource.Has("click"));
}

TEST_F(UITest, WorldCollidersGetTheSameEventsThroughAScript) {
    eng::Object* camObj = eng::Object::Create("Main Camera");
    camObj->SetTag("MainCamera");
    camObj->GetTransform().SetPosition({0, 0, -10});
    // The orthographic size is half the view's height, so 5 gives 10 world units from top to
    // bottom.
    camObj->AddComponent<eng::Camera>()->_OrthographicSize = 5;
    eng::Object* wheel = eng::Object::Create("wheel");
    wheel->GetTransform().SetPosition({2, 1, 0});
    // The collider covers x 1 to 3 and y 0 to 2. The script's farthest move, to 0.66, 0.43, is
    // about world (2.84, 0.7), so the finger stays on the wheel throughout.
    wheel->AddComponent<eng::BoxCollider2D>()->SetSize({2, 2});
    auto* probe = wheel->AddComponent<DragProbe>();
    EventLog log;
    log.Listen(*wheel);
    engine.Step();
    // The world view is 17.78 x 10 units: world (2, 1) is at 0.6125, 0.4 of the screen (y down).
    engine.PlayScript(R"({"t": 0.1, "event": "down", "x": 0.6125, "y": 0.4, "finger": 2}
{"t": 0.2, "event": "move", "x": 0.65, "y": 0.42, "finger": 2}
{"t": 0.3, "event": "move", "x": 0.66, "y": 0.43, "finger": 2}
{"t": 0.4, "event": "up", "x": 0.6125, "y": 0.4, "finger": 2})");
    // Stops between the down and the first move, so finger 2 is still holding the wheel when it is
    // asked about.
    engine.RunFor(0.15f);
    EXPECT_EQ(eng::UICamera::ObjectUnderTouch(2), wheel);
    engine.RunFor(0.4f);
    EXPECT_EQ(probe->pressTouch, 2);
    EXPECT_EQ(probe->releaseTouch, 2);
    EXPECT_EQ(probe->camera, camObj->GetComponent<eng::Camera>()) << "the world camera found it";
    EXPECT_NEAR(probe->hitPoint.x, 2, 0.02f);
    EXPECT_NEAR(probe->hitPoint.y, 1, 0.02f);
    EXPECT_GE(probe->drags, 1);
    EXPECT_TRUE(log.Has("dragstart") && log.Has("click")) << "released back over itself";
    EXPECT_EQ(eng::UICamera::CurrentTouchId(), -1) << "no touch outside events";

    // A part that asks for clicks only within the click distance gets none after a drag.
    probe->basedOnDelta = true;
    // Clears the click counted during the first script, so that the zero below speaks for the
    // second touch alone.
    probe->clicks = 0;
    // The finger goes 0.0375 of the width, 48 pixels at 1280, and comes back to where it started.
    // Under the default rule that would click, as the first script did; here the distance moved
    // rules it out.
    engine.PlayScript(R"({"t": 1.0, "event": "down", "x": 0.6125, "y": 0.4}
{"t": 1.1, "event": "move", "x": 0.65, "y": 0.4}
{"t": 1.2, "event": "up", "x": 0.6125, "y": 0.4})");
    int dragsBefore = probe->drags;
    engine.RunFor(1.0f);
    EXPECT_GT(probe->drags, dragsBefore);
    EXPECT_EQ(probe->clicks, 0);

    // A widget over the world takes the touch first.
    auto* cover = Square("cover", {128, 57.6f}, 200); // layout point over world (2, 1)
    EventLog coverLog;
    coverLog.Listen(*cover);
    // Back to the "no press" mark, so the check after the tap shows that nothing reached the wheel
    // behind the cover.
    probe->pressTouch = -2;
    // This is layout point (115.2, 57.6), as (0.6125 - 0.5) * 1024 = 115.2, which lies within the
    // cover's x range of 28 to 228.
    engine.Tap(0.6125f, 0.4f);
    EXPECT_TRUE(coverLog.Has("click"));
    EXPECT_EQ(probe->pressTouch, -2);
}

TEST_F(UITest, TransparentHiddenAndClippedWidgetsTakeNoTouches) {
    auto* below = Square("below", {0, 0}, 200);
    auto* above = Square("above", {0, 0}, 200);
    EventLog logBelow, logAbove;
    logBelow.Listen(*below);
    logAbove.Listen(*above);
    auto* aboveSprite = above->GetComponent<eng::UISprite>();
    aboveSprite->SetDepth(5);
    // The panel sits on the root object, above both squares, so its alpha bears on both. That is
    // why the transparent panel case expects "none" and not "below".
    auto* panel = root->GetObject().AddComponent<eng::UIPanel>();

    struct Case {
        const char* name;
        float widgetAlpha, panelAlpha;
        bool active, target;
        const char* hit; // which one clicks
    } cases[] = {
        {"the one on top", 1, 1, true, true, "above"},
        {"fully transparent on top", 0, 1, true, true, "below"},
        {"almost transparent still counts", 0.05f, 1, true, true, "above"},
        {"inactive on top", 1, 1, false, true, "below"},
        {"not a touch target", 1, 1, true, false, "below"},
        {"inside a transparent panel", 1, 0, true, true, "none"},
    };
    for (const Case& c : cases) {
        // Every case sets all four properties, so nothing carries over from the case before and
        // the order of the table does not matter.
        aboveSprite->SetAlpha(c.widgetAlpha);
        panel->SetAlpha(c.panelAlpha);
        above->SetActive(c.active);
        aboveSprite->_RaycastTarget = c.target;
        logBelow.events.clear();
        logAbove.events.clear();
        Tap({10, 10});
        std::string got = logAbove.Has("click") ? "above" : logBelow.Has("click") ? "below" : "none";
        EXPECT_EQ(got, c.hit) << c.name;
    }
    // A panel's clip rectangle cuts touches too: the left half of "below" is outside it.
    panel->SetAlpha(1);
    // With the upper square switched off, the lower one is the only widget left to answer, so a
    // missing press can be put down to the clipping.
    above->SetActive(false);
    // The region is given as centre and size: centre 50 and width 100 leave x 0 to 100. The tap at
    // -50 is on the square but outside the region, the one at 50 inside both.
    panel->SetClipRegion(50, 0, 100, 400);
    logBelow.events.clear();
    Tap({-50, 0});
    EXPECT_FALSE(logBelow.Has("press+"));
    Tap({50, 0});
    EXPECT_TRUE(logBelow.Has("click"));
}

TEST_F(UITest, EventsGoToTheNearestParentThatListens) {
    auto* button = Square("button", {0, 0}, 200);
    auto* label = eng::Object::Create("label", button);
    auto* text = label->AddComponent<eng::UILabel>();
    text->SetText("OK");
    text->_RaycastTarget = true; // even a label that takes touches passes them to its button
    // Puts the label in front of the button's sprite, so the touch finds the label first and has
    // to be passed up to the parent.
    text->SetDepth(3);
    EventLog log;
    log.Listen(*button);
    Tap({0, 0});
    EXPECT_TRUE(log.Has("click"));
    // A listener of its own keeps the events on the label.
    EventLog labelLog;
    labelLog.Listen(*label);
    log.events.clear();
    Tap({0, 0});
    EXPECT_TRUE(labelLog.Has("click"));
    EXPECT_FALSE(log.Has("click"));
}

TEST_F(UITest, RemovingHandlersStopsTheirCalls) {
    auto* button = Square("button", {0, 0});
    auto& listener = eng::UIEventListener::Get(*button);
    EXPECT_EQ(&eng::UIEventListener::Get(*button), &listener) << "one listener an object";
    int clicks = 0, presses = 0, ownedClicks = 0;
    int id = listener.Click.Add([&](eng::Object&) { ++clicks; });
    // Runs for the press and again for the release, so each tap adds two to the count.
    listener.Press.Add([&](eng::Object&, bool) { ++presses; });
    eng::Object* ownerObj = eng::Object::Create("owner");
    auto* owner = ownerObj->AddComponent<DragProbe>();
    // The owner is on a separate object, so destroying it later takes away this handler and leaves
    // the button and its other handlers working.
    listener.Click.Add(*owner, [&](eng::Object&) { ++ownedClicks; });
    Tap({0, 0});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(presses, 2);
    EXPECT_EQ(ownedClicks, 1);

    listener.Click.Remove(id);
    eng::DestroyImmediate(ownerObj); // a handler dies with its owner
    Tap({0, 0});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(ownedClicks, 1);
    EXPECT_EQ(presses, 4);

    listener.Click.Add([&](eng::Object&) { ++clicks; });
    // The handler added just above goes too, before any tap, so clicks stays at 1.
    listener.RemoveAllHandlers();
    Tap({0, 0});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(presses, 4);
    EXPECT_EQ(listener.Click.Count() + listener.Press.Count() + listener.DragOver.Count(), 0u);
}

TEST_F(UITest, AHandlerThatDestroysItsButtonEndsTheTouchQuietly) {
    auto* button = Square("button", {0, 0});
    auto& listener = eng::UIEventListener::Get(*button);
    int releases = 0;
    // The object is destroyed while its own press event is running. The release then has no object
    // to go to, so the count stays 0; button and listener must not be used after the first tap.
    listener.Press.Add([&](eng::Object& o, bool down) {
        if (down)
            eng::DestroyImmediate(&o);
        else
            ++releases;
    });
    Tap({0, 0});
    EXPECT_EQ(releases, 0);
    Tap({0, 0}); // nothing there any more
}

TEST_F(UITest, EachFingerPressesItsOwnObject) {
    auto* left = Square("left", {-200, 0});
    auto* right = Square("right", {200, 0});
    EventLog logL, logR;
    logL.Listen(*left);
    logR.Listen(*right);
    auto l = ScreenAt({-200, 0}), r = ScreenAt({200, 0});
    // Calls the engine directly because the fixture's Down runs a frame each time; here both
    // fingers land in the same frame.
    engine.TouchDown(l.x, l.y, 0);
    engine.TouchDown(r.x, r.y, 1);
    engine.Step();
    // The second finger lifts first, which shows that a release is matched by finger number and
    // not by order of arrival.
    engine.TouchUp(r.x, r.y, 1);
    engine.Step();
    EXPECT_TRUE(logR.Has("click"));
    EXPECT_FALSE(logL.Has("press-")) << "finger 0 is still down";
    engine.TouchUp(l.x, l.y, 0);
    engine.Step();
    EXPECT_TRUE(logL.Has("click"));
}

} // namespace
