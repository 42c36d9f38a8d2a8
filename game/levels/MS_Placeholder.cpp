/*
 * Start uncovers the screen first and then loops the scene's music if a key is set; with no audio
 * manager the scene stays silent.
 */
#include "game/levels/MS_Placeholder.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/FieldCodecs.h"
#include "game/core/App.h"
#include "game/core/FadeScene.h"
#include "game/core/MgrAudio.h"

void MS_Placeholder::Describe(eng::Fields<MS_Placeholder>& f) {
    f.Add("_Music", &MS_Placeholder::_Music);
}

void MS_Placeholder::Start() {
    FadeScene::FadeIn();
    if (_Music.empty()) return;
    if (MgrAudio* audio = App::Audio())
        if (eng::AudioSource* music = audio->PlayKeyed(_Music, true, 1, 1)) music->SetVolume(0.2f);
}
