#pragma once
// The front screens' grown-up corner on the real content: a widget scene, touches aimed at widgets
// by their place under the widget root, and the addresses the game tried to open.
#include "engine/core/Object.h"
#include "engine/platform/UrlOpener.h"
#include "engine/ui/UIRoot.h"
#include "game/core/App.h"
#include "game/core/MgrPrefab.h"
#include "game/frontend/NumLockView.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

class GateFixture : public ::testing::Test {
public:
    /// Where `object` sits in layout units (origin in the screen's middle, y up).
    static eng::Vector2 LayoutPoint(const eng::Object& object) {
        eng::Vector3 p{};
        for (const eng::Object* o = &object; o && !o->GetComponent<eng::UIRoot>(); o = o->Parent()) {
            const auto& t = o->GetTransform();
            p = t.LocalPosition() + eng::Vector3::Scale(t.LocalScale(), p);
        }
        return p.XY();
    }
    /// Layout units to screen coordinates 0..1 (y down).
    static eng::Vector2 ScreenAt(eng::Vector2 layout) {
        return {0.5f + layout.x / 1024.0f, 0.5f - layout.y / eng::UIRoot::LayoutHeight()};
    }

protected:
    void SetUp() override {
        eng::UrlOpener::SetBackend([this](const std::string& a) {
            opened.push_back(a);
            return true;
        });
    }
    void TearDown() override { eng::UrlOpener::SetBackend({}); }

    void Down(const eng::Object& o) {
        auto s = ScreenAt(LayoutPoint(o));
        engine.TouchDown(s.x, s.y);
        engine.Step();
    }
    void Up(const eng::Object& o) {
        auto s = ScreenAt(LayoutPoint(o));
        engine.TouchUp(s.x, s.y);
        engine.Step();
    }
    /// Down and up at the object's place (taken once: the press may remove the object).
    void Tap(const eng::Object& o) {
        auto s = ScreenAt(LayoutPoint(o));
        engine.Tap(s.x, s.y);
    }
    /// Opens the gate with an action that counts its runs, and lets it start.
    NumLockView* OpenGate() {
        eng::Object* popup = App::Prefab()->ShowParentalGate([this] { ++passed; });
        EXPECT_NE(popup, nullptr);
        engine.Step();
        return popup ? popup->GetComponent<NumLockView>() : nullptr;
    }
    eng::Object* Answer(NumLockView* gate, int index) { return gate->_Anses[size_t(index)].Get(); }
    /// Frames of 1/60 s: game time stands still while paused, so RunFor would never end.
    void RealFor(float seconds) { engine.Step(int(seconds * 60 + 0.5f)); }
    /// Holds the right answer of the sum shown until the bar is full, and lets go.
    void HoldRightAnswer(NumLockView* gate) {
        eng::Object* right = Answer(gate, gate->AnswerIndex());
        Down(*right);
        RealFor(NumLockView::HoldSeconds + 0.05f);
        Up(*right);
    }
    /// Solves every sum as a grown-up does (reads it, holds the answer) and waits for the popup to go.
    void Solve(NumLockView* gate) {
        ASSERT_NE(gate, nullptr);
        for (int round = 0; round < NumLockView::Rounds; ++round) {
            RealFor(NumLockView::ReadSeconds);
            HoldRightAnswer(gate);
            RealFor(NumLockView::PassAfter + 0.05f);
        }
        RealFor(NumLockView::RemoveAfter);
    }
    eng::Object* WrongAnswer(NumLockView* gate) { return Answer(gate, (gate->AnswerIndex() + 1) % 3); }

    // Nothing here looks at pixels, and the popups are many frames of large veils to draw.
    TestEngine engine{TestEngine::GameContentDir(), {}, TestEngine::Drawing::Off};
    std::vector<std::string> opened;
    int passed = 0;
};
