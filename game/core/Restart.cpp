/*
 * Sends clicks and touches to one static reload, which loads the active scene again by name.
 */
#include "game/core/Restart.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"

void Restart::Messages(eng::MessageTable<Restart>& m) {
    m.Add("OnClick", &Restart::OnClick);
}

void Restart::OnClick() {
    ReloadCurrentScene();
}

void Restart::Update() {
    if (eng::Input::TouchCount() > 2) ReloadCurrentScene();
}

void Restart::ReloadCurrentScene() {
    auto& scenes = eng::Engine::Get().Scenes();
    // Without an active scene, or with an unnamed one, nothing happens.
    if (eng::Scene* s = scenes.ActiveScene(); s && !s->Name().empty()) scenes.LoadScene(s->Name());
}
