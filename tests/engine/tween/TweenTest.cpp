// The property-table tweening library: timing and curves, speed, delay, loops, real time, callbacks
// by name, stopping, lifetime and bad tables.
#include "engine/tween/Tween.h"
#include "engine/core/Component.h"
#include "engine/core/Message.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/TweenArgsCodec.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace {

using eng::Object;
using eng::Tween;
using eng::TweenArgs;
using eng::Vector3;

// Answers the method names a tween may call.
class Receiver : public eng::Component {
public:
    static constexpr const char* TypeName = "TweenTestReceiver";
    // A tween reaches these methods through the texts in this table, so a key such as "oncomplete"
    // works only with a name added here. The three differ in argument: a float for each update,
    // nothing, or an int taken from "oncompleteparams".
    static void Messages(eng::MessageTable<Receiver>& m) {
        m.Add("ChangeSpeed", &Receiver::ChangeSpeed).Add("OnCarryMoveEnd", &Receiver::OnCarryMoveEnd);
        m.Add("OnDone", &Receiver::OnDone);
    }
    void ChangeSpeed(float v) { values.push_back(v); }
    void OnCarryMoveEnd() { ++ends; }
    void OnDone(int v) { doneWith.push_back(v); }
    std::vector<float> values;
    std::vector<int> doneWith;
    int ends = 0;
};

// A component keeping a tween table as a settings field, as content would set it.
class Holder : public eng::Component {
public:
    static constexpr const char* TypeName = "TweenTestHolder";
    // The text is the key under which the JSON object finds this field, so it has to match the
    // "_Tween" in the template below.
    static void Describe(eng::Fields<Holder>& f) { f.Add("_Tween", &Holder::_Tween); }
    TweenArgs _Tween;
};

constexpr float Dt = 0.01f; // 100 frames a second: every time below falls on a whole frame

class TweenTest : public ::testing::Test {
protected:
    // Has to stay the first member: members are built in declaration order, and the initializers
    // below already create an object and a component in the engine.
    TestEngine engine;
    Object* box = Object::Create("box");
    Receiver* receiver = box->AddComponent<Receiver>();
    // Rounds to the nearest frame count, since a float quotient can land just under the whole
    // number and cutting it off would lose a frame. Run(0.79f) gives 79 frames.
    void Run(float seconds) { engine.Step(int(std::lround(seconds / Dt)), Dt); }
    float X() const { return box->GetTransform().Position().x; }
    // The time scale is global, so the test that pauses the game would otherwise leave the next
    // one standing still.
    void TearDown() override { eng::Time::SetTimeScale(1); }
};

TEST_F(TweenTest, CurvesByNameShapeTheRunAndTheEndIsExact) {
    // Expected progress a fifth of the way through, from the curves' definitions.
    struct Case {
        const char* ease; // nullptr: the default
        float fifth;
    };
    // Worked values at t = 0.2: easeInQuad is 0.2 * 0.2 = 0.04, and the default, ease-out
    // exponential, is 1 - 2^(-10 * 0.2) = 1 - 0.25 = 0.75. The upper-case entry shows that a
    // curve's name is matched without regard to case.
    const std::vector<Case> cases = {
        {"linear", 0.2f},           {nullptr, 0.75f},      {"easeInOutSine", 0.0954915f},
        {"easeOutBack", 0.705802f}, {"easeInQuad", 0.04f}, {"EASEINQUAD", 0.04f},
    };
    for (const Case& c : cases) {
        std::string name = c.ease ? c.ease : "default";
        box->GetTransform().SetPosition({0, 0, 0});
        TweenArgs args{{"position", Vector3{10, 0, 0}}, {"time", 1}};
        if (c.ease) args.Set("easetype", c.ease);
        ASSERT_NE(Tween::MoveTo(*box, args), nullptr) << name;
        Run(0.2f);
        EXPECT_NEAR(X(), 10 * c.fifth, 1e-3f) << name;
        // After this, 20 + 79 = 99 of the 100 frames have run; the last one brings the exact
        // target and removes the tween.
        Run(0.79f);
        EXPECT_EQ(Tween::Count(*box), 1) << name << ": still running a frame before the end";
        Run(0.01f);
        EXPECT_EQ(X(), 10) << name;
        EXPECT_EQ(Tween::Count(*box), 0) << name;
        engine.Step();
    }
    EXPECT_FALSE(engine.Traced("log", "warning")) << "every name above is known";
}

