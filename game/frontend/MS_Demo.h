#pragma once
// Controller of the small demo scenes: after a moment it asks for the next scene, so a headless run
// shows a whole change (request, fade, "Loading", switch) in its trace.
#include "game/core/LoadMode.h"
#include "game/core/MgrScene.h"

#include <string>

class MS_Demo : public MgrScene {
public:
    using Base = MgrScene;
    static constexpr const char* TypeName = "MS_Demo";
    static void Describe(eng::Fields<MS_Demo>& f);

    /// The scene to go to.
    std::string _NextScene;
    /// Seconds of game time in this scene before the request.
    float _Wait = 2.0f;
    /// Seconds the change waits before it starts fading.
    float _Delay = 0.5f;
    LoadMode _Mode = LoadMode::LoadingCacheStreamFadeAsync;

    /// Plans the request; clearing _NextScene before it is due calls it off.
    void Start() override;
};
