#pragma once
// The full-screen white overlay that covers the screen during scene changes. One per process, on
// its own object "Fade Scene" that survives scene changes once a fade began. Each overlay pass moves
// the opacity towards the fade's end: a full cover or clear takes a third of a second of game time.
// The overlay keeps drawing (fully transparent) after it cleared.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class FadeScene : public eng::Component {
public:
    using Base = eng::Component;
    static constexpr const char* TypeName = "FadeScene";
    /// Opacity change per second of game time.
    static constexpr float Speed = 3.0f;

    /// The overlay; created on an object named "Fade Scene" when there is none.
    static FadeScene* Instance();
    /// Covers the screen: Begin(0, +1).
    static void FadeOut();
    /// Uncovers the screen: Begin(1, -1).
    static void FadeIn();

    /// Restarts the fade from `startAlpha` (0..1), moving by `direction` (+1 covers, -1 clears).
    void Begin(float startAlpha, float direction);
    /// Opacity of the white overlay, 0..1.
    float Alpha() const { return m_Alpha; }
    float Direction() const { return m_Direction; }
    /// What the overlay draws over the whole screen: white at the current opacity.
    eng::Color Color() const { return {1, 1, 1, m_Alpha}; }
    /// True when the screen is fully covered.
    bool Covered() const { return m_Alpha >= 1.0f; }

    /// One overlay pass: the opacity moves by direction x Speed x `scaledDelta`, clamped to 0..1.
    void OverlayPass(float scaledDelta);
    /// Runs the overlay pass once a frame, right before drawing.
    void LateUpdate() override;
    /// Draws the white cover in the overlay pass, after everything else.
    void OnEnable() override;
    void OnDisable() override;

private:
    int m_Drawer = 0;
    float m_Alpha = 0;
    float m_Direction = 0;
};
