#pragma once
// A small child at the screen, at random: taps mostly, some slower presses, a few long holds,
// drags, now and then a second finger, pauses between. Fixed seeds make every run the same.
#include "engine/core/Math.h"
#include "tests/support/TestEngine.h"

#include <functional>
#include <optional>
#include <random>

class RandomChild {
public:
    /// Where the child may aim instead of anywhere (the bright buttons of a popup, say); nothing when
    /// there is nothing to aim at. Points are screen coordinates 0..1, y down.
    using Aim = std::function<std::optional<eng::Vector2>(std::mt19937&)>;

    RandomChild(TestEngine& engine, unsigned seed, Aim aim = {})
        : m_Engine(engine), m_Random(seed), m_Aim(aim) {}

    /// Frames of `dt` seconds.
    static constexpr float Dt = 1.0f / 30.0f;

    /// One touch and the pause after it; returns the seconds it took.
    float Touch() {
        const eng::Vector2 from = Point(), to = Chance(0.2f) ? Point() : from;
        const float hold = HoldSeconds();
        const bool twoFingers = Chance(0.08f);
        const eng::Vector2 second = Point();
        const float secondHold = Uniform(0.05f, hold + 0.5f);
        m_Engine.TouchDown(from.x, from.y, 0);
        if (twoFingers) m_Engine.TouchDown(second.x, second.y, 1);
        bool secondDown = twoFingers;
        float t = 0;
        for (; t < hold; t += Dt) {
            const float k = hold > 0 ? t / hold : 1;
            if (to.x != from.x || to.y != from.y)
                m_Engine.TouchMove(from.x + (to.x - from.x) * k, from.y + (to.y - from.y) * k, 0);
            if (secondDown && t >= secondHold) {
                m_Engine.TouchUp(second.x, second.y, 1);
                secondDown = false;
            }
            m_Engine.Step(1, Dt);
        }
        m_Engine.TouchUp(to.x, to.y, 0);
        if (secondDown) m_Engine.TouchUp(second.x, second.y, 1);
        const float gap = Chance(0.05f) ? Uniform(2, 6) : Uniform(0.05f, 1.5f);
        for (float g = 0; g < gap; g += Dt, t += Dt)
            m_Engine.Step(1, Dt);
        return t;
    }

    /// Touches for `seconds` of game time.
    void Play(float seconds) {
        for (float t = 0; t < seconds;)
            t += Touch();
    }

    std::mt19937& Random() { return m_Random; }

private:
    bool Chance(float p) { return std::uniform_real_distribution<float>(0, 1)(m_Random) < p; }
    float Uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(m_Random); }
    /// Taps last a moment; some presses are slower; a few fingers stay for seconds.
    float HoldSeconds() {
        const float kind = Uniform(0, 1);
        if (kind < 0.7f) return Uniform(0.03f, 0.3f);
        if (kind < 0.9f) return Uniform(0.3f, 1.5f);
        return Uniform(1.5f, 4);
    }
    eng::Vector2 Point() {
        if (m_Aim && Chance(0.5f))
            if (std::optional<eng::Vector2> p = m_Aim(m_Random)) return *p;
        return {Uniform(0.005f, 0.995f), Uniform(0.005f, 0.995f)};
    }

    TestEngine& m_Engine;
    std::mt19937 m_Random;
    Aim m_Aim;
};
