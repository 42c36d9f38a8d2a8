/*
 * Turns a tap into a new car: the change to the "builder" scene is requested first, and once it is
 * accepted the pop, the sound, the fresh record and the collider switch-off follow.
 */
#include "game/factory/CarButton.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "game/core/App.h"
#include "game/core/MgrAudio.h"
#include "game/core/MgrLevel.h"
#include "game/core/MgrTool.h"
#include "game/data/MgrData.h"

#include <memory>

void CarButton::Describe(eng::Fields<CarButton>& f) {
    f.Add("_ID", &CarButton::_ID).Add("_AudioName", &CarButton::_AudioName);
}

void CarButton::OnClick() {
    auto* collider = GetObject().GetComponent<eng::Collider2D>();
    if (collider && !collider->Enabled()) return;
    MgrLevel* level = App::Level();
    // Another button's change already runs: this body is not the one chosen.
    if (!level || !level->LoadScene("builder", LoadDelay, LoadMode::LoadingCacheStreamFadeInAsync)) return;
    if (MgrTool* tool = App::Tool()) tool->PopScale(&GetObject(), 0);
    if (MgrAudio* audio = App::Audio(); audio && !_AudioName.empty())
        audio->PlayKeyed(_AudioName, false, 1, 1);
    // The fresh record replaces the current one; CarModel::AssembleFromRecord dresses the car from
    // whatever _Car holds when the model starts.
    if (MgrData* data = App::Data()) data->_Car = std::make_shared<CarData>(_ID);
    if (collider) collider->SetEnabled(false);
}
