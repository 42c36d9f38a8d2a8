// Rating, the rating prompt, contact and privacy: every way out of the game waits behind the gate.
#include "engine/core/Ref.h"
#include "engine/core/Settings.h"
#include "engine/ui/UIRoot.h"
#include "game/core/AppTypes.h"
#include "game/frontend/CenterRate.h"
#include "game/frontend/ContactUs.h"
#include "game/frontend/PrivacyButton.h"
#include "game/frontend/PrivacyPolicy.h"
#include "game/frontend/Rate.h"
#include "tests/game/frontend/GateFixture.h"

namespace {

// Walks the root objects of the active scene in order and returns the first match found on a root
// or below it. Null means that no root holds a T, and the tests use that answer as proof that no
// gate is open.
template <class T> T* FindInScene(TestEngine& engine) {
    for (eng::Object* root : engine.Scenes().ActiveScene()->RootObjects())
        if (T* found = root->GetComponentInChildren<T>(true)) return found;
    return nullptr;
}

// Each test begins with the screen already loaded, because SetUp runs Start once. Calling Start
// again reloads the screen in the same engine, and what is kept in the settings carries over from
// one start to the next. Addresses that get out are collected in `opened`.
class GrownUpsTest : public GateFixture {
protected:
    void SetUp() override {
        GateFixture::SetUp();
        Start();
    }
    /// Loads the test screen of the corner (one more start of the rating prompt).
    void Start() {
        engine.LoadScene("grownups");
        engine.Step();
        // The channel is written after the load and its first frame, so code that ran during those
        // saw the value App held before. Only what a test does after Start runs under `channel`,
        // and a changed `channel` has no effect until the next Start.
        App::Instance()->_ExportType = channel;
    }
    NumLockView* Gate() { return FindInScene<NumLockView>(engine); }
    ExportType channel = ExportType::GoogleFree;
};

TEST_F(GrownUpsTest, TwoQuickRateTapsBounceTwiceAndOpenTheStoreOnce) {
    Rate* rate = FindInScene<Rate>(engine);
    ASSERT_NE(rate, nullptr);
    // Drops the sounds traced while the screen loaded, so the count of 2 below belongs to the two
    // presses alone.
    engine.ClearTrace();
    rate->OnOK();
    engine.Step();
    rate->OnOK();
    engine.Step();
    EXPECT_EQ(engine.CountTraced("sound", "button_press"), 2);
    EXPECT_TRUE(opened.empty()) << "nothing opens before the gate";
    Solve(Gate());
    EXPECT_EQ(opened, std::vector<std::string>{App::Instance()->RateUrl()});
    // Solving closes one gate. Had the second tap stacked another on top, this search would still
    // find it.
    EXPECT_EQ(Gate(), nullptr) << "one gate for the two taps";
}

// Each way out, on each channel: the gate first, the address only once it is solved.
struct WayOut {
    const char* label;
    // Calls the handler directly instead of touching the button, so the check does not depend on
    // where a button lies or whether it is listening yet.
    std::function<void(TestEngine&)> take;
};

TEST_F(GrownUpsTest, EveryWayOutIsGatedOnEveryChannel) {
    eng::Settings::SetInt(CenterRate::IntervalKey, 5);
    const std::vector<WayOut> ways{
        {"rate", [](TestEngine& e) { FindInScene<Rate>(e)->OnOK(); }},
        {"rating prompt", [](TestEngine& e) { FindInScene<CenterRate>(e)->OnOK(); }},
        {"privacy page",
         [](TestEngine& e) {
             FindInScene<PrivacyButton>(e)->OnButton();
             e.Step();
             FindInScene<PrivacyPolicy>(e)->OnUrlPress();
         }},
    };
    // Runs through the channels by number, from 0 up to and including ApplePay. A channel added
    // with a higher number than ApplePay would not be reached by this loop.
    for (int c = 0; c <= int(ExportType::ApplePay); ++c) {
        channel = ExportType(c);
        for (const WayOut& way : ways) {
            SCOPED_TRACE(std::string(ExportTypeName(channel)) + " " + way.label);
            Start();
            // The list grows over the whole test. Emptying it for each way is what lets the size
            // of 1 further down stand for this way alone.
            opened.clear();
            way.take(engine);
            engine.Step();
            // The label is turned into a std::string because comparing two `const char*` would
            // compare addresses, not text.
            const bool appleOk = channel == ExportType::ApplePay && std::string(way.label) == "rating prompt";
            EXPECT_TRUE(opened.empty());
            NumLockView* gate = Gate();
            if (appleOk) {
                EXPECT_EQ(gate, nullptr) << "the Apple channel's prompt OK does nothing";
                continue;
            }
            ASSERT_NE(gate, nullptr);
            // Only the first channel also tries closing the gate. The way is then taken a second
            // time and has to bring up a new gate, since the code below solves one in either case.
            if (c == 0) {
                Tap(*gate->_Close);
                engine.RunFor(Rate::PressLock);
                EXPECT_TRUE(opened.empty()) << "closing the gate opens nothing";
                way.take(engine);
                engine.Step();
            }
            // The gate is looked up again because on the first channel `gate` points to the one
            // that was closed.
            Solve(Gate());
            ASSERT_EQ(opened.size(), 1u);
            EXPECT_TRUE(opened[0].starts_with("https://")) << opened[0];
        }
    }
}

TEST_F(GrownUpsTest, ThePromptShowsFromTheFourthStartUntilAnsweredThenRestsTenStarts) {
    // SetUp has already been through one start. Without the key the count begins afresh, so the
    // next start is the first.
    eng::Settings::DeleteKey(CenterRate::IntervalKey);
    std::vector<bool> shown;
    auto startOnce = [&] {
        Start();
        shown.push_back(FindInScene<CenterRate>(engine) && FindInScene<CenterRate>(engine)->Showing());
    };
    for (int i = 0; i < 5; ++i)
        startOnce();
    // Nobody answers during these five starts: three pass without the prompt, the fourth shows it,
    // and the fifth shows it again.
    EXPECT_EQ(shown, (std::vector<bool>{false, false, false, true, true}));
    // The second round builds on the first: the prompt that came back on the eleventh start is
    // left unanswered, so the next start shows it again, ready for OK.
    for (bool later : {true, false}) {
        SCOPED_TRACE(later ? "answered later" : "answered OK");
        startOnce();
        ASSERT_TRUE(shown.back());
        CenterRate* prompt = FindInScene<CenterRate>(engine);
        // The reference turns false once the object is destroyed, which tells that the prompt has
        // closed. The plain `prompt` pointer must not be used after that.
        eng::Ref<eng::Object> holder(&prompt->GetObject());
        engine.RunFor(1.1f); // the buttons listen from 1 s on
        if (later) {
            Tap(*prompt->_Late);
        } else {
            Tap(*prompt->_OK);
            engine.Step();
            Solve(Gate());
        }
        engine.Step();
        EXPECT_FALSE(holder);
        shown.clear();
        for (int i = 0; i < 10; ++i)
            startOnce();
        EXPECT_EQ(shown, std::vector<bool>(10, false));
        startOnce();
        EXPECT_TRUE(shown.back()) << "back on the eleventh start";
    }
}

TEST_F(GrownUpsTest, TheApplePromptKeepsItsOkAndLaterStillCloses) {
    eng::Settings::SetInt(CenterRate::IntervalKey, 5);
    // Has to come before Start, which copies it into App.
    channel = ExportType::ApplePay;
    Start();
    CenterRate* prompt = FindInScene<CenterRate>(engine);
    ASSERT_TRUE(prompt->Showing());
    eng::Ref<eng::Object> holder(&prompt->GetObject());
    engine.RunFor(1.1f);
    Tap(*prompt->_OK);
    engine.RunFor(0.5f);
    EXPECT_TRUE(holder) << "OK does nothing on this channel";
    EXPECT_EQ(Gate(), nullptr);
    Tap(*prompt->_Late);
    engine.Step();
    EXPECT_FALSE(holder);
    // Later leaves the answered count in the settings, so the prompt rests on this channel too,
    // although OK did nothing.
    EXPECT_EQ(eng::Settings::GetInt(CenterRate::IntervalKey), CenterRate::AnsweredCount);
}

TEST_F(GrownUpsTest, APageWithoutAnAddressButtonClosesFromItsButtonAndItsBackground) {
    for (bool fromMask : {false, true}) {
        SCOPED_TRACE(fromMask ? "background" : "close button");
        ContactUs* contact = FindInScene<ContactUs>(engine);
        engine.RunFor(0.6f);
        eng::Object* popup = contact->OnButton();
        ASSERT_NE(popup, nullptr);
        engine.Step();
        auto* page = popup->GetComponent<PrivacyPolicy>();
        ASSERT_NE(page, nullptr);
        // The contact popup carries the same PrivacyPolicy component as the privacy page, but with
        // no address button set, so that component has to cope with an empty reference.
        EXPECT_FALSE(page->_UrlButton);
        eng::Ref<eng::Object> alive(popup);
        if (fromMask) {
            // A point in layout units, left of and below the middle, where the background lies and
            // not the page. ScreenAt turns it into the screen coordinates that Tap takes.
            auto s = ScreenAt({-500, -270});
            engine.Tap(s.x, s.y);
        } else {
            Tap(*page->_CloseButton);
        }
        engine.Step();
        EXPECT_FALSE(alive);
    }
    EXPECT_TRUE(opened.empty());
}

} // namespace
