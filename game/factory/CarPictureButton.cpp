/*
 * Saves a picture of one garage car once a parental gate is passed. A tap opens the gate, passing
 * it arms the button, and the next car given to TakePicture is drawn and written by CarPicture. A
 * second tap, a picture taken or the end of ArmedSeconds disarms it. The counters m_Arming and
 * m_Notices let a wait that has been overtaken recognise this and do nothing.
 */
#include "game/factory/CarPictureButton.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/Object.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "game/core/App.h"
#include "game/core/MgrAudio.h"
#include "game/core/MgrPrefab.h"
#include "game/core/MgrTool.h"
#include "game/factory/CarPicture.h"
#include "game/factory/MS_NewCar.h"
#include "game/factory/PhotoCar.h"
#include "game/frontend/DeviceLanguage.h"

void CarPictureButton::Preloads(std::vector<std::string>& names) {
    // The gate before saving, and what the saved picture is drawn with.
    names.insert(names.end(), {"button_press", MgrPrefab::ParentalGatePath, CarPicture::BackdropPath,
                               CarPicture::DriverPath});
}

void CarPictureButton::Describe(eng::Fields<CarPictureButton>& f) {
    f.Add("_Notice", &CarPictureButton::_Notice)
        .Add("_NoticeText", &CarPictureButton::_NoticeText)
        .Add("_PickText", &CarPictureButton::_PickText)
        .Add("_PickTextCn", &CarPictureButton::_PickTextCn)
        .Add("_SavedText", &CarPictureButton::_SavedText)
        .Add("_SavedTextCn", &CarPictureButton::_SavedTextCn)
        .Add("_FailedText", &CarPictureButton::_FailedText)
        .Add("_FailedTextCn", &CarPictureButton::_FailedTextCn);
}

void CarPictureButton::Start() {
    if (_Notice) _Notice->SetActive(false);
    eng::UIEventListener::Get(GetObject()).Click.Add(*this, [this](eng::Object&) { OnClick(); });
}

void CarPictureButton::OnClick() {
    if (MgrAudio* audio = App::Audio()) audio->PlayOneShot("button_press", 1, 1);
    if (MgrTool* tool = App::Tool()) tool->PopScale(&GetObject(), 0);
    // A tap on the armed button calls the picture off and needs no gate.
    if (m_Armed) {
        Disarm();
        return;
    }
    if (m_Gate) return; // one gate at a time
    if (MgrPrefab* prefab = App::Prefab())
        m_Gate = prefab->ShowParentalGate([self = eng::Ref<CarPictureButton>(this)] {
            // The gate can outlast the button, so the callback goes through a Ref.
            if (self) self->Arm();
        });
}

void CarPictureButton::Arm() {
    m_Armed = true;
    // Delete mode would take the tap on a car first.
    if (MS_NewCar* garage = MS_NewCar::Current(); garage && garage->IsDeleteMode())
        garage->SetDeleteMode(false);
    ShowNotice(Text(_PickText, _PickTextCn), ArmedSeconds);
    StartRoutine(DisarmLater(++m_Arming));
}

void CarPictureButton::Disarm() {
    if (!m_Armed) return;
    m_Armed = false;
    // Makes the pending DisarmLater outdated. Arming 1 is followed by 2 here and 3 at the next
    // Arm, so the first wait, which holds 1, cannot cut the new arming short.
    ++m_Arming;
    if (_Notice) _Notice->SetActive(false);
}

// True means the tap was used up, even when saving failed; false means the button was not armed
// and nothing happened.
bool CarPictureButton::TakePicture(PhotoCar& photo) {
    if (!m_Armed) return false;
    // Before the saving, because Disarm hides the notice and would otherwise take away the one
    // that reports the result.
    Disarm();
    m_LastSaved = CarPicture::Save(photo.GetObject());
    if (m_LastSaved.empty()) {
        ShowNotice(Text(_FailedText, _FailedTextCn), NoticeSeconds);
        return true;
    }
    std::string text = Text(_SavedText, _SavedTextCn);
    // A text without "{0}" is shown unchanged, just without the path.
    if (size_t at = text.find("{0}"); at != std::string::npos)
        text.replace(at, 3, CarPicture::ShownPath(m_LastSaved));
    ShowNotice(text, NoticeSeconds);
    return true;
}

const std::string& CarPictureButton::Text(const std::string& english, const std::string& chinese) const {
    // An empty Chinese text falls back to the English one.
    return DeviceLanguage::IsChinese() && !chinese.empty() ? chinese : english;
}

void CarPictureButton::ShowNotice(const std::string& text, float seconds) {
    if (_NoticeText) _NoticeText->SetText(text);
    if (_Notice) _Notice->SetActive(true);
    StartRoutine(HideNoticeLater(seconds, ++m_Notices));
}

eng::Routine CarPictureButton::HideNoticeLater(float seconds, int notice) {
    co_await eng::WaitRealSeconds(seconds);
    // A newer notice has raised m_Notices, so this older wait leaves it on the screen for its full
    // time.
    if (notice == m_Notices && _Notice) _Notice->SetActive(false);
}

eng::Routine CarPictureButton::DisarmLater(int arming) {
    co_await eng::WaitRealSeconds(ArmedSeconds);
    if (arming == m_Arming) Disarm();
}
