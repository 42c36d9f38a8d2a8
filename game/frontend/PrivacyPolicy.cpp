/*
 * Wires a popup's buttons to two actions: closing itself and opening its web address. Start
 * attaches the click handlers, Close destroys the whole object that carries this component, and
 * OnUrlPress hands _Url to GrownUpLink.
 */
#include "game/frontend/PrivacyPolicy.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Object.h"
#include "engine/ui/UIEventListener.h"
#include "game/core/App.h"
#include "game/core/MgrPrefab.h"
#include "game/frontend/GrownUpLink.h"

void PrivacyPolicy::Preloads(std::vector<std::string>& names) {
    names.insert(names.end(), {MgrPrefab::ParentalGatePath});
}

void PrivacyPolicy::Describe(eng::Fields<PrivacyPolicy>& f) {
    f.Add("_CloseButton", &PrivacyPolicy::_CloseButton)
        .Add("_Mask", &PrivacyPolicy::_Mask)
        .Add("_UrlButton", &PrivacyPolicy::_UrlButton)
        .Add("_Url", &PrivacyPolicy::_Url);
}

void PrivacyPolicy::Start() {
    // Either closer may be unset in the content, so each is tested on its own.
    for (eng::Object* closer : {_CloseButton.Get(), _Mask.Get()})
        if (closer) eng::UIEventListener::Get(*closer).Click.Add(*this, [this](eng::Object&) { Close(); });
    // On the click, not the touch down: a finger resting on the button opens nothing.
    if (_UrlButton)
        eng::UIEventListener::Get(*_UrlButton).Click.Add(*this, [this](eng::Object&) { OnUrlPress(); });
}

void PrivacyPolicy::Close() {
    // The prefab manager does the removal when there is one; otherwise the engine destroys the
    // object directly.
    if (MgrPrefab* prefab = App::Prefab())
        prefab->DestroyLater(&GetObject(), 0);
    else
        eng::Destroy(&GetObject());
}

void PrivacyPolicy::OnUrlPress() {
    GrownUpLink::OpenBehindGate(_Url);
}
