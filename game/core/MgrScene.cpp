/*
 * Register notes the scene's name and opening time, and OnDestroy turns them into the duration
 * sent with the close event. An object outside any scene reports its own name instead.
 */
#include "game/core/MgrScene.h"

#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/Analytics.h"
#include "game/core/App.h"

#include <cstdio>

void MgrScene::Register() {
    App::RegisterScene(this);
    const eng::Scene* scene = GetObject().GetScene();
    m_SceneName = scene ? scene->Name() : GetObject().Name();
    m_OpenedAt = eng::Time::RealTimeSinceStart();
    eng::Analytics::LogEvent(OpenEvent, m_SceneName);
}

void MgrScene::OnDestroy() {
    if (m_SceneName.empty()) return; // never woke up, so never opened
    char seconds[32];
    // One decimal: 83.27 seconds go out as "83.3".
    std::snprintf(seconds, sizeof seconds, "%.1f", double(eng::Time::RealTimeSinceStart() - m_OpenedAt));
    eng::Analytics::LogEvent(CloseEvent, m_SceneName + " " + seconds);
}
