/*
 * Answers each tap on the rating button with sound and bounce, but limits how often the gate
 * opens. Start picks the language picture and attaches OnOK, which gives the feedback first and
 * only then checks m_CanPress.
 */
#include "game/frontend/Rate.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Object.h"
#include "engine/ui/UIEventListener.h"
#include "game/core/App.h"
#include "game/core/MgrAudio.h"
#include "game/core/MgrPrefab.h"
#include "game/core/MgrTool.h"
#include "game/frontend/DeviceLanguage.h"
#include "game/frontend/GrownUpLink.h"
#include "game/levels/Detection.h"

void Rate::Preloads(std::vector<std::string>& names) {
    names.insert(names.end(), {"button_press", MgrPrefab::ParentalGatePath});
}

void Rate::Describe(eng::Fields<Rate>& f) {
    f.Add("OK", &Rate::OK).Add("_Chinese", &Rate::_Chinese).Add("_English", &Rate::_English);
}

void Rate::Start() {
    Detection::IfWideScreen([this] {
        if (OK) OK->GetTransform().SetLocalPosition({-325, -49, 0});
    });
    const bool chinese = DeviceLanguage::IsChinese();
    if (_Chinese) _Chinese->SetActive(chinese);
    if (_English) _English->SetActive(!chinese);
    if (OK) eng::UIEventListener::Get(*OK).Click.Add(*this, [this](eng::Object&) { OnOK(); });
}

void Rate::OnOK() {
    if (MgrAudio* audio = App::Audio()) audio->PlayOneShot("button_press", 1, 1);
    MgrTool* tool = App::Tool();
    if (tool && OK) tool->PopScale(OK.Get(), 0);
    // The check comes after the feedback on purpose: a tap 0.2 s after the last one still clicks
    // and bounces but opens no second gate.
    if (!m_CanPress) return;
    m_CanPress = false;
    if (tool)
        tool->DelayCall(PressLock, [self = eng::Ref<Rate>(this)] {
            // The Ref is empty if the button was destroyed during the wait.
            if (self) self->m_CanPress = true;
        });
    // The review page leaves the game: a grown-up opens it, on every channel.
    GrownUpLink::OpenReviewPageBehindGate();
}
