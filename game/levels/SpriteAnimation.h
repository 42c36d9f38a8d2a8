#pragma once
// Frame-by-frame animation of a widget sprite: the frames are the regions of the sprite's atlas
// whose names start with a prefix, in text order, each shown for its own duration.
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Routine.h"
#include "game/levels/LastFrameType.h"

#include <string>
#include <vector>

namespace eng {
class UISprite;
}

class SpriteAnimation : public eng::Component {
public:
    using Base = eng::Component;
    static constexpr const char* TypeName = "SpriteAnimation";
    static void Describe(eng::Fields<SpriteAnimation>& f);

    /// Seconds before a started run shows and moves on (the first frame lasts that much longer).
    float m_Delay = 0;
    /// Frames are the atlas regions whose names start with this (empty: all of them).
    std::string m_Prefix;
    bool m_Loop = true;
    /// Play forward at start.
    bool m_AutoPlay = true;
    /// Transparent at start.
    bool m_StartHide = false;
    /// Resize the sprite to its region's pixels on every frame.
    bool m_PixelPerfect = false;
    LastFrameType m_LastFrameType = LastFrameType::Null;
    /// Seconds per frame when no durations are given.
    float m_DefaultDelta = 0.1f;
    /// Frame a forward run starts from.
    int m_StartFrame = 0;
    /// Seconds each frame is shown.
    std::vector<float> m_FixedDeltas;

    const std::string& GetPrefix() const { return m_Prefix; }
    /// Takes another prefix and gathers its frames; the same prefix changes nothing.
    void SetPrefix(const std::string& prefix);
    /// Starts a run forward (from m_StartFrame) or backward (from where it is; frame 0 goes to the
    /// last frame), showing the sprite after m_Delay.
    void Play(bool forward);
    void Pause() { m_Playing = false; }
    void Resume() { m_Playing = true; }
    void Show();
    void Hide();
    bool IsPlaying() const { return m_Playing; }
    bool IsHidden() const;
    /// Stops on frame `n` and shows it.
    void ShowFrame(int n);
    /// Stops on frame 0.
    void ResetToFirst();

    int FrameIndex() const { return m_Index; }
    const std::vector<std::string>& Frames() const { return m_Frames; }

    void Start() override;
    void Update() override;

private:
    void Rebuild();
    void FillDeltas();
    void ShowCurrent();
    float DeltaOf(int index) const;
    eng::Routine ShowLater(float delay);

    bool m_Playing = false;
    int m_Index = 0;
    eng::UISprite* m_Sprite = nullptr;
    std::vector<std::string> m_Frames;
    float m_Timer = 0;
    bool m_Forward = true;
};
