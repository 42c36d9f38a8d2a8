/*
 * Runs the garage scene. Start wires the two buttons, starts the music and schedules FillGarage,
 * which turns the loaded car records into grid tiles, hands each tile's photo its record, then
 * builds the page dots and fades the screen in. Delete mode has no flag of its own: whether the
 * _DeleteButton renderer is enabled is the state, and SetDeleteMode passes a change on to the
 * photos. Tiles leave the grid through a routine that waits a frame first.
 */
#include "game/factory/MS_NewCar.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/FieldCodecs.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UIEventListener.h"
#include "game/core/App.h"
#include "game/core/FadeScene.h"
#include "game/core/MgrAudio.h"
#include "game/core/MgrLevel.h"
#include "game/core/MgrTool.h"
#include "game/data/MgrData.h"
#include "game/data/TemplateIndex.h"
#include "game/factory/CarPictureButton.h"
#include "game/factory/PhotoCar.h"
#include "game/levels/Detection.h"
#include "game/levels/Grid.h"
#include "game/levels/Points.h"

void MS_NewCar::Preloads(std::vector<std::string>& names) {
    names.insert(names.end(), {"delete_confirm"});
}

void MS_NewCar::Describe(eng::Fields<MS_NewCar>& f) {
    f.Add("_AddButton", &MS_NewCar::_AddButton)
        .Add("_Grid", &MS_NewCar::_Grid)
        .Add("_Points", &MS_NewCar::_Points)
        .Add("_CarButtonPrefabs", &MS_NewCar::_CarButtonPrefabs)
        .Add("_DeleteButton", &MS_NewCar::_DeleteButton)
        .Add("_PictureButton", &MS_NewCar::_PictureButton)
        .Add("_Music", &MS_NewCar::_Music);
}

// The cast also covers having no current scene, since dynamic_cast of a null pointer gives null.
MS_NewCar* MS_NewCar::Current() {
    return dynamic_cast<MS_NewCar*>(App::CurrentScene());
}

void MS_NewCar::Start() {
    Detection::IfWideScreen([this] {
        if (_DeleteButton) _DeleteButton->GetTransform().SetLocalPosition({-2.5f, -1.1f, 0});
    });
    if (_AddButton)
        eng::UIEventListener::Get(*_AddButton).Click.Add(this, [this](eng::Object&) { OnAddCar(); });
    // The listener sits on the renderer's object, while SetDeleteMode switches just the renderer,
    // so leaving delete mode does not disable the object that carries the click handler.
    if (_DeleteButton)
        eng::UIEventListener::Get(_DeleteButton->GetObject()).Click.Add(this, [this](eng::Object&) {
            OnToggleDelete();
        });
    if (MgrAudio* audio = App::Audio(); audio && !_Music.empty())
        if (eng::AudioSource* music = audio->PlayKeyed(_Music, true, 1, 1)) music->SetVolume(MusicVolume);
    // The delayed call can come after this scene is gone, so it holds a Ref and fills the garage
    // only if that still yields one.
    eng::Ref<MS_NewCar> self(this);
    if (MgrTool* tool = App::Tool())
        tool->DelayCall(FillDelay, [self] {
            if (MS_NewCar* garage = self.Get()) garage->FillGarage();
        });
    else
        FillGarage();
}

void MS_NewCar::FillGarage() {
    if (MgrData* data = App::Data()) {
        data->LoadCars();
        if (!_Grid) App::LogError("MS_NewCar: the garage has no grid");
        // The && binds tighter than the ?:, so a null record or a missing grid gives a null tile
        // and the loop moves on to the next car.
        for (const auto& record : data->_CarDatas)
            if (eng::Object* tile = record && _Grid ? MakeTile(record) : nullptr) {
                _Grid->AddItem(tile);
                if (auto* photo = tile->GetComponentInChildren<PhotoCar>(true)) photo->Show(record);
            }
    }
    // The page count is read after the loop because the tiles just added determine it; without a
    // grid the dots are built for 0 pages.
    if (_Points) _Points->Build(_Grid ? _Grid->PageCount() : 0, 0);
    // Uncovered whatever the save held: a garage that cannot show a car still lets the child on.
    FadeScene::FadeIn();
}

// Needs a non-null record and a set _Grid, which FillGarage checks before calling. A body ID
// without a template gives nullptr, and that car gets no tile.
eng::Object* MS_NewCar::MakeTile(const std::shared_ptr<CarData>& record) {
    const auto* tmpl = TemplateAt(_CarButtonPrefabs, record->_ID, "garage tile for body");
    eng::Object* tile = tmpl ? eng::Instantiate(tmpl->Get(), &_Grid->GetObject()) : nullptr;
    if (tile) tile->SetLayerRecursively(_Grid->GetObject().Layer());
    return tile;
}

bool MS_NewCar::IsDeleteMode() const {
    return _DeleteButton && _DeleteButton->Enabled();
}

void MS_NewCar::SetDeleteMode(bool on) {
    if (_DeleteButton) _DeleteButton->SetEnabled(on);
    if (!_Grid) return;
    std::vector<PhotoCar*> photos;
    _Grid->GetObject().GetComponentsInChildren(photos, true);
    for (PhotoCar* photo : photos)
        photo->SetDeleteMode(on);
}

void MS_NewCar::OnToggleDelete() {
    SetDeleteMode(!IsDeleteMode());
    if (MgrAudio* audio = App::Audio()) audio->PlayOneShot("delete_confirm", 1, 1);
}

// The sound and the pulse answer each tap, even one whose scene change is then refused.
void MS_NewCar::OnAddCar() {
    if (MgrAudio* audio = App::Audio()) audio->PlayOneShot("delete_confirm", 1, 1);
    if (MgrTool* tool = App::Tool()) tool->PulseScale(_AddButton.Get(), 0.2f, 1.2f);
    MgrLevel* level = App::Level();
    // One tap only; a tap refused while another change runs keeps the button for later.
    if (level && level->LoadScene("selectcar", 0.3f, LoadMode::LoadingCacheStreamFadeAsync) && _AddButton)
        if (auto* listener = _AddButton->GetComponent<eng::UIEventListener>()) listener->Click.Clear();
}

void MS_NewCar::RemoveTileLater(eng::Object* tile) {
    StartRoutine(RemoveTile(eng::Ref<eng::Object>(tile)));
}

// The Ref is taken by value so that the coroutine keeps its own copy across the wait; a reference
// parameter could dangle once RemoveTileLater returns. Tile and grid are checked only after the
// wait, as either may have gone meanwhile.
eng::Routine MS_NewCar::RemoveTile(eng::Ref<eng::Object> tile) {
    co_await eng::WaitFrame();
    if (eng::Object* gone = tile.Get(); gone && _Grid) _Grid->RemoveItem(gone);
}