TEST_F(TweenTest, SpeedSetsTheDurationFromTheDistance) {
    // The factory moves its line and the scenery behind it at speeds matching their distances, so
    // all of them arrive together; the line tells its controller by name when it is there.
    auto* controller = Object::Create("controller")->AddComponent<Receiver>();
    auto* wall = Object::Create("wall");
    float d = 30;
    // 30 units at 30 a second take 1 second, and so do the wall's 1.5 units at 1.5 a second. At
    // half a second both are halfway, at 15 and 0.75.
    Tween::MoveTo(*box, {{"position", Vector3{d, 0, 0}},
                         {"speed", 30},
                         {"easetype", "linear"},
                         {"ignoretimescale", false},
                         {"oncomplete", "OnCarryMoveEnd"},
                         {"oncompletetarget", &controller->GetObject()}});
    auto* wallTween =
        Tween::MoveTo(*wall, {{"position", Vector3{d / 20, 0, 0}}, {"speed", 1.5f}, {"easetype", "linear"}});
    Run(0.5f);
    EXPECT_NEAR(X(), 15, 1e-3f);
    EXPECT_NEAR(wall->GetTransform().Position().x, 0.75f, 1e-4f);
    EXPECT_FLOAT_EQ(wallTween->Duration(), 1);
    Run(0.5f);
    EXPECT_EQ(X(), 30);
    EXPECT_EQ(controller->ends, 1);
    EXPECT_EQ(receiver->ends, 0) << "the table named another target";

    // No distance to go: done at the first update, and the controller still hears of it.
    Tween::MoveTo(*box, {{"position", Vector3{30, 0, 0}},
                         {"speed", 30},
                         {"oncomplete", "OnCarryMoveEnd"},
                         {"oncompletetarget", &controller->GetObject()}});
    engine.Step(1, Dt);
    EXPECT_EQ(controller->ends, 2);
}

TEST_F(TweenTest, DelayWaitsAndTheStartIsReadAfterIt) {
    Tween::MoveTo(*box, {{"x", 10}, {"time", 0.5f}, {"delay", 0.5f}, {"easetype", "linear"}});
    Run(0.3f);
    EXPECT_EQ(X(), 0);
    box->GetTransform().SetPosition({2, 5, 0}); // moved while the tween waits
    // The delay ends 0.2 s on, with x at 2; the remaining 0.25 s is half of the move's 0.5 s, so x
    // = 2 + (10 - 2) * 0.5 = 6. A start read when the tween was made would give 5.
    Run(0.2f + 0.25f);
    EXPECT_NEAR(X(), 6, 1e-3f) << "halfway from where it stood when the delay ended";
    EXPECT_EQ(box->GetTransform().Position().y, 5) << "only x was asked for";
    Run(0.25f);
    EXPECT_EQ(X(), 10);
}

TEST_F(TweenTest, IgnoreTimeScaleRunsWhileTheGameIsPaused) {
    auto* other = Object::Create("other");
    Tween::MoveTo(*box, {{"x", 10}, {"time", 1}, {"ignoretimescale", true}});
    Tween::MoveTo(*other, {{"x", 10}, {"time", 1}});
    // Run still steps 100 frames of 0.01 s, but at scale 0 the game's own time stands still; only
    // the tween on real time moves.
    eng::Time::SetTimeScale(0);
    Run(1.0f);
    EXPECT_EQ(X(), 10);
    EXPECT_EQ(other->GetTransform().Position().x, 0);
    EXPECT_EQ(Tween::Count(*other), 1) << "paused, not lost";
}

