/*
 * Turns a click into a scene change request, with sound and bounce following only when MgrLevel
 * accepts it.
 */
#include "game/levels/SceneButton.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Object.h"
#include "game/core/App.h"
#include "game/core/MgrAudio.h"
#include "game/core/MgrLevel.h"
#include "game/core/MgrTool.h"

void SceneButton::Describe(eng::Fields<SceneButton>& f) {
    f.Add("_SceneName", &SceneButton::_SceneName)
        .Add("_Delay", &SceneButton::_Delay)
        .Add("_Mode", &SceneButton::_Mode);
}

void SceneButton::OnClick() {
    if (m_Clicked || _SceneName.empty()) return;
    MgrLevel* level = App::Level();
    // A refused request returns silently before m_Clicked is set, so the next click can try again.
    if (!level || !level->LoadScene(_SceneName, _Delay, _Mode)) return;
    m_Clicked = true;
    if (MgrAudio* audio = App::Audio()) audio->PlayOneShot("button_press", 1, 1);
    if (MgrTool* tool = App::Tool()) tool->PopScale(&GetObject(), 0);
}
