#pragma once
// How a child drives through a level: a finger held right of the car, lifted to swipe across the
// rope of a gate hung ahead (halfway up it, over about a fifth of a second), then held down again.
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/car/Car.h"
#include "game/levels/ropes/DropGate.h"
#include "tests/support/TestEngine.h"

#include <algorithm>
#include <vector>

/// Where the finger that drives is held: right of the car for the whole drive.
constexpr float DriveX = 0.92f, DriveY = 0.55f;

/// Swipes across the rope of each gate once, when the car comes near it.
class RopeSwiper {
public:
    explicit RopeSwiper(TestEngine& engine) : m_Engine(engine) {
        eng::Engine::Get().ForEachObject([this](eng::Object& o) {
            if (auto* gate = o.GetComponent<DropGate>()) m_Gates.emplace_back(gate);
        });
    }
    /// Swipes across the rope of the first gate less than `reach` ahead of the car, if any.
    void Step(const Car& car, float frame) {
        const float carX = car.GetTransform().Position().x;
        for (auto& gate : m_Gates) {
            if (!gate || gate->Dropped() || !gate->_Rope) continue;
            const eng::Vector3 at = gate->GetTransform().Position();
            if (at.x - carX > Reach || at.x < carX) continue;
            Swipe(RopeMiddle(*gate), frame);
            return;
        }
    }

private:
    static constexpr float Reach = 12;
    static eng::Vector3 RopeMiddle(const DropGate& gate) {
        eng::Transform& rope = gate._Rope->GetTransform();
        eng::Vector3 top = rope.Child(0)->Position();
        eng::Vector3 bottom = rope.Child(rope.ChildCount() - 1)->Position();
        return (top + bottom) * 0.5f;
    }
    void Swipe(eng::Vector3 world, float frame) {
        eng::Vector3 screen = eng::Camera::Main()->WorldToScreenPoint(world);
        eng::Vector2 p = eng::Input::ScreenToNormalized(screen.XY());
        m_Engine.TouchUp(DriveX, DriveY);
        m_Engine.Step(1, frame);
        const int steps = std::max(4, int(0.2f / frame));
        for (int i = 0; i <= steps; ++i) {
            float x = p.x - 0.1f + 0.2f * float(i) / float(steps);
            if (i == 0)
                m_Engine.TouchDown(x, p.y);
            else
                m_Engine.TouchMove(x, p.y);
            m_Engine.Step(1, frame);
        }
        m_Engine.TouchUp(p.x + 0.1f, p.y);
        m_Engine.Step(1, frame);
        m_Engine.TouchDown(DriveX, DriveY);
    }

    TestEngine& m_Engine;
    std::vector<eng::Ref<DropGate>> m_Gates;
};