TEST_F(TweenTest, LoopsRunUntilStoppedAndReportEachPass) {
    struct Case {
        const char* loop;
        std::vector<std::pair<float, float>> at; // time -> value
    };
    // A pass lasts 1 second. With pingPong every second pass runs backwards: at 1.25 the value is
    // 1 - 0.25 = 0.75, and at 2.25 the third pass is forward again, at 0.25. With loop each pass
    // starts over from 0, so 1.25 gives 0.25.
    const std::vector<Case> cases = {
        {"pingPong", {{0.5f, 0.5f}, {1.25f, 0.75f}, {1.75f, 0.25f}, {2.25f, 0.25f}, {3.0f, 1.0f}}},
        {"loop", {{0.5f, 0.5f}, {1.25f, 0.25f}, {2.5f, 0.5f}}},
    };
    for (const Case& c : cases) {
        receiver->values.clear();
        receiver->ends = 0;
        Tween::ValueTo(*box, {{"from", 0},
                              {"to", 1},
                              {"time", 1},
                              {"easetype", "linear"},
                              {"looptype", c.loop},
                              {"onupdate", "ChangeSpeed"},
                              {"oncomplete", "OnCarryMoveEnd"}});
        float now = 0;
        for (auto [t, value] : c.at) {
            Run(t - now);
            now = t;
            ASSERT_FALSE(receiver->values.empty());
            EXPECT_NEAR(receiver->values.back(), value, 1e-3f) << c.loop << " at " << t;
        }
        EXPECT_EQ(receiver->ends, int(now)) << c.loop << ": one per finished pass";
        EXPECT_EQ(Tween::Count(*box), 1) << c.loop;
        // A looping tween does not end by itself and would go on reporting into the next case's
        // values.
        EXPECT_EQ(Tween::Stop(*box), 1);
    }
}

TEST_F(TweenTest, ValueToCallsOnUpdateByNameWithEachValueAndEndsOnTheTarget) {
    // The car's speed tween: "from" 3 "to" 15 over 1.5 s, linear, onupdate "ChangeSpeed".
    Tween::ValueTo(*box, {{"from", 3},
                          {"to", 15},
                          {"time", 1.5f},
                          {"easetype", "linear"},
                          {"onupdate", "ChangeSpeed"},
                          {"oncomplete", "OnDone"},
                          {"oncompleteparams", 7}});
    // 75 frames of 0.01 s, one value each: halfway through the 1.5 s the value is 3 + 12 * 0.5 =
    // 9.
    Run(0.75f);
    ASSERT_EQ(receiver->values.size(), 75u);
    EXPECT_NEAR(receiver->values.back(), 9, 1e-3f);
    EXPECT_TRUE(std::is_sorted(receiver->values.begin(), receiver->values.end()));
    // 100 more frames, though the tween needs only 75 of them, so a call after its end would push
    // the count past 150.
    Run(1);
    EXPECT_EQ(receiver->values.back(), 15);
    EXPECT_EQ(receiver->values.size(), 150u) << "one value an update, none after the end";
    EXPECT_EQ(receiver->doneWith, std::vector<int>{7});
}

TEST_F(TweenTest, StopEndsEveryTweenAtOnceAndANewOneRunsAfterIt) {
    Tween::MoveTo(*box, {{"x", 10}, {"time", 1}, {"oncomplete", "OnCarryMoveEnd"}});
    // Without "time" the default duration applies; it has to exceed the half second run below, or
    // Stop would find one tween instead of two.
    Tween::ValueTo(*box, {{"from", 0}, {"to", 1}, {"onupdate", "ChangeSpeed"}});
    Run(0.5f);
    float x = X();
    receiver->values.clear();
    EXPECT_EQ(Tween::Stop(*box), 2);
    EXPECT_EQ(Tween::Count(*box), 0);
    // The car stops every tween, then starts its next speed tween in the same breath.
    Tween::ValueTo(*box, {{"from", 5}, {"to", 0}, {"time", 1}, {"onupdate", "ChangeSpeed"}});
    Run(2);
    EXPECT_EQ(X(), x) << "the stopped move stays where it was";
    EXPECT_EQ(receiver->ends, 0) << "a stopped tween does not complete";
    ASSERT_FALSE(receiver->values.empty());
    // After one frame a 1-second tween has progress 0.01, which the default curve turns into 1 -
    // 2^(-0.1), about 0.067, so the value is near 5 - 0.335 = 4.665. The comparison is exact, so
    // the order of the float operations counts.
    EXPECT_EQ(receiver->values.front(), eng::Evaluate(eng::Ease::EaseOutExpo, Dt) * -5 + 5)
        << "only the new tween reports";
    EXPECT_EQ(receiver->values.back(), 0);

    Tween::MoveTo(*box, {{"x", 20}});
    Tween::ScaleTo(*box, {{"scale", 2}});
    EXPECT_EQ(Tween::Stop(*box, eng::TweenKind::ScaleTo), 1);
    EXPECT_EQ(Tween::Count(*box), 1);
}

