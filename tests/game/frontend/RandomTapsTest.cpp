// A child tapping at random never leaves the game: at the gate itself, opened again and again, and
// on every screen for minutes of play. Nothing opens an address (no `url` line in the trace) and no
// car picture is written.
#include "engine/core/Files.h"
#include "engine/core/Settings.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIEventListener.h"
#include "game/data/MgrData.h"
#include "game/frontend/CenterRate.h"
#include "tests/game/frontend/GateFixture.h"
#include "tests/game/frontend/RandomChild.h"
#include "tests/support/TempHome.h"

#include <string>

namespace {

NumLockView* OpenGateIn(TestEngine& engine) {
    NumLockView* found = nullptr;
    engine.Engine().ForEachObject([&](eng::Object& o) {
        if (auto* gate = o.GetComponent<NumLockView>(); gate && !o.IsDestroying()) found = gate;
    });
    return found;
}

/// Half the child's touches go for the gate's bright answer buttons while it is open.
RandomChild::Aim AtTheAnswers(TestEngine& engine) {
    return [&engine](std::mt19937& random) -> std::optional<eng::Vector2> {
        NumLockView* gate = OpenGateIn(engine);
        if (!gate || gate->_Anses.empty()) return std::nullopt;
        const auto& button = gate->_Anses[random() % gate->_Anses.size()];
        if (!button) return std::nullopt;
        std::uniform_real_distribution<float> spread(-50, 50);
        eng::Vector2 at = GateFixture::LayoutPoint(*button);
        return GateFixture::ScreenAt({at.x + spread(random), at.y + spread(random)});
    };
}

bool UnderWidgetRoot(const eng::Object& o) {
    for (const eng::Object* p = &o; p; p = p->Parent())
        if (p->GetComponent<eng::UIRoot>()) return true;
    return false;
}

/// Where the child sees something to press: the gate's answers while it is open, else any button of
/// the screen (a widget or a world object that listens for touches).
RandomChild::Aim AtTheButtons(TestEngine& engine) {
    RandomChild::Aim answers = AtTheAnswers(engine);
    return [&engine, answers](std::mt19937& random) -> std::optional<eng::Vector2> {
        if (auto p = answers(random)) return p;
        std::vector<eng::Object*> buttons;
        engine.Engine().ForEachObject([&](eng::Object& o) {
            if (o.ActiveInHierarchy() && !o.IsDestroying() && o.GetComponent<eng::UIEventListener>())
                buttons.push_back(&o);
        });
        if (buttons.empty()) return std::nullopt;
        eng::Object& button = *buttons[random() % buttons.size()];
        if (UnderWidgetRoot(button)) return GateFixture::ScreenAt(GateFixture::LayoutPoint(button));
        eng::Camera* camera = eng::Camera::Main();
        if (!camera) return std::nullopt;
        const eng::Vector3 at = camera->WorldToScreenPoint(button.GetTransform().Position());
        return eng::Input::ScreenToNormalized({at.x, at.y});
    };
}

class AChildAtRandom : public GateFixture {};

TEST_F(AChildAtRandom, NeverGetsThroughTheGate) {
    engine.LoadScene("grownups");
    int openings = 0, firstSumsSolved = 0;
    for (unsigned seed : {11u, 12u, 13u}) {
        RandomChild child(engine, seed, AtTheAnswers(engine));
        eng::Ref<NumLockView> gate;
        bool counted = false;
        for (float t = 0; t < 600;) {
            if (!gate || gate->IsDestroying()) {
                gate = OpenGate(); // the child found a grown-up button again
                counted = false;
                ++openings;
            }
            t += child.Touch();
            if (gate && gate->SolvedRounds() > 0 && !counted) counted = true, ++firstSumsSolved;
        }
    }
    RecordProperty("openings", openings);
    RecordProperty("first_sums_solved_by_chance", firstSumsSolved);
    EXPECT_EQ(passed, 0);
    EXPECT_GT(openings, 600) << "the gate was tried far less than meant";
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(engine.CountTraced("url"), 0);
}

// Each screen from its start, played at random for minutes; wherever the taps lead, nothing leaves.
class EveryScreenAtRandom : public ::testing::TestWithParam<const char*> {};

TEST_P(EveryScreenAtRandom, OpensNoAddressAndSavesNoPicture) {
    TempHome home;
    std::vector<std::string> opened;
    eng::UrlOpener::SetBackend([&](const std::string& a) {
        opened.push_back(a);
        return true;
    });
    {
        TestEngine engine{TestEngine::GameContentDir(), {}, TestEngine::Drawing::Off};
        // A saved car for the garage and the levels, and a rating prompt that shows.
        MgrData* data = App::Data();
        data->_Car = std::make_shared<CarData>(1);
        ASSERT_TRUE(data->SaveCurrentCar(eng::Image(64, 32, 200, 60, 60, 255)));
        eng::Settings::SetInt(CenterRate::IntervalKey, 5);
        int gates = 0;
        eng::Ref<NumLockView> seen;
        for (unsigned seed : {7u, 8u}) {
            engine.LoadScene(GetParam());
            RandomChild child(engine, seed, AtTheButtons(engine));
            for (float t = 0; t < 150;) {
                t += child.Touch();
                if (NumLockView* gate = OpenGateIn(engine); gate && gate != seen.Get()) seen = gate, ++gates;
            }
        }
        RecordProperty("gates_opened", gates);
        EXPECT_EQ(engine.CountTraced("url"), 0);
        EXPECT_GT(engine.CountTraced("tap"), 100) << "the taps reached the game";
    }
    eng::UrlOpener::SetBackend({});
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(home.Files().empty());
}

INSTANTIATE_TEST_SUITE_P(Screens, EveryScreenAtRandom,
                         ::testing::Values("title", "grownups", "selectexp", "newcar", "builder", "exp1"));

} // namespace
