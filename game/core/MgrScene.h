#pragma once
// Base of every scene controller: registers itself with App as the current one when created, and
// reports the scene's opening and closing as analytics events ("scene_open NAME",
// "scene_close NAME SECONDS").
#include "engine/core/Component.h"

#include <string>

class MgrScene : public eng::Component {
public:
    using Base = eng::Component;
    static constexpr const char* TypeName = "MgrScene";
    static constexpr const char* OpenEvent = "scene_open";
    static constexpr const char* CloseEvent = "scene_close";

    /// Derived controllers that wake up themselves call this first.
    void Awake() override { Register(); }
    /// Derived controllers that override it call this last.
    void OnDestroy() override;

protected:
    void Register();

private:
    std::string m_SceneName;
    float m_OpenedAt = 0; // real seconds
};