TEST_F(TweenTest, TweensDieWithTheirObject) {
    auto* controller = Object::Create("controller")->AddComponent<Receiver>();
    Tween::MoveTo(*box, {{"x", 10},
                         {"time", 0.5f},
                         {"oncomplete", "OnCarryMoveEnd"},
                         {"oncompletetarget", &controller->GetObject()}});
    Run(0.2f);
    eng::Destroy(box);
    Run(1);
    EXPECT_EQ(controller->ends, 0);

    // The other way round: the object to tell goes first; the tween still finishes its run.
    auto* bell = Object::Create("bell");
    bell->AddComponent<Receiver>();
    // The tween now moves the controller's object, which has a Receiver of its own: a fallback
    // from the destroyed bell to the mover would raise controller->ends.
    Object& mover = controller->GetObject();
    Tween::MoveTo(mover,
                  {{"x", 1}, {"time", 0.1f}, {"oncomplete", "OnCarryMoveEnd"}, {"oncompletetarget", bell}});
    eng::Destroy(bell);
    Run(0.2f);
    EXPECT_EQ(mover.GetTransform().Position().x, 1);
    EXPECT_EQ(Tween::Count(mover), 0);
    EXPECT_EQ(controller->ends, 0) << "not sent to the tween's own object instead";

    // A copy of a moving object does not inherit a half-set-up tween.
    Tween::MoveTo(mover, {{"x", 5}, {"time", 1}});
    // Copied before any frame has run, so the copy is still at x = 1, where the previous move
    // ended, and stays there while the original goes on to 5.
    Object* copy = eng::Instantiate(&mover);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(Tween::Count(*copy), 0);
    Run(1);
    EXPECT_EQ(copy->GetTransform().Position().x, 1);
    EXPECT_EQ(mover.GetTransform().Position().x, 5);
}

TEST_F(TweenTest, RotationsTurnTheShortWayAndSpaceFollowsIsLocal) {
    box->GetTransform().SetAngle(350);
    Tween::RotateTo(*box, {{"rotation", Vector3{0, 0, 10}}, {"time", 1}, {"easetype", "linear"}});
    Run(0.5f);
    // Halfway along the 20 degrees from 350 through 360 to 10 the angle is 360 or 0, which
    // DeltaAngle treats as equal. The long way round would pass 180 here.
    EXPECT_NEAR(eng::DeltaAngle(0, box->GetTransform().Angle()), 0, 1e-2f);
    Run(0.5f);
    EXPECT_NEAR(box->GetTransform().Angle(), 10, 1e-3f);
    // A single number is the angle about the view axis; the default curve is ease-out exponential.
    Tween::RotateTo(*box, {{"rotation", 19}, {"time", 0.3f}});
    Run(0.3f);
    EXPECT_NEAR(box->GetTransform().Angle(), 19, 1e-3f);

    auto* parent = Object::Create("parent");
    parent->GetTransform().SetPosition({5, 0, 0});
    auto* child = Object::Create("child", parent);
    Tween::MoveTo(*child, {{"position", Vector3{1, 0, 0}}, {"islocal", true}, {"time", 0.1f}});
    Run(0.1f);
    // Local x = 1 under a parent at 5 is world x = 6; the same target without "islocal" is a world
    // position and takes the child to 1.
    EXPECT_NEAR(child->GetTransform().Position().x, 6, 1e-4f);
    Tween::MoveTo(*child, {{"position", Vector3{1, 0, 0}}, {"time", 0.1f}});
    Run(0.1f);
    EXPECT_NEAR(child->GetTransform().Position().x, 1, 1e-4f);
    // Both run over the same ten frames, so a move and a scale on one object do not replace each
    // other. "amount" is added to the start: y goes from 0 to 2.
    Tween::MoveBy(*child, {{"amount", Vector3{0, 2, 0}}, {"time", 0.1f}});
    Tween::ScaleTo(*child, {{"scale", Vector3{2, 3, 1}}, {"time", 0.1f}});
    Run(0.1f);
    EXPECT_NEAR(child->GetTransform().Position().y, 2, 1e-4f);
    EXPECT_EQ(child->GetTransform().LocalScale(), (Vector3{2, 3, 1}));
}

