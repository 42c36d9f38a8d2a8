/*
 * Shows the button for the device's language and opens the matching policy popup on a click. Start
 * switches the two language objects and attaches OnButton to the one it leaves active. OnButton
 * closes the m_CanPress lock, schedules its release, gives the tap its bounce and sound, and then
 * builds the popup.
 */
#include "game/frontend/PrivacyButton.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIRoot.h"
#include "game/core/App.h"
#include "game/core/MgrAudio.h"
#include "game/core/MgrResource.h"
#include "game/core/MgrTool.h"
#include "game/frontend/DeviceLanguage.h"
#include "game/levels/Detection.h"

void PrivacyButton::Preloads(std::vector<std::string>& names) {
    // Both languages' popups: which one shows is only known on the device.
    names.insert(names.end(), {"button_press", "Prefabs/privacy_chinese", "Prefabs/privacy_english"});
}

void PrivacyButton::Describe(eng::Fields<PrivacyButton>& f) {
    f.Add("_OK", &PrivacyButton::_OK)
        .Add("_Center", &PrivacyButton::_Center)
        .Add("_Chinese", &PrivacyButton::_Chinese)
        .Add("_English", &PrivacyButton::_English)
        .Add("_ChineseTr", &PrivacyButton::_ChineseTr)
        .Add("_Korean", &PrivacyButton::_Korean)
        .Add("_Japanese", &PrivacyButton::_Japanese)
        .Add("_French", &PrivacyButton::_French)
        .Add("_Russian", &PrivacyButton::_Russian)
        .Add("_Spanish", &PrivacyButton::_Spanish)
        .Add("_German", &PrivacyButton::_German);
}

void PrivacyButton::Start() {
    Detection::IfWideScreen([this] {
        if (_OK) _OK->GetTransform().SetLocalPosition({-225, -49, 0});
    });
    const bool chinese = DeviceLanguage::IsChinese();
    if (_Chinese) _Chinese->SetActive(chinese);
    if (_English) _English->SetActive(!chinese);
    eng::Object* shown = chinese ? _Chinese.Get() : _English.Get();
    // Only the object left active gets the handler; if that reference is unset, nothing opens the
    // popup.
    if (shown) eng::UIEventListener::Get(*shown).Click.Add(*this, [this](eng::Object&) { OnButton(); });
}

eng::Object* PrivacyButton::OnButton() {
    if (!m_CanPress) return nullptr;
    // The lock closes before any other work, so a second click within PressLock returns nullptr
    // without a bounce or sound.
    m_CanPress = false;
    MgrTool* tool = App::Tool();
    if (tool) {
        if (_Center) tool->PopScaleSmall(_Center.Get(), 0);
        // The delayed call can outlive this component, so it holds a Ref and tests it instead of
        // capturing this.
        tool->DelayCall(PressLock, [self = eng::Ref<PrivacyButton>(this)] {
            if (self) self->m_CanPress = true;
        });
    }
    if (MgrAudio* audio = App::Audio()) audio->PlayOneShot("button_press", 1, 1);
    MgrResource* resources = App::Resource();
    if (!resources) return nullptr;
    // The language is asked again here, not remembered from Start.
    auto popup = DeviceLanguage::IsChinese()
                     ? resources->Load<eng::Template>("privacy_chinese", ResourceRoot::PrefabRoot)
                     : resources->Load<eng::Template>("privacy_english", ResourceRoot::PrefabRoot);
    if (!popup) {
        App::LogError("The privacy policy popup is missing");
        return nullptr;
    }
    eng::UIRoot* root = eng::UIRoot::Find();
    // With a UI root the popup becomes its child; without one it is instantiated with no parent
    // given.
    return root ? eng::UIRoot::AddChild(&root->GetObject(), popup) : eng::Instantiate(popup);
}
