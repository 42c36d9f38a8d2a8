/*
 * Starts the looping level-select music, then has the page dots built one frame later. The delay
 * matters because the dots are made from the grid's page count, which is right only once the grid
 * holds its cards.
 */
#include "game/levels/MS_SE.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/FieldCodecs.h"
#include "game/core/App.h"
#include "game/core/MgrAudio.h"
#include "game/levels/Grid.h"
#include "game/levels/Points.h"

void MS_SE::Preloads(std::vector<std::string>& names) {
    names.insert(names.end(), {MusicName});
}

void MS_SE::Describe(eng::Fields<MS_SE>& f) {
    f.Add("_isCanOnClick", &MS_SE::_isCanOnClick).Add("_Grid", &MS_SE::_Grid).Add("_Points", &MS_SE::_Points);
}

MS_SE* MS_SE::Current() {
    // The cast gives nullptr when the current scene has another kind of controller.
    return dynamic_cast<MS_SE*>(App::CurrentScene());
}

void MS_SE::Start() {
    if (MgrAudio* audio = App::Audio())
        if (eng::AudioSource* music = audio->PlayKeyed(MusicName, true, 1, 1)) music->SetVolume(MusicVolume);
    StartRoutine(BuildDots());
}

eng::Routine MS_SE::BuildDots() {
    // The grid takes its cards in its own Start, in this same frame.
    co_await eng::WaitFrame();
    if (_Grid && _Points) _Points->Build(_Grid->PageCount(), _Grid->GetPage());
}
