#pragma once
// The "logo" scene: the game's logo with its sound sequence. A tap from 0.5 s on, or 5 s without
// one, moves on to "title"; only one request is ever made.
#include "engine/core/Fields.h"
#include "engine/ui/UIEventHandler.h"
#include "game/core/MgrScene.h"

#include <string>
#include <vector>

class MS_Logo : public MgrScene, public eng::UIEventHandler {
public:
    using Base = MgrScene;
    static constexpr const char* TypeName = "MS_Logo";
    /// The sounds its code plays by name, decoded with every scene that holds one.
    static void Preloads(std::vector<std::string>& names);

    /// Seconds before taps are accepted.
    static constexpr float AcceptAfter = 0.5f;
    /// Seconds after which the logo moves on by itself.
    static constexpr float MoveOnAfter = 5.0f;

    void Start() override;
    /// The logo's collider was tapped.
    void OnClick() override;

    bool Leaving() const { return m_Leaving; }

private:
    void Leave();

    bool m_Leaving = true;
};