TEST_F(TweenTest, BadTablesAreReportedAndStartNothingOrFallBack) {
    EXPECT_EQ(Tween::MoveTo(*box, {{"time", 1}}), nullptr);
    EXPECT_TRUE(engine.Traced("log", "Tween.MoveTo on \"box\": needs \"position\""));
    EXPECT_EQ(Tween::ValueTo(*box, {{"from", 1}, {"to", "far"}}), nullptr);
    EXPECT_TRUE(engine.Traced("log", "\"to\" cannot be a text"));
    EXPECT_EQ(Tween::Count(*box), 0);

    auto* t = Tween::MoveTo(*box, {{"x", 1},
                                   {"easetype", "wobbly"},
                                   {"looptype", "sideways"},
                                   {"colour", 1},
                                   {"oncomplete", "NoSuchMethod"},
                                   {"time", 0.1f}});
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(engine.Traced("log", "unknown easetype \"wobbly\""));
    EXPECT_TRUE(engine.Traced("log", "unknown looptype \"sideways\""));
    EXPECT_TRUE(engine.Traced("log", "unknown key \"colour\""));
    Run(0.2f);
    EXPECT_EQ(X(), 1);
    EXPECT_EQ(engine.CountTraced("log", "nothing on \"box\" answers \"NoSuchMethod\""), 1);
}

TEST_F(TweenTest, ContentGivesTheTableAsJsonWithTargetsByPath) {
    // Both types have to be registered before Instantiate, which finds components by the "type"
    // texts in the JSON.
    eng::TypeRegistry::Register<Holder>();
    eng::TypeRegistry::Register<Receiver>();
    auto doc = std::make_shared<nlohmann::json>(nlohmann::json::parse(R"({
        "name": "Door",
        "components": [{"type": "TweenTestHolder", "_Tween": {
            "position": [0, 2], "time": 0.5, "easeType": "linear", "onCompleteTarget": "Door/Bell",
            "oncomplete": "OnCarryMoveEnd", "wobble": [1, 2, 3, 4]}}],
        "children": [{"name": "Bell", "components": [{"type": "TweenTestReceiver"}]}]
    })"));
    eng::Template tmpl("Doors/Door", doc);
    Object* door = eng::Instantiate(&tmpl);
    ASSERT_NE(door, nullptr);
    const TweenArgs& args = door->GetComponent<Holder>()->_Tween;
    // Two numbers make a point with z = 0, while the four of "wobble" fit no kind, so that key is
    // dropped and logged.
    EXPECT_EQ(args.Find("position")->Point(), (Vector3{0, 2, 0}));
    EXPECT_FALSE(args.Has("wobble"));
    EXPECT_TRUE(engine.Traced("log", "\"wobble\" has a value of no known kind"));
    // Loading only fills the table; the move starts here. The keys in mixed case work like the
    // lower-case ones, and the path "Door/Bell" begins at the template's own root, leading to this
    // door's child.
    Tween::MoveTo(*door, args);
    Run(0.5f);
    EXPECT_EQ(door->GetTransform().Position().y, 2);
    EXPECT_EQ(door->FindChild("Bell")->GetComponent<Receiver>()->ends, 1);
}

} // namespace
