#pragma once
// A button that goes to another scene when clicked (the stand-in garage's way back to the level
// select). It bounces, clicks and asks for the change once.
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/ui/UIEventHandler.h"
#include "game/core/LoadMode.h"

#include <string>

class SceneButton : public eng::Component, public eng::UIEventHandler {
public:
    using Base = eng::Component;
    static constexpr const char* TypeName = "SceneButton";
    static void Describe(eng::Fields<SceneButton>& f);

    std::string _SceneName;
    /// Seconds before the change starts.
    float _Delay = 0.5f;
    LoadMode _Mode = LoadMode::LoadingCacheStreamFadeAsync;

    void OnClick() override;

private:
    bool m_Clicked = false;
};
