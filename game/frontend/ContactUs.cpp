/*
 * Wires a button that opens a contact popup in the device's language. Start shows one of two
 * language objects and hooks the tap. OnButton then locks itself, bounces the centre, plays the
 * sound and puts the loaded template under the UI root. Both ask DeviceLanguage::IsChinese, so the
 * button and the popup follow the same rule.
 */
#include "game/frontend/ContactUs.h"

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

void ContactUs::Preloads(std::vector<std::string>& names) {
    // Both languages' popups: which one shows is only known on the device.
    names.insert(names.end(), {"button_press", "Prefabs/contactus_cn", "Prefabs/contactus_en"});
}

void ContactUs::Describe(eng::Fields<ContactUs>& f) {
    f.Add("_Chinese", &ContactUs::_Chinese)
        .Add("_English", &ContactUs::_English)
        .Add("_Button", &ContactUs::_Button)
        .Add("_OK", &ContactUs::_OK)
        .Add("_Center", &ContactUs::_Center);
}

void ContactUs::Start() {
    Detection::IfWideScreen([this] {
        if (_OK) _OK->GetTransform().SetLocalPosition({-125, -49, 0});
    });
    const bool chinese = DeviceLanguage::IsChinese();
    // IsChinese is false for Traditional Chinese, so such a device gets the English object.
    if (_Chinese) _Chinese->SetActive(chinese);
    if (_English) _English->SetActive(!chinese);
    if (_Button) eng::UIEventListener::Get(*_Button).Click.Add(*this, [this](eng::Object&) { OnButton(); });
}

eng::Object* ContactUs::OnButton() {
    if (!m_CanPress) return nullptr;
    // Locked before any of the work below, so a tap that follows at once returns nullptr instead
    // of stacking a second popup.
    m_CanPress = false;
    MgrTool* tool = App::Tool();
    if (tool) {
        if (_Center) tool->PopScaleSmall(_Center.Get(), 0);
        // The delayed call holds a Ref and tests it, because the button may be destroyed before
        // the lock runs out.
        tool->DelayCall(PressLock, [self = eng::Ref<ContactUs>(this)] {
            if (self) self->m_CanPress = true;
        });
    }
    if (MgrAudio* audio = App::Audio()) audio->PlayOneShot("button_press", 1, 1);
    MgrResource* resources = App::Resource();
    if (!resources) return nullptr;
    auto popup = DeviceLanguage::IsChinese()
                     ? resources->Load<eng::Template>("contactus_cn", ResourceRoot::PrefabRoot)
                     : resources->Load<eng::Template>("contactus_en", ResourceRoot::PrefabRoot);
    if (!popup) {
        App::LogError("The contact popup is missing");
        return nullptr;
    }
    eng::UIRoot* root = eng::UIRoot::Find();
    // With no UI root in the scene the popup is still created, just without a parent given here.
    return root ? eng::UIRoot::AddChild(&root->GetObject(), popup) : eng::Instantiate(popup);
}
